// The plug-in's decoder object and its text-decoder interface.
#pragma once

#include <memory>
#include <string>

#include "headers/Factories.h"
#include "platform/Framework.h"

namespace Morvik {
namespace Decoder {
namespace Text {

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
    Zibrel::Runtime::StaticMessageInfo getStaticMessageInfoForLog(const Zibrel::Runtime::Log& log) override;
    void collectStaticMessageInfos(StaticMessageInfoReceiver& receiver) override;
};

class NokiaDecoder : public Decoder {
public:
    NokiaDecoder();
    ~NokiaDecoder() override;
    void registerRecordTypes(FrameWork::DecoderMap& map) override;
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

// The library's only export.
extern "C"
#if defined(_WIN32)
    __declspec(dllexport)
#else
    __attribute__((visibility("default")))
#endif
    bool MORVIK_Decoder(Morvik::Decoder::FrameWork::Decoder** out);
