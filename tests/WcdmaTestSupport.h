// Helpers of the WCDMA tests: an information element or a message decoded on
// its own, and a header that only answers its channel type.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "TestKit.h"
#include "decode/DecodeData.h"

namespace WcdmaTest {

using namespace Morvik::Zibrel::Runtime;

// How often piece stands in text.
inline std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// Reads nothing; answers one header value (7: channel type, 3: trace data
// length) and no other.
class AnsweringHeader : public MessageHeaderDecodeText {
public:
    AnsweringHeader(long id, unsigned value) : id(id), value(value) {}
    bool decode(DecodeData& d) override {
        ++decodes;
        return !d.isErrorOrWarning();
    }
    bool getIeUInt(long asked, unsigned& answer) override {
        if (asked != id) return false;
        answer = value;
        return true;
    }
    int decodeText(DecodeTextData&) override { return 0; }
    long id;
    unsigned value;
    int decodes = 0;
};

class ChannelTypeHeader : public AnsweringHeader {
public:
    explicit ChannelTypeHeader(unsigned channelType) : AnsweringHeader(7, channelType) {}
};

// The text of one IE decoded from the record's first bit; decode takes the
// extra arguments given.
template <class Ie, class... Extra>
std::string ieText(const TestKit::RecordBuilder& record, ErrorInfo& errors, Extra... extra) {
    Log log = record.log(4156, 0);
    DecodeData d(log, errors);
    Ie ie;
    ie.decode(d, extra...);
    TextHierFormatData text(Direction::Downlink);
    DecodeTextData t(&text, &errors);
    ie.decodeText(t);
    return text.getText();
}

template <class Ie, class... Extra>
std::string ieText(const TestKit::RecordBuilder& record, Extra... extra) {
    ErrorInfo errors;
    return ieText<Ie>(record, errors, extra...);
}

// The sink calls of one IE.
template <class Ie>
std::vector<std::string> ieCalls(const TestKit::RecordBuilder& record) {
    ErrorInfo errors;
    Log log = record.log(4156, 0);
    DecodeData d(log, errors);
    Ie ie;
    ie.decode(d);
    TestKit::RecordingSink sink;
    DecodeTextData t(&sink, &errors);
    ie.decodeText(t);
    return sink.calls;
}

// The text of a message object decoded with the given header.
template <class Message>
std::string messageText(Message& message, const Log& log, ErrorInfo& errors) {
    DecodeData d(log, errors);
    TextHierFormatData text(log.getDirection());
    DecodeTextData t(&text, &errors);
    LogDecoderState state;
    message.decodeText(d, t, state);
    return text.getText();
}

// The text of a message decoded with a header that answers one value.
template <class Message>
std::string messageText(long headerId, unsigned headerValue, const Log& log, ErrorInfo& errors) {
    AnsweringHeader header(headerId, headerValue);
    Message message(&header);
    return messageText(message, log, errors);
}

// A record (header kind 4156, no trace header) and the text it decodes to.
struct TextCase {
    unsigned id;
    const char* body;  // hex octets
    const char* text;
};

// Every case decodes through the plug-in to its text, without fault.
template <std::size_t N>
void expectTexts(const TextCase (&cases)[N]) {
    TestKit::Plugin plugin;
    for (const TextCase& c : cases) {
        ErrorInfo errors;
        EXPECT_EQ(plugin.decode(TestKit::RecordBuilder().hex(c.body).log(4156, c.id), errors), c.text) << c.body;
        EXPECT_FALSE(errors.isErrorOrWarning()) << c.body;
    }
}

}  // namespace WcdmaTest
