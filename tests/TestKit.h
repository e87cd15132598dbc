// Test kit: records built bit by bit, a sink that records every call, and the
// plug-in obtained through its real entry point.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "decode/DecodeData.h"
#include "platform/Framework.h"
#include "plugin/TextImpl.h"

namespace TestKit {

using Morvik::Zibrel::Runtime::Direction;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using Morvik::Zibrel::Runtime::LogDecoderState;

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

}  // namespace TestKit
