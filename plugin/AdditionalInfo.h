#pragma once

#include <string>

#include "decode/DecodeData.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The short tag of the two WCDMA RRC messages ("HO G2U", "RA Cap", "IHO Info",
// "Unknown Block"), "Error in Message" when the collector holds an error, else "".
std::string nokiaAdditionalInfo(const Runtime::Log& log, Runtime::MessageHeaderDecodeText* header,
                                const Runtime::LogDecoderState& state, Runtime::ErrorInfo& errorInfo);

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
