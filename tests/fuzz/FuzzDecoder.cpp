// libFuzzer target: arbitrary bytes as one record (FuzzInput.h), run through
// the three per-record calls of the decoder obtained from MORVIK_Decoder.
#include <memory>

#include "FuzzInput.h"
#include "plugin/TextImpl.h"

namespace {

Morvik::Decoder::Text::InternalTextDecoderInterface& textInterface() {
    static std::unique_ptr<Morvik::Decoder::FrameWork::Decoder> decoder([] {
        Morvik::Decoder::FrameWork::Decoder* raw = nullptr;
        MORVIK_Decoder(&raw);
        return raw;
    }());
    return *static_cast<Morvik::Decoder::Text::Decoder&>(*decoder).textInterface();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Morvik::Zibrel::Runtime;
    Log log = FuzzInput::record(data, size);
    LogDecoderState state;
    ErrorInfo textErrors;
    textInterface().decodeToString(log, state, textErrors);
    ErrorInfo infoErrors;
    textInterface().getAdditionalInfo(log, state, infoErrors);
    textInterface().getStaticMessageInfoForLog(log);
    return 0;
}
