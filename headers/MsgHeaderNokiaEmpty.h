#pragma once

#include <cstddef>

#include "decode/DecodeData.h"
#include "decode/Recycled.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// No trace header at all: the message body starts at bit 0.
class MsgHeaderNokiaEmpty : public Runtime::MessageHeaderDecodeText {
public:
    // Made afresh for each record: its memory is kept for the next.
    static void* operator new(std::size_t size) { return recycledNew(size); }
    static void operator delete(void* block, std::size_t size) noexcept { recycledDelete(block, size); }
    bool decode(Runtime::DecodeData& d) override { return !d.isErrorOrWarning(); }
    int decodeText(Runtime::DecodeTextData&) override { return 0; }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
