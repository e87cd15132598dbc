// The plug-in's decoder object and its text-decoder interface.
#pragma once

#include <memory>
#include <string>

#include "headers/Factories.h"
#include "platform/Framework.h"

namespace Morvik {
namespace Decoder {
namespace Text {

// No exception leaves the library at any entry the suite calls: the plug-in
// and the suite may each have a C++ runtime of their own (the Windows DLL
// links its runtime in), so the suite could not catch one. A request that
// runs out of memory reports it as it reports a failure: its result (false,
// no text, no entry), and, where it has an error collector, the error "out of
// memory" there (ErrorInfo::addFailure; anything else thrown, its own text).
// The next request works as before.

class InternalTextDecoderInterfaceImpl : public InternalTextDecoderInterface {
public:
    InternalTextDecoderInterfaceImpl();
    ~InternalTextDecoderInterfaceImpl() override;
    std::string decodeToString(const Zibrel::Runtime::Log& log, const Zibrel::Runtime::LogDecoderState& state,
                               Zibrel::Runtime::ErrorInfo& errorInfo) override;

protected:
    Zibrel::Runtime::StaticMessageInfoManager catalogue;
};

class TextImpl : public InternalTextDecoderInterfaceImpl {
public:
    TextImpl();
    ~TextImpl() override;
    std::string getAdditionalInfo(const Zibrel::Runtime::Log& log, const Zibrel::Runtime::LogDecoderState& state,
                                  Zibrel::Runtime::ErrorInfo& errorInfo) override;
    bool decodeToSink(const Zibrel::Runtime::Log& log, const Zibrel::Runtime::LogDecoderState& state,
                      Zibrel::Runtime::ErrorInfo& errorInfo, Zibrel::Runtime::TextSink* sink) override;
    // An entry without a name when the memory ran out (a found entry always
    // has one: the id's, else that of id 0).
    Zibrel::Runtime::StaticMessageInfo getStaticMessageInfoForLog(const Zibrel::Runtime::Log& log) override;
    // Hands nothing to the receiver when the memory ran out.
    void collectStaticMessageInfos(StaticMessageInfoReceiver& receiver) override;
};

class NokiaDecoder : public Decoder {
public:
    NokiaDecoder();
    ~NokiaDecoder() override;
    // Registers all of the record types, or, when the memory runs out, none.
    void registerRecordTypes(FrameWork::DecoderMap& map) override;
    // The base's, false when the request failed: its item's collector then
    // tells why, and a catalogue entry asked for is left as it was.
    bool decodeItem(FrameWork::DecodeItem* item) override;

private:
    // The base's decodeItem, false when it failed or added a failure.
    bool carriedOut(DecodeItem& item);
    bool catalogueEntry(DecodeItem& item);
};

// The header object for a header kind, from the first factory that knows it;
// null when neither does. Inline in the two requests of every record: a call
// costs some 18 instructions.
inline std::unique_ptr<Zibrel::Runtime::MessageHeaderDecodeText> createMessageHeader(unsigned headerKind) {
    std::unique_ptr<Zibrel::Runtime::MessageHeaderDecodeText> header(
        Zibrel::GeneratedCode::MessageHeaderFactoryNokia().createHeader(headerKind));
    if (!header) header.reset(Zibrel::GeneratedCode::MessageHeaderFactoryNokiaL2L3().createHeader(headerKind));
    return header;
}

// The record types this decoder registers, in registration order.
extern const int kRecordTypes[15];

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik

// The library's only export: a new decoder in *out, and true; null and
// false when the memory ran out.
extern "C"
#if defined(_WIN32)
    __declspec(dllexport)
#else
    __attribute__((visibility("default")))
#endif
    bool MORVIK_Decoder(Morvik::Decoder::FrameWork::Decoder** out);
