// Stand-in for the suite's decoder framework: the decoder base classes, the
// record-type map, the items the framework hands to a decoder and the
// receiver of the catalogue list.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Runtime.h"

namespace Morvik {
namespace Decoder {
namespace FrameWork {

class Decoder;

// Record type to decoder. Registration inserts, never assigns.
using DecoderMap = std::map<int, Decoder*>;

class DecodeItem {
public:
    virtual ~DecodeItem();
};

class Decoder {
public:
    Decoder() = default;
    virtual ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    virtual void registerRecordTypes(DecoderMap& map) = 0;
    virtual bool decodeItem(DecodeItem* item) = 0;
};

}  // namespace FrameWork

namespace Text {

class StaticMessageInfoReceiver {
public:
    virtual ~StaticMessageInfoReceiver();
    virtual bool setStaticMessageInfos(std::vector<Zibrel::Runtime::StaticMessageInfo>& infos) = 0;
};

// The interface through which the framework asks a text decoder about one
// record.
class InternalTextDecoderInterface {
public:
    virtual ~InternalTextDecoderInterface();
    virtual std::string getAdditionalInfo(const Zibrel::Runtime::Log& log,
                                          const Zibrel::Runtime::LogDecoderState& state,
                                          Zibrel::Runtime::ErrorInfo& errorInfo) = 0;
    virtual std::string decodeToString(const Zibrel::Runtime::Log& log,
                                       const Zibrel::Runtime::LogDecoderState& state,
                                       Zibrel::Runtime::ErrorInfo& errorInfo) = 0;
    virtual bool decodeToSink(const Zibrel::Runtime::Log& log,
                              const Zibrel::Runtime::LogDecoderState& state,
                              Zibrel::Runtime::ErrorInfo& errorInfo,
                              Zibrel::Runtime::TextSink* sink) = 0;
    virtual Zibrel::Runtime::StaticMessageInfo getStaticMessageInfoForLog(
        const Zibrel::Runtime::Log& log) = 0;
    virtual void collectStaticMessageInfos(StaticMessageInfoReceiver& receiver) = 0;
};

// What the framework asks of a text decoder for one record.
class DecodeItem : public FrameWork::DecodeItem {
public:
    enum class Request { Text, AdditionalInfo, StaticInfo };

    DecodeItem(Request asked, const Zibrel::Runtime::Log& record, Zibrel::Runtime::ErrorInfo& errors)
        : request(asked), log(record), errorInfo(errors) {}

    Request request;
    const Zibrel::Runtime::Log& log;
    Zibrel::Runtime::LogDecoderState state;
    Zibrel::Runtime::ErrorInfo& errorInfo;
    std::string text;                          // decoded text or additional information
    Zibrel::Runtime::StaticMessageInfo info;   // catalogue entry
    bool done = false;
};

// Text-decoder base: keeps the interface it is given and deletes it when
// destroyed.
class Decoder : public FrameWork::Decoder {
public:
    explicit Decoder(InternalTextDecoderInterface* textInterface) : textInterface_(textInterface) {}
    ~Decoder() override;
    bool decodeItem(FrameWork::DecodeItem* item) override;
    InternalTextDecoderInterface* textInterface() const { return textInterface_; }

protected:
    virtual void preProcess(DecodeItem* item);
    virtual void postProcess(DecodeItem* item);

private:
    InternalTextDecoderInterface* textInterface_;
};

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
