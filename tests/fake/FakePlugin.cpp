// A plug-in that loads but falls short of what the host needs, for the
// host's tests; built once for each way (MORVIK_FAKE_LACK):
//   NoDecoder               MORVIK_Decoder succeeds without a decoder
//   NoRecordType            the decoder registers no record type
//   NoCatalogue             it hands over no catalogue, and decodes
//   RegistrationOutOfMemory its registration finds no memory in the C++
//                           runtime and registers none
//   NoExport                the library does not export MORVIK_Decoder
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "plugin/TextImpl.h"  // MORVIK_Decoder

namespace {

using namespace Morvik::Decoder;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using Morvik::Zibrel::Runtime::LogDecoderState;
using Morvik::Zibrel::Runtime::StaticMessageInfo;
using Morvik::Zibrel::Runtime::TextSink;

enum class Lack { NoDecoder, NoRecordType, NoCatalogue, RegistrationOutOfMemory, NoExport };
constexpr Lack kLack = Lack::MORVIK_FAKE_LACK;

class FakeText : public Text::InternalTextDecoderInterface {
public:
    std::string getAdditionalInfo(const Log&, const LogDecoderState&, ErrorInfo&) override { return {}; }
    std::string decodeToString(const Log&, const LogDecoderState&, ErrorInfo&) override { return "Fake record\n"; }
    bool decodeToSink(const Log&, const LogDecoderState&, ErrorInfo&, TextSink*) override { return false; }
    StaticMessageInfo getStaticMessageInfoForLog(const Log& log) override {
        return StaticMessageInfo(log.getMessageId(), "Fake", "Fakes");
    }
    void collectStaticMessageInfos(Text::StaticMessageInfoReceiver& receiver) override {
        if (kLack == Lack::NoCatalogue) return;
        std::vector<StaticMessageInfo> infos{StaticMessageInfo(0x9540, "Fake", "Fakes")};
        receiver.setStaticMessageInfos(infos);
    }
};

// More than any address space holds; volatile, so that the request is made.
volatile std::size_t tooMuch = ~std::size_t{0} / 4;
void* volatile keptBlock = nullptr;

class FakeDecoder : public Text::Decoder {
public:
    FakeDecoder() : Text::Decoder(new FakeText) {}
    void registerRecordTypes(FrameWork::DecoderMap& map) override {
        if (kLack == Lack::NoRecordType) return;
        if (kLack == Lack::RegistrationOutOfMemory) {
            try {
                keptBlock = ::operator new(tooMuch);
            } catch (const std::bad_alloc&) {
                return;
            }
        }
        map.emplace(4087, this);
    }
};

}  // namespace

// (The preprocessor cannot compare the lack: MORVIK_FAKE_<lack> tells it.)
#if !defined(MORVIK_FAKE_NoExport)
extern "C" bool MORVIK_Decoder(FrameWork::Decoder** out) {
    *out = kLack == Lack::NoDecoder ? nullptr : new FakeDecoder;
    return true;
}
#endif
