// Test kit: records built bit by bit, a sink that records every call, the
// plug-in obtained through its real entry point, and message classes and
// information elements driven directly over a record.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "decode/DecodeData.h"
#include "platform/Framework.h"
#include "plugin/TextImpl.h"

namespace TestKit {

using Morvik::Zibrel::Runtime::DecodeData;
using Morvik::Zibrel::Runtime::DecodeTextData;
using Morvik::Zibrel::Runtime::Direction;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using Morvik::Zibrel::Runtime::LogDecoderState;
using Morvik::Zibrel::Runtime::MessageHeaderDecodeText;
using Morvik::Zibrel::Runtime::TextHierFormatData;
using Morvik::Zibrel::Runtime::TextSink;

// The header kind of records without a trace header (MsgHeaderNokiaEmpty):
// the message body starts at bit 0.
constexpr unsigned kEmptyHeader = 4156;

// Appends fields most significant bit first.
class RecordBuilder {
public:
    RecordBuilder& bits(unsigned nbits, std::uint64_t value) {
        for (unsigned i = nbits; i-- > 0;) pushBit((value >> i) & 1u);
        return *this;
    }
    RecordBuilder& u8(unsigned v) { return bits(8, v); }
    RecordBuilder& u16(unsigned v) { return bits(16, v); }
    RecordBuilder& u24(unsigned v) { return bits(24, v); }
    RecordBuilder& u32(std::uint32_t v) { return bits(32, v); }
    RecordBuilder& le16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    RecordBuilder& le32(std::uint32_t v) { return le16(v & 0xFFFF).le16(v >> 16); }
    RecordBuilder& octets(const std::vector<std::uint8_t>& bytes) {
        for (std::uint8_t b : bytes) u8(b);
        return *this;
    }
    // Hex octets, blanks allowed: "0A 1b ff".
    RecordBuilder& hex(const std::string& text) {
        std::string digits;
        for (char c : text)
            if (c != ' ') digits += c;
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2) u8(std::stoul(digits.substr(i, 2), nullptr, 16));
        return *this;
    }
    RecordBuilder& zeros(unsigned nbits) { return fill(nbits); }

    std::size_t bitCount() const { return nbits_; }
    std::vector<std::uint8_t> payload() const { return bytes_; }
    Log log(unsigned headerKind, unsigned messageId, Direction direction = Direction::Downlink) const {
        return Log(headerKind, messageId, direction, bytes_);
    }

private:
    RecordBuilder& fill(unsigned nbits) {
        for (unsigned i = 0; i < nbits; ++i) pushBit(0);
        return *this;
    }
    void pushBit(unsigned bit) {
        if (nbits_ % 8 == 0) bytes_.push_back(0);
        if (bit) bytes_.back() |= static_cast<std::uint8_t>(0x80u >> (nbits_ % 8));
        ++nbits_;
    }
    std::vector<std::uint8_t> bytes_;
    std::size_t nbits_ = 0;
};

// Keeps every sink call with copies of its arguments, one line per call:
//   addUInt(16,258,Frame number)  addText(8,function,(29) Exchange information)
//   beginGroup(name,value)  skipBits(32)  endGroup()  ...
class RecordingSink : public Morvik::Zibrel::Runtime::TextSink {
public:
    std::vector<std::string> calls;

    int prepare() override { return rec("prepare()"); }
    int addUInt(int bits, unsigned value, const char* name) override {
        return rec("addUInt(" + std::to_string(bits) + "," + std::to_string(value) + "," + s(name) + ")");
    }
    int addInt(int bits, int value, const char* name) override {
        return rec("addInt(" + std::to_string(bits) + "," + std::to_string(value) + "," + s(name) + ")");
    }
    int addText(int bits, const char* name, const char* valueText) override {
        return rec("addText(" + std::to_string(bits) + "," + s(name) + "," + s(valueText) + ")");
    }
    int beginMessage(const char* title) override { return rec("beginMessage(" + s(title) + ")"); }
    int endMessage() override { return rec("endMessage()"); }
    int beginGroup(const char* name, const char* valueText) override {
        return rec("beginGroup(" + s(name) + "," + s(valueText) + ")");
    }
    int endGroup() override { return rec("endGroup()"); }
    int beginArray(const char* name, const char* valueText) override {
        return rec("beginArray(" + s(name) + "," + s(valueText) + ")");
    }
    int endArray() override { return rec("endArray()"); }
    int beginArrayItem(int index, const char* valueText) override {
        return rec("beginArrayItem(" + std::to_string(index) + "," + s(valueText) + ")");
    }
    int endArrayItem(int index) override { return rec("endArrayItem(" + std::to_string(index) + ")"); }
    int skipBits(int bits) override { return rec("skipBits(" + std::to_string(bits) + ")"); }

    // Sum of the widths passed with addUInt, addInt, addText and skipBits.
    unsigned bitsShown() const;

private:
    static std::string s(const char* p) { return p ? p : "(null)"; }
    int rec(std::string call) {
        calls.push_back(std::move(call));
        return static_cast<int>(calls.size());
    }
};

// The first of the calls that shows `label` (addUInt, addInt, addText,
// beginGroup, beginArray), or "" when none does: asserts on one field that
// hold wherever the field stands.
std::string callFor(const std::vector<std::string>& calls, const std::string& label);

// The calls from the first one equal to `first` to the end; none when no
// call is: the end of a list compared whole, wherever it starts.
std::vector<std::string> callsFrom(const std::vector<std::string>& calls, const std::string& first);

// The warnings and errors of a collector, as texts in order.
std::vector<std::string> warnings(const ErrorInfo& e);
std::vector<std::string> errors(const ErrorInfo& e);

// The decoder obtained through MORVIK_Decoder, with its text interface.
class Plugin {
public:
    Plugin();
    ~Plugin();
    Morvik::Decoder::Text::InternalTextDecoderInterface& text();
    Morvik::Decoder::FrameWork::Decoder& decoder() { return *decoder_; }

    // Decodes to a string; the collector's texts go to `errorInfo`.
    std::string decode(const Log& log, ErrorInfo& errorInfo);
    std::string decode(const Log& log);
    // Decodes into a recording sink; returns decodeToSink's result.
    bool record(const Log& log, RecordingSink& sink, ErrorInfo& errorInfo);
    std::string additionalInfo(const Log& log, ErrorInfo& errorInfo);

private:
    std::unique_ptr<Morvik::Decoder::FrameWork::Decoder> decoder_;
};

// The text of the record through the plug-in, with the empty header.
inline std::string decodeWithPlugin(const RecordBuilder& body, unsigned id, ErrorInfo& errors) {
    return Plugin().decode(body.log(kEmptyHeader, id), errors);
}
inline std::string decodeWithPlugin(const RecordBuilder& body, unsigned id) {
    ErrorInfo errors;
    return decodeWithPlugin(body, id, errors);
}

// A record with the empty header and the text it decodes to.
struct TextCase {
    unsigned id;
    const char* body;  // hex octets
    const char* text;
};

// Every case decodes through the plug-in to its text, without fault.
template <std::size_t N>
void expectTexts(const TextCase (&cases)[N]) {
    Plugin plugin;
    for (const TextCase& c : cases) {
        ErrorInfo errors;
        EXPECT_EQ(plugin.decode(RecordBuilder().hex(c.body).log(kEmptyHeader, c.id), errors), c.text) << c.body;
        EXPECT_FALSE(errors.isErrorOrWarning()) << c.body;
    }
}

// ------------------------------------------------ classes driven directly

// A trace header of `bits` bits (shown as one field under `label` when not
// empty) that answers the given header values and no others, and counts its
// decodes.
class TestHeader : public MessageHeaderDecodeText {
public:
    explicit TestHeader(std::initializer_list<std::pair<const long, unsigned>> values = {}, unsigned bits = 0,
                        const char* label = "Header")
        : values_(values), bits_(bits), label_(label) {}
    bool decode(DecodeData& d) override {
        ++decodes;
        word_ = bits_ ? d.decodeUnsignedBits(bits_) : 0;
        return !d.isErrorOrWarning();
    }
    int decodeText(DecodeTextData& t) override {
        return bits_ ? t.addUInt(static_cast<int>(bits_), word_, label_.c_str()) : 0;
    }
    bool getIeUInt(long id, unsigned& value) override {
        auto it = values_.find(id);
        if (it == values_.end()) return false;
        value = it->second;
        return true;
    }
    // Answers `value` for `id` from now on.
    void answer(long id, unsigned value) { values_[id] = value; }

    int decodes = 0;

private:
    std::map<long, unsigned> values_;
    unsigned bits_;
    std::string label_;
    unsigned word_ = 0;
};

// decodeText of a message object over the log into `sink`; the faults go to
// `errors`.
template <class Msg>
int writeTo(Msg& message, const Log& log, TextSink& sink, ErrorInfo& errors) {
    DecodeData d(log, errors);
    DecodeTextData t(&sink, &errors);
    return message.decodeText(d, t, LogDecoderState());
}

// The text of a message object over the log.
template <class Msg>
std::string textOf(Msg& message, const Log& log, ErrorInfo& errors) {
    TextHierFormatData formatter(log.getDirection());
    writeTo(message, log, formatter, errors);
    return formatter.getText();
}

// One message object written over each log in turn, each pass with a decode
// context of its own: the text, or the sink calls, of every pass. What the
// object keeps from one record must not show in the next.
template <class Msg>
std::vector<std::string> textsInTurn(Msg& message, const std::vector<Log>& logs, ErrorInfo& errors) {
    std::vector<std::string> texts;
    for (const Log& log : logs) texts.push_back(textOf(message, log, errors));
    return texts;
}
template <class Msg>
std::vector<std::vector<std::string>> callsInTurn(Msg& message, const std::vector<Log>& logs, ErrorInfo& errors) {
    std::vector<std::vector<std::string>> calls;
    for (const Log& log : logs) {
        RecordingSink sink;
        writeTo(message, log, sink, errors);
        calls.push_back(sink.calls);
    }
    return calls;
}

// A new Msg with the header over the record (the empty header's kind and the
// message's id).
template <class Msg>
std::string text(const RecordBuilder& record, MessageHeaderDecodeText* header, ErrorInfo& errors) {
    Msg message(header);
    return textOf(message, record.log(kEmptyHeader, Msg::kId), errors);
}
template <class Msg>
std::string text(const RecordBuilder& record, MessageHeaderDecodeText* header = nullptr) {
    ErrorInfo errors;
    return text<Msg>(record, header, errors);
}

// The sink calls of a new Msg.
template <class Msg>
std::vector<std::string> calls(const RecordBuilder& record, MessageHeaderDecodeText* header, ErrorInfo& errors) {
    RecordingSink sink;
    Msg message(header);
    writeTo(message, record.log(kEmptyHeader, Msg::kId), sink, errors);
    return sink.calls;
}
template <class Msg>
std::vector<std::string> calls(const RecordBuilder& record, MessageHeaderDecodeText* header = nullptr) {
    ErrorInfo errors;
    return calls<Msg>(record, header, errors);
}

// decode's result on a new Msg.
template <class Msg>
bool decodes(const RecordBuilder& record, MessageHeaderDecodeText* header, ErrorInfo& errors) {
    auto log = record.log(kEmptyHeader, Msg::kId);
    DecodeData d(log, errors);
    Msg message(header);
    return message.decode(d, LogDecoderState());
}
template <class Msg>
bool decodes(const RecordBuilder& record, MessageHeaderDecodeText* header = nullptr) {
    ErrorInfo errors;
    return decodes<Msg>(record, header, errors);
}

// decode(d, args...) of a new Ie over the record, then its decodeText into
// `sink`; the faults go to `errors`.
template <class Ie, class... Args>
void ieWriteTo(TextSink& sink, const RecordBuilder& record, ErrorInfo& errors, Args... args) {
    auto log = record.log(kEmptyHeader, 0);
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

// A temporary file holding `content`, read from its start; removed when
// closed. Null when none can be made.
std::FILE* fileHolding(const std::string& content);

}  // namespace TestKit
