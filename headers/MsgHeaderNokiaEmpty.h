#pragma once

#include "decode/DecodeData.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// No trace header at all: the message body starts at bit 0.
class MsgHeaderNokiaEmpty : public Runtime::MessageHeaderDecodeText {
public:
    bool decode(Runtime::DecodeData& d) override { return !d.isErrorOrWarning(); }
    int decodeText(Runtime::DecodeTextData&) override { return 0; }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
