// Test helpers of the GSM and GPRS families: a header that answers chosen
// header values, and message or IE objects driven directly over a record.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "TestKit.h"
#include "headers/HeaderIeId.h"

namespace GsmTestKit {

using Morvik::Zibrel::Runtime::DecodeData;
using Morvik::Zibrel::Runtime::DecodeTextData;
using Morvik::Zibrel::Runtime::MessageHeaderDecodeText;
using Morvik::Zibrel::Runtime::TextHierFormatData;
using TestKit::Direction;
using TestKit::ErrorInfo;
using TestKit::LogDecoderState;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;

constexpr long kHwModel = Morvik::Zibrel::GeneratedCode::HeaderIeId::hwModel;
constexpr long kTraceCode = Morvik::Zibrel::GeneratedCode::HeaderIeId::traceCode;

// A trace header of `bits` bits (shown as one field when not empty) that
// answers the given header values and no others.
class TestHeader : public MessageHeaderDecodeText {
public:
    explicit TestHeader(std::map<long, unsigned> values = {}, unsigned bits = 0)
        : values_(std::move(values)), bits_(bits) {}
    bool decode(DecodeData& d) override {
        value_ = bits_ ? d.decodeUnsignedBits(bits_) : 0;
        return !d.isErrorOrWarning();
    }
    int decodeText(DecodeTextData& t) override { return bits_ ? t.addUInt(static_cast<int>(bits_), value_, "Header") : 0; }
    bool getIeUInt(long id, unsigned& value) override {
        auto it = values_.find(id);
        if (it == values_.end()) return false;
        value = it->second;
        return true;
    }

private:
    std::map<long, unsigned> values_;
    unsigned bits_;
    unsigned value_ = 0;
};

inline TestHeader traceCode(unsigned code) { return TestHeader({{kTraceCode, code}}); }
inline TestHeader hwModel(unsigned model) { return TestHeader({{kHwModel, model}}); }

// One decodeText of a new Msg over the record into `sink`; the faults go to
// `errors`.
template <class Msg>
int writeTo(Morvik::Zibrel::Runtime::TextSink& sink, const RecordBuilder& record, MessageHeaderDecodeText* header,
            ErrorInfo& errors) {
    auto log = record.log(4156, Msg::kId);
    DecodeData d(log, errors);
    DecodeTextData t(&sink, &errors);
    Msg message(header);
    return message.decodeText(d, t, LogDecoderState());
}

// The text of one message object.
template <class Msg>
std::string text(const RecordBuilder& record, MessageHeaderDecodeText* header, ErrorInfo& errors) {
    TextHierFormatData formatter(Direction::Downlink);
    writeTo<Msg>(formatter, record, header, errors);
    return formatter.getText();
}
template <class Msg>
std::string text(const RecordBuilder& record, MessageHeaderDecodeText* header = nullptr) {
    ErrorInfo errors;
    return text<Msg>(record, header, errors);
}

// The sink calls of one message object.
template <class Msg>
std::vector<std::string> calls(const RecordBuilder& record, MessageHeaderDecodeText* header = nullptr) {
    ErrorInfo errors;
    RecordingSink sink;
    writeTo<Msg>(sink, record, header, errors);
    return sink.calls;
}

// decode's result on a new Msg over the record.
template <class Msg>
bool decodes(const RecordBuilder& record, MessageHeaderDecodeText* header = nullptr) {
    ErrorInfo errors;
    auto log = record.log(4156, Msg::kId);
    DecodeData d(log, errors);
    Msg message(header);
    return message.decode(d, LogDecoderState());
}

// decode(d, args...) of a new Ie over the record, then its decodeText into
// `sink`; the faults go to `errors`.
template <class Ie, class... Args>
void ieWriteTo(Morvik::Zibrel::Runtime::TextSink& sink, const RecordBuilder& record, ErrorInfo& errors,
               Args... args) {
    auto log = record.log(4156, 0);
    DecodeData d(log, errors);
    Ie ie;
    ie.decode(d, args...);
    DecodeTextData t(&sink, &errors);
    ie.decodeText(t);
}

template <class Ie, class... Args>
std::string ieText(const RecordBuilder& record, ErrorInfo& errors, Args... args) {
    TextHierFormatData formatter(Direction::Downlink);
    ieWriteTo<Ie>(formatter, record, errors, args...);
    return formatter.getText();
}
template <class Ie, class... Args>
std::string ieText(const RecordBuilder& record, Args... args) {
    ErrorInfo errors;
    return ieText<Ie>(record, errors, args...);
}

template <class Ie, class... Args>
std::vector<std::string> ieCalls(const RecordBuilder& record, Args... args) {
    ErrorInfo errors;
    RecordingSink sink;
    ieWriteTo<Ie>(sink, record, errors, args...);
    return sink.calls;
}

// The text of the record through the plug-in, with the empty header (kind
// 4156).
inline std::string decodeWithPlugin(const RecordBuilder& body, unsigned id, ErrorInfo& errors) {
    TestKit::Plugin plugin;
    return plugin.decode(body.log(4156, id), errors);
}
inline std::string decodeWithPlugin(const RecordBuilder& body, unsigned id) {
    ErrorInfo errors;
    return decodeWithPlugin(body, id, errors);
}

}  // namespace GsmTestKit
