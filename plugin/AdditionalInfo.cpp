#include "plugin/AdditionalInfo.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

std::string nokiaAdditionalInfo(const Runtime::Log& log, Runtime::MessageHeaderDecodeText*,
                                const Runtime::LogDecoderState&, Runtime::ErrorInfo& errorInfo) {
    std::string text;
    Runtime::DecodeData decodeData(log, errorInfo);
    if (decodeData.isError()) return "Error in Message";
    return text;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
