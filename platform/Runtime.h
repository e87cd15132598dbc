// Stand-in for the suite's runtime library: record, bit reader, error
// collector, base classes of messages and headers, catalogue container and the
// hierarchical text formatter. Written for this project from what the plug-in
// needs of the runtime; behaviour the plug-in leaves open is chosen here and
// noted beside it. It is to be replaced whole by the suite's runtime: its
// own parts use one another only through what the plug-in uses too, so no
// part of it has to stay behind.
//
// What the plug-in relies on beyond what the suite's runtime offers: in the
// error collector, ErrorInfo::addInPlace (an entry written in place),
// ErrorInfo::addFailure (a failed request's error, added without failing)
// and ErrorInfo::failures() (how many of those); and, where the suite's
// catalogue entry lacks one, a move assignment of StaticMessageInfo that does
// not throw, by which the plug-in puts an entry into the framework's item
// (plugin/TextImpl.cpp asserts it when it is compiled). When the stand-in is
// replaced, the suite's runtime has to give them, or their users in the
// plug-in (decode/DecodeData.h, plugin/TextImpl.cpp) have to be brought to
// what it gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {
namespace Zibrel {
namespace Runtime {

class DecodeData;
class DecodeTextData;

enum class Direction { Unknown, Uplink, Downlink };

// One trace record. The payload is held by value.
class Log {
public:
    Log(unsigned headerKind, unsigned messageId, Direction direction,
        std::vector<std::uint8_t> payload);
    virtual ~Log();
    virtual Direction getDirection() const;
    virtual unsigned getMessageId() const;
    virtual unsigned getHeaderKind() const;

    const std::vector<std::uint8_t>& payload() const { return payload_; }

private:
    unsigned headerKind_;
    unsigned messageId_;
    Direction direction_;
    std::vector<std::uint8_t> payload_;
};

// Opaque per-decoder state; the plug-in only passes it on.
class LogDecoderState {};

// Error collector. Errors and warnings are kept as texts in the order they
// were added. The constructor flag has no meaning in this stand-in.
//
// All texts stand in one buffer, each behind its kind and length: the
// object's own room while they fit there, which is enough for most records
// with faults, else one on the heap that holds them all; entries() walks them.
// A text put together from parts is written straight into it (addInPlace).
class ErrorInfo {
public:
    struct Entry {
        bool isError;
        std::string_view text;
    };
    class Entries;

    explicit ErrorInfo(bool = false) {}
    ErrorInfo(const ErrorInfo& other);
    ErrorInfo& operator=(const ErrorInfo& other);
    ~ErrorInfo() {
        if (buffer_ != ownRoom_) release();
    }
    bool isError() const { return errors_ > 0; }
    bool isErrorOrWarning() const { return used_ > 0; }
    void addWarning(const std::string& text) { add(false, text.data(), text.size()); }
    void addError(const std::string& text) { add(true, text.data(), text.size()); }
    void add(bool isError, const char* text, std::size_t length);
    // addInPlace, addFailure and failures() are the plug-in's additions to
    // the suite's collector (see the head comment).
    //
    // Adds an entry whose text write(p) puts together at p, up to maxLength
    // characters, returning its end.
    template <class Write>
    void addInPlace(bool isError, std::size_t maxLength, Write write) {
        endEntry(write(startEntry(isError, maxLength)));
    }
    // Adds the error that a request failed (as when the memory ran out),
    // without failing itself: where there is no room for it and none can be
    // had, the last entries make way for it. A text longer than the object's
    // own room is cut there.
    void addFailure(std::string_view text) noexcept;
    // How many failures were added.
    unsigned failures() const { return failures_; }
    Entries entries() const;

private:
    static constexpr std::size_t kOwnRoom = 512;
    // Per entry: kind ('E' or 'W'), length (4 octets, least significant first), text.
    static constexpr std::size_t kHead = 5;

    // An entry written in place: startEntry makes room for a text of up to
    // maxLength characters and returns where it goes; endEntry closes the
    // entry at the text's end.
    char* startEntry(bool isError, std::size_t maxLength) {
        if (capacity_ - used_ < kHead + maxLength) grow(kHead + maxLength);
        buffer_[used_] = isError ? 'E' : 'W';
        return buffer_ + used_ + kHead;
    }
    void endEntry(const char* textEnd) {
        char* const head = buffer_ + used_;
        const auto length = static_cast<std::size_t>(textEnd - (head + kHead));
        for (unsigned i = 0; i < 4; ++i) head[1 + i] = static_cast<char>(length >> (8 * i));
        used_ += kHead + length;
        errors_ += *head == 'E' ? 1u : 0u;
    }
    // Moves the entries to a heap buffer with room for n characters more.
    void grow(std::size_t n);
    // Drops the last entries until n characters more fit.
    void dropLastFor(std::size_t n);
    void release();  // of the heap buffer

    char* buffer_ = ownRoom_;  // ownRoom_, or one on the heap once the entries outgrew it
    std::size_t used_ = 0;
    std::size_t capacity_ = kOwnRoom;
    unsigned errors_ = 0;
    unsigned failures_ = 0;
    char ownRoom_[kOwnRoom];
};

// The entries of an ErrorInfo, in the order they were added.
class ErrorInfo::Entries {
public:
    class Iterator {
    public:
        explicit Iterator(const char* at) : at_(at) {}
        Entry operator*() const;
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return at_ != other.at_; }

    private:
        std::size_t length() const;
        const char* at_;
    };
    Entries(const char* data, std::size_t size) : begin_(data), end_(data + size) {}
    Iterator begin() const { return Iterator(begin_); }
    Iterator end() const { return Iterator(end_); }
    bool empty() const { return begin_ == end_; }

private:
    const char* begin_;
    const char* end_;
};

inline ErrorInfo::Entries ErrorInfo::entries() const { return Entries(buffer_, used_); }

class BitPos {
public:
    BitPos() = default;
    explicit BitPos(unsigned pos) : pos_(pos) {}
    unsigned getPos() const { return pos_; }
    void setPos(unsigned pos) { pos_ = pos; }
    // Moves by nbits; a move below bit 0 is refused (false). Never flags.
    bool jumpBits(int nbits) {
        const std::int64_t target = static_cast<std::int64_t>(pos_) + nbits;
        if (target < 0 || target > 0xFFFFFFFFll) return false;
        pos_ = static_cast<unsigned>(target);
        return true;
    }

private:
    unsigned pos_ = 0;
};

// Bit reader over one record's payload, most significant bit first.
//
// A read of n bits (1..32) that fits before the effective end (the innermost
// limit or the payload end, whichever is nearer) returns the value; one that
// does not returns 0 and flags an error. Either way the position advances by
// n, so later bit positions stay where the layout puts them. No read touches
// memory beyond the payload.
//
// The effective end is kept by the limit calls, so that a read checks one
// bound. A field is shifted out of the word (eight octets) from its first
// octet, or out of the payload's last word when that would run past it: one
// load of fixed size for any field, without a branch. A payload shorter than
// a word is read from a copy of it with zeros behind.
class BitData {
public:
    explicit BitData(const Log& log);
    ~BitData();

    unsigned decodeUnsignedBits(BitPos& pos, unsigned nbits, ErrorInfo& err) const { return read(pos, nbits, err); }
    int decodeSignedBits(BitPos& pos, unsigned nbits, ErrorInfo& err) const;
    // 16- or 32-bit fields whose octets come least significant first.
    unsigned decodeUnsignedBitsLittleEndian(BitPos& pos, unsigned nbits, ErrorInfo& err) const;
    int decodeSignedBitsLittleEndian(BitPos& pos, unsigned nbits, ErrorInfo& err) const;
    // True and advanced when the next nbits equal value. With fewer bits left
    // than asked: false, not moved, nothing flagged.
    bool tryBits(BitPos& pos, unsigned nbits, unsigned value, ErrorInfo& err) const;
    // Bits from pos to the effective end; 0 at or past it.
    unsigned getNofBitsLeft(const BitPos& pos, const ErrorInfo&) const {
        return end_ > pos.getPos() ? static_cast<unsigned>(end_ - pos.getPos()) : 0;
    }
    void pushBitLimit(unsigned absolutePos) const;
    // Removes the innermost limit and returns it; with no limit set, returns
    // the payload end.
    unsigned popBitLimit() const;

private:
    bool fits(unsigned pos, unsigned nbits) const { return std::uint64_t{pos} + nbits <= end_; }
    // A field of 1 to 32 bits that ends before the payload does.
    unsigned peek(unsigned pos, unsigned nbits) const {
        const std::uint64_t octet = pos / 8 < lastWordOctet_ ? pos / 8 : lastWordOctet_;
        return static_cast<unsigned>((bigEndian64(words_.at + octet) << (pos - 8 * octet)) >> (64 - nbits));
    }
    static std::uint64_t bigEndian64(const std::uint8_t* octets) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        std::uint64_t word;
        __builtin_memcpy(&word, octets, sizeof word);
        return __builtin_bswap64(word);
#else
        std::uint64_t word = 0;
        for (unsigned i = 0; i < 8; ++i) word = (word << 8) | octets[i];
        return word;
#endif
    }
    unsigned read(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
        const unsigned at = pos.getPos();
        if (nbits - 1 >= 32 || !fits(at, nbits)) return readOther(pos, nbits, err);
        pos.setPos(at + nbits);
        return peek(at, nbits);
    }
    // A read of no bits, of more than 32 or one that does not fit.
    unsigned readOther(BitPos& pos, unsigned nbits, ErrorInfo& err) const;
    unsigned innermostLimit() const {
        return limitCount_ > kNearLimits ? farLimits_.back() : nearLimits_[limitCount_ - 1];
    }

    // The octets words are loaded from: the payload's, or a copy of a payload
    // shorter than a word with zeros behind. A copy of it points at its own.
    struct Words {
        struct Copy {
            std::uint8_t octets[8] = {};
        };
        Words(const std::uint8_t* data, std::size_t size);
        Words(const Words& other) : copy(other.copy), at(other.at == other.copy.octets ? copy.octets : other.at) {}
        Words& operator=(const Words& other) {
            copy = other.copy;
            at = other.at == other.copy.octets ? copy.octets : other.at;
            return *this;
        }
        Copy copy;
        const std::uint8_t* at;
    };

    Words words_;
    std::uint64_t sizeBits_;
    mutable std::uint64_t end_;        // the effective end
    std::uint64_t lastWordOctet_ = 0;  // where the last word in the payload starts

    // The limits, outermost first: the first kNearLimits here, any deeper
    // ones in farLimits_.
    static constexpr std::size_t kNearLimits = 8;
    mutable unsigned nearLimits_[kNearLimits] = {};
    mutable std::size_t limitCount_ = 0;
    mutable std::vector<unsigned> farLimits_;
};

class MessageHeader {
public:
    virtual ~MessageHeader();
    // The default bodies answer no id.
    virtual bool getIeInt(long id, int& value);
    virtual bool getIeUInt(long id, unsigned& value);
};

class MessageHeaderDecodeText : public MessageHeader {
public:
    MessageHeaderDecodeText() = default;
    ~MessageHeaderDecodeText() override;
    virtual bool decode(DecodeData& decodeData) = 0;
    bool getIeInt(long id, int& value) override;
    bool getIeUInt(long id, unsigned& value) override;
    virtual int decodeText(DecodeTextData& textData) = 0;
};

class MessageDecodeText {
public:
    explicit MessageDecodeText(MessageHeaderDecodeText* header) : header_(header) {}
    virtual ~MessageDecodeText();  // does not delete the header
    MessageDecodeText(const MessageDecodeText&) = delete;
    MessageDecodeText& operator=(const MessageDecodeText&) = delete;

    // The header's value of id, or defaultValue when there is no header or it
    // does not answer the id.
    unsigned getIeUIntValue(long id, unsigned defaultValue);
    MessageHeaderDecodeText* header() const { return header_; }

private:
    MessageHeaderDecodeText* header_;
};

class MessageHeaderDecodeTextFactory {
public:
    MessageHeaderDecodeTextFactory() = default;
    virtual ~MessageHeaderDecodeTextFactory();
    virtual MessageHeaderDecodeText* createHeader(unsigned headerKind) = 0;
};

class StaticMessageInfo {
public:
    StaticMessageInfo() = default;
    StaticMessageInfo(unsigned id, const std::string& name, const std::string& category);
    StaticMessageInfo(unsigned id, const std::string& name, const std::string& category,
                      const std::string& subcategory);
    // The moves do not throw: the plug-in relies on it (see the head comment).
    StaticMessageInfo(const StaticMessageInfo&) = default;
    StaticMessageInfo(StaticMessageInfo&&) noexcept = default;
    StaticMessageInfo& operator=(const StaticMessageInfo&) = default;
    StaticMessageInfo& operator=(StaticMessageInfo&&) noexcept = default;
    ~StaticMessageInfo();

    unsigned getId() const { return id_; }
    const std::string& getName() const { return name_; }
    const std::string& getCategory() const { return category_; }
    const std::string& getSubcategory() const { return subcategory_; }
    bool hasSubcategory() const { return hasSubcategory_; }

private:
    unsigned id_ = 0;
    std::string name_;
    std::string category_;
    std::string subcategory_;
    bool hasSubcategory_ = false;
};

// Catalogue container: keeps insertion order. An id it lacks gives a copy of
// the id-0 entry when there is one, else an empty entry with that id.
// getVector appends.
class StaticMessageInfoManager {
public:
    StaticMessageInfoManager();
    ~StaticMessageInfoManager();
    void addStaticMessageInfo(const StaticMessageInfo& info);
    StaticMessageInfo getStaticMessageInfo(unsigned id) const;
    void getVector(std::vector<StaticMessageInfo>& out) const;

private:
    std::vector<StaticMessageInfo> entries_;
};

// The hierarchical text-output interface.
class TextSink {
public:
    virtual ~TextSink();
    virtual int prepare() = 0;
    virtual int addUInt(int bits, unsigned value, const char* name) = 0;
    virtual int addInt(int bits, int value, const char* name) = 0;
    virtual int addText(int bits, const char* name, const char* valueText) = 0;
    virtual int beginMessage(const char* title) = 0;
    virtual int endMessage() = 0;
    virtual int beginGroup(const char* name, const char* valueText) = 0;
    virtual int endGroup() = 0;
    virtual int beginArray(const char* name, const char* valueText) = 0;
    virtual int endArray() = 0;
    virtual int beginArrayItem(int index, const char* valueText) = 0;
    virtual int endArrayItem(int index) = 0;
    virtual int skipBits(int bits) = 0;
};

// Text formatter: one node per line, indented two spaces per level below the
// node that opened it (the message title is at depth 0). Numbers in decimal;
// "name: value", or "name" alone for a group or array with an empty value
// text; items as "[index]: value" or "[index]". prepare, skipBits and the end
// calls write no line. Unbalanced calls are tolerated.
//
// Lines are written in place at the text's end, into a buffer that the
// formatters of one thread take in turn and keep from text to text (a second
// formatter alive at the same time has a buffer of its own), so that a text
// costs one allocation of its own size when it is taken. A text that outgrows
// kPart goes on in new parts of about that size instead of moving into ever
// larger buffers, so that a large text needs little more than itself, and
// once more when it is put together.
class TextHierFormatData : public TextSink {
public:
    static constexpr std::size_t kFirstCapacity = 1024;
    static constexpr std::size_t kPart = std::size_t{1} << 20;
    static constexpr std::size_t kSlack = 32;

    explicit TextHierFormatData(Direction direction);
    ~TextHierFormatData() override;
    TextHierFormatData(const TextHierFormatData&) = delete;
    TextHierFormatData& operator=(const TextHierFormatData&) = delete;
    std::string getText() const&;
    std::string getText() &&;

    int prepare() override;
    int addUInt(int bits, unsigned value, const char* name) override;
    int addInt(int bits, int value, const char* name) override;
    int addText(int bits, const char* name, const char* valueText) override;
    int beginMessage(const char* title) override;
    int endMessage() override;
    int beginGroup(const char* name, const char* valueText) override;
    int endGroup() override;
    int beginArray(const char* name, const char* valueText) override;
    int endArray() override;
    int beginArrayItem(int index, const char* valueText) override;
    int endArrayItem(int index) override;
    int skipBits(int bits) override;

    struct TextBuffer;

private:
    explicit TextHierFormatData(TextBuffer* threadBuffer);
    // n characters more at the text's end, to be written by the caller, who
    // may write up to kSlack characters beyond them (those are not kept).
    char* room(std::size_t n) {
        if (text_.size() - used_ < n + kSlack) grow(n + kSlack);
        char* out = &text_[used_];
        used_ += n;
        return out;
    }
    // Makes text_ hold at least n characters behind used_.
    void grow(std::size_t n);
    // Room for the indent and length characters more; writes the indent and
    // returns where the rest goes.
    char* indented(std::size_t length);
    // Indent, name, then ": " and the value when there is a value text or
    // `separator` asks for it.
    void line(const char* name, std::size_t nameLength, const char* value, std::size_t valueLength,
              bool separator = false);
    void line(const char* name, const char* value, bool separator = false);
    void numberLine(const char* name, long long value);
    void open();
    void close();

    std::vector<std::string> fullParts_;  // the text before text_, when it outgrew kPart
    std::string own_;                     // text_ when the thread's buffer is taken
    std::string& text_;                   // sized to its capacity
    TextBuffer* borrowed_;                // the thread's buffer when text_ is it
    std::size_t used_ = 0;                // of text_, the rest is room
    unsigned depth_ = 0;
};

}  // namespace Runtime
}  // namespace Zibrel
}  // namespace Morvik
