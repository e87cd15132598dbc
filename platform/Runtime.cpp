#include "platform/Runtime.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "base/TextWriter.h"
#include "base/ThreadData.h"

namespace Morvik {
namespace Zibrel {
namespace Runtime {

using Base::copyText;
using Base::decimalDigits;
using Base::TextWriter;
using Base::ThreadData;

Log::Log(unsigned headerKind, unsigned messageId, Direction direction,
         std::vector<std::uint8_t> payload)
    : headerKind_(headerKind), messageId_(messageId), direction_(direction),
      payload_(std::move(payload)) {}
Log::~Log() = default;
Direction Log::getDirection() const { return direction_; }
unsigned Log::getMessageId() const { return messageId_; }
unsigned Log::getHeaderKind() const { return headerKind_; }

ErrorInfo::ErrorInfo(const ErrorInfo& other) { *this = other; }

ErrorInfo& ErrorInfo::operator=(const ErrorInfo& other) {
    if (this == &other) return *this;
    used_ = 0;
    if (capacity_ < other.used_) grow(other.used_);
    std::memcpy(buffer_, other.buffer_, other.used_);
    used_ = other.used_;
    errors_ = other.errors_;
    failures_ = other.failures_;
    return *this;
}

void ErrorInfo::release() { delete[] buffer_; }

void ErrorInfo::add(bool isError, const char* text, std::size_t length) {
    length = std::min<std::size_t>(length, UINT32_MAX);
    // A text taken from this collector's own buffer is copied first: making
    // room may move the buffer.
    const std::less<const char*> before;
    if (!before(text, buffer_) && before(text, buffer_ + capacity_)) {
        const std::string own(text, length);
        add(isError, own.data(), own.size());
        return;
    }
    char* const at = startEntry(isError, length);
    std::memcpy(at, text, length);
    endEntry(at + length);
}

void ErrorInfo::addFailure(std::string_view text) noexcept {
    const std::size_t length = std::min(text.size(), kOwnRoom - kHead);
    if (capacity_ - used_ < kHead + length) {
        try {
            grow(kHead + length);
        } catch (const std::bad_alloc&) {
            dropLastFor(kHead + length);
        }
    }
    char* const at = startEntry(true, length);
    std::memcpy(at, text.data(), length);
    endEntry(at + length);
    ++failures_;
}

// The buffer holds at least the own room, so n (at most that) fits once
// enough entries are gone.
void ErrorInfo::dropLastFor(std::size_t n) {
    std::size_t kept = 0;
    unsigned errors = 0;
    for (const Entry& entry : entries()) {
        const std::size_t end = kept + kHead + entry.text.size();
        if (capacity_ - end < n) break;
        kept = end;
        errors += entry.isError ? 1u : 0u;
    }
    used_ = kept;
    errors_ = errors;
}

void ErrorInfo::grow(std::size_t n) {
    const std::size_t capacity = std::max(2 * capacity_, 2 * (used_ + n));
    char* const buffer = new char[capacity];
    std::memcpy(buffer, buffer_, used_);
    if (buffer_ != ownRoom_) release();
    buffer_ = buffer;
    capacity_ = capacity;
}

std::size_t ErrorInfo::Entries::Iterator::length() const {
    std::size_t length = 0;
    for (unsigned i = 4; i > 0; --i) length = (length << 8) | static_cast<unsigned char>(at_[i]);
    return length;
}

ErrorInfo::Entry ErrorInfo::Entries::Iterator::operator*() const {
    return Entry{*at_ == 'E', std::string_view(at_ + kHead, length())};
}

ErrorInfo::Entries::Iterator& ErrorInfo::Entries::Iterator::operator++() {
    at_ += kHead + length();
    return *this;
}

BitData::Words::Words(const std::uint8_t* data, std::size_t size) : at(data) {
    if (size >= sizeof copy.octets) return;
    std::copy(data, data + size, copy.octets);
    at = copy.octets;
}

BitData::BitData(const Log& log)
    : words_(log.payload().data(), log.payload().size()),
      sizeBits_(static_cast<std::uint64_t>(log.payload().size()) * 8), end_(sizeBits_) {
    const std::size_t size = log.payload().size();
    if (size >= sizeof words_.copy.octets) lastWordOctet_ = size - sizeof words_.copy.octets;
}
BitData::~BitData() = default;

unsigned BitData::readOther(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
    if (nbits > 32) nbits = 32;
    unsigned value = 0;
    if (!fits(pos.getPos(), nbits)) {
        // Written into the collector in place: a short record flags many of
        // these. The bits asked and the fewer bits left have two digits at
        // most, the position ten; the room has a number's more, so that the
        // writer moves each number in whole.
        constexpr std::size_t kRoom = 8 + 2 + 16 + 10 + 6 + 2 + 10 + TextWriter::kNumberRoom;
        err.addInPlace(true, kRoom, [&](char* at) {
            TextWriter out(at, kRoom);
            out.text("Read of ").decimal(nbits).text(" bits at bitpos ").decimal(pos.getPos());
            return out.text(" with ").decimal(getNofBitsLeft(pos, err)).text(" bits left").end();
        });
    } else if (nbits > 0) {
        value = peek(pos.getPos(), nbits);
    }
    pos.jumpBits(static_cast<int>(nbits));
    return value;
}

static int signExtend(unsigned value, unsigned nbits) {
    if (nbits == 0 || nbits >= 32) return static_cast<int>(value);
    unsigned sign = 1u << (nbits - 1);
    return static_cast<int>((value ^ sign) - sign);
}

// The first nbits / 8 octets of value, from its least significant up, in the
// opposite order.
static unsigned swapOctets(unsigned value, unsigned nbits) {
    if (nbits > 0 && nbits <= 32 && nbits % 8 == 0) {
        const unsigned swapped = ((value & 0xFFu) << 24) | ((value & 0xFF00u) << 8) | ((value >> 8) & 0xFF00u) |
                                 (value >> 24);
        return swapped >> (32 - nbits);
    }
    unsigned out = 0;
    // A value holds four octets at most.
    for (unsigned i = 0; i < nbits / 8 && i < 4; ++i) out = (out << 8) | ((value >> (8 * i)) & 0xFFu);
    return out;
}

int BitData::decodeSignedBits(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
    return signExtend(read(pos, nbits, err), nbits);
}

unsigned BitData::decodeUnsignedBitsLittleEndian(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
    unsigned value = read(pos, nbits, err);
    return nbits % 8 == 0 ? swapOctets(value, nbits) : value;
}

int BitData::decodeSignedBitsLittleEndian(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
    return signExtend(decodeUnsignedBitsLittleEndian(pos, nbits, err), nbits);
}

bool BitData::tryBits(BitPos& pos, unsigned nbits, unsigned value, ErrorInfo&) const {
    if (nbits > 32 || !fits(pos.getPos(), nbits)) return false;
    if ((nbits > 0 ? peek(pos.getPos(), nbits) : 0) != value) return false;
    pos.jumpBits(static_cast<int>(nbits));
    return true;
}

void BitData::pushBitLimit(unsigned absolutePos) const {
    if (limitCount_ < kNearLimits)
        nearLimits_[limitCount_] = absolutePos;
    else
        farLimits_.push_back(absolutePos);
    ++limitCount_;
    end_ = std::min<std::uint64_t>(absolutePos, sizeBits_);
}

unsigned BitData::popBitLimit() const {
    if (limitCount_ == 0) return static_cast<unsigned>(sizeBits_);
    unsigned limit = innermostLimit();
    if (limitCount_ > kNearLimits) farLimits_.pop_back();
    --limitCount_;
    end_ = limitCount_ > 0 ? std::min<std::uint64_t>(innermostLimit(), sizeBits_) : sizeBits_;
    return limit;
}

MessageHeader::~MessageHeader() = default;
bool MessageHeader::getIeInt(long, int&) { return false; }
bool MessageHeader::getIeUInt(long, unsigned&) { return false; }

MessageHeaderDecodeText::~MessageHeaderDecodeText() = default;
bool MessageHeaderDecodeText::getIeInt(long id, int& value) { return MessageHeader::getIeInt(id, value); }
bool MessageHeaderDecodeText::getIeUInt(long id, unsigned& value) { return MessageHeader::getIeUInt(id, value); }

MessageDecodeText::~MessageDecodeText() = default;

unsigned MessageDecodeText::getIeUIntValue(long id, unsigned defaultValue) {
    unsigned value = defaultValue;
    if (header_ && header_->getIeUInt(id, value)) return value;
    return defaultValue;
}

MessageHeaderDecodeTextFactory::~MessageHeaderDecodeTextFactory() = default;

StaticMessageInfo::StaticMessageInfo(unsigned id, const std::string& name, const std::string& category)
    : id_(id), name_(name), category_(category) {}
StaticMessageInfo::StaticMessageInfo(unsigned id, const std::string& name, const std::string& category,
                                     const std::string& subcategory)
    : id_(id), name_(name), category_(category), subcategory_(subcategory), hasSubcategory_(true) {}
StaticMessageInfo::~StaticMessageInfo() = default;

StaticMessageInfoManager::StaticMessageInfoManager() = default;
StaticMessageInfoManager::~StaticMessageInfoManager() = default;

void StaticMessageInfoManager::addStaticMessageInfo(const StaticMessageInfo& info) {
    entries_.push_back(info);
}

StaticMessageInfo StaticMessageInfoManager::getStaticMessageInfo(unsigned id) const {
    const StaticMessageInfo* unknown = nullptr;
    for (const StaticMessageInfo& e : entries_) {
        if (e.getId() == id) return e;
        if (e.getId() == 0 && !unknown) unknown = &e;
    }
    if (unknown) return *unknown;
    return StaticMessageInfo(id, "", "");
}

void StaticMessageInfoManager::getVector(std::vector<StaticMessageInfo>& out) const {
    out.insert(out.end(), entries_.begin(), entries_.end());
}

TextSink::~TextSink() = default;

// The thread's text buffer, and whether a formatter has it.
struct TextHierFormatData::TextBuffer {
    std::string text;
    bool taken = false;
};

// The direction is the suite's to show; this stand-in's text leaves it out.
TextHierFormatData::TextHierFormatData(Direction) : TextHierFormatData(ThreadData<TextBuffer>::get()) {}

// Without the thread's buffer (taken, or no memory for it) the text is its own.
TextHierFormatData::TextHierFormatData(TextBuffer* threadBuffer)
    : text_(threadBuffer && !threadBuffer->taken ? threadBuffer->text : own_),
      borrowed_(threadBuffer && !threadBuffer->taken ? threadBuffer : nullptr) {
    if (borrowed_) borrowed_->taken = true;
}

// The thread's buffer is kept for the next text, unless a line longer than a
// part made it larger.
TextHierFormatData::~TextHierFormatData() {
    if (!borrowed_) return;
    if (text_.capacity() > kPart) std::string().swap(text_);
    borrowed_->taken = false;
}

std::string TextHierFormatData::getText() const& {
    std::string text;
    for (const std::string& part : fullParts_) text += part;
    return text.append(text_, 0, used_);
}

std::string TextHierFormatData::getText() && {
    if (fullParts_.empty()) {
        std::string text(text_.data(), used_);
        used_ = 0;
        return text;
    }
    std::size_t size = used_;
    for (const std::string& part : fullParts_) size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string& part : fullParts_) {
        text += part;
        std::string().swap(part);
    }
    text.append(text_, 0, used_);
    used_ = 0;
    return text;
}

// text_ is sized to its capacity, so that a line is copied in without a size
// check per piece; the thread's buffer is filled once and then reused as it
// is. A full part is copied out at its own size and the buffer starts over.
void TextHierFormatData::grow(std::size_t n) {
    if (used_ + n > text_.capacity()) {
        if (text_.capacity() >= kPart) {
            fullParts_.emplace_back(text_.data(), used_);
            used_ = 0;
            if (n > text_.capacity()) text_.reserve(n);
        } else {
            text_.reserve(std::max({kFirstCapacity, std::min(2 * text_.capacity(), kPart), used_ + n}));
        }
    }
    text_.resize(text_.capacity());
}

// The formatter's calls each write one line; its writing is put in line in
// each of them.
#if defined(__GNUC__)
#define MORVIK_INLINE_LINE inline __attribute__((always_inline))
#else
#define MORVIK_INLINE_LINE inline
#endif

// Room for the indent and `length` characters more; writes the indent and
// returns where the rest goes. The indent is written in moves of kSlack
// spaces: the last may run into the rest's place or the room's slack.
MORVIK_INLINE_LINE char* TextHierFormatData::indented(std::size_t length) {
    const std::size_t indent = 2 * std::size_t{depth_};
    char* out = room(indent + length);
    static const char spaces[kSlack] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    std::memcpy(out, spaces, kSlack);
    for (std::size_t i = kSlack; i < indent; i += kSlack) std::memcpy(out + i, spaces, kSlack);
    return out + indent;
}

namespace {

// ": " when `separator` asks for it; returns where the value goes. The two
// characters are written either way, into the value's place or the slack.
inline char* separated(char* out, bool separator) {
    std::memcpy(out, ": ", 2);
    return out + (separator ? 2 : 0);
}

}  // namespace

MORVIK_INLINE_LINE void TextHierFormatData::line(const char* name, std::size_t nameLength, const char* value,
                                                 std::size_t valueLength, bool separator) {
    separator = separator || valueLength > 0;
    char* out = indented(nameLength + (separator ? 2 : 0) + valueLength + 1);
    copyText(out, name, nameLength);
    out = separated(out + nameLength, separator);
    copyText(out, value, valueLength);
    out[valueLength] = '\n';
}

MORVIK_INLINE_LINE void TextHierFormatData::line(const char* name, const char* value, bool separator) {
    line(name ? name : "", name ? std::strlen(name) : 0, value, value ? std::strlen(value) : 0, separator);
}

// The digits and the line's end are put together first, backwards, then
// moved in at the room's full slack.
MORVIK_INLINE_LINE void TextHierFormatData::numberLine(const char* name, long long value) {
    char tail[24 + kSlack];
    char* const end = tail + 24;
    *end = '\n';
    const char* const start = decimalDigits(value, end);
    const std::size_t nameLength = name ? std::strlen(name) : 0;
    const std::size_t tailLength = static_cast<std::size_t>(end + 1 - start);
    char* out = indented(nameLength + 2 + tailLength);
    copyText(out, name, nameLength);
    out = separated(out + nameLength, true);
    std::memcpy(out, start, kSlack);
}

void TextHierFormatData::open() { ++depth_; }
void TextHierFormatData::close() {
    if (depth_ > 0) --depth_;
}

int TextHierFormatData::prepare() { return 0; }
int TextHierFormatData::addUInt(int, unsigned value, const char* name) {
    numberLine(name, value);
    return 0;
}
int TextHierFormatData::addInt(int, int value, const char* name) {
    numberLine(name, value);
    return 0;
}
int TextHierFormatData::addText(int, const char* name, const char* valueText) {
    // A field always shows its separator, even with an empty value text.
    line(name, valueText, true);
    return 0;
}
int TextHierFormatData::beginMessage(const char* title) {
    line(title, nullptr);
    open();
    return 0;
}
int TextHierFormatData::endMessage() {
    close();
    return 0;
}
int TextHierFormatData::beginGroup(const char* name, const char* valueText) {
    line(name, valueText);
    open();
    return 0;
}
int TextHierFormatData::endGroup() {
    close();
    return 0;
}
int TextHierFormatData::beginArray(const char* name, const char* valueText) {
    line(name, valueText);
    open();
    return 0;
}
int TextHierFormatData::endArray() {
    close();
    return 0;
}
int TextHierFormatData::beginArrayItem(int index, const char* valueText) {
    // "[index]" put together first, backwards, and moved in whole.
    char item[32];
    char* const end = item + 13;
    *end = ']';
    char* const start = decimalDigits(index, end) - 1;
    *start = '[';
    const std::size_t itemLength = static_cast<std::size_t>(end + 1 - start);
    const std::size_t valueLength = valueText ? std::strlen(valueText) : 0;
    const bool separator = valueLength > 0;
    char* out = indented(itemLength + (separator ? 2 : 0) + valueLength + 1);
    std::memcpy(out, start, 16);
    out = separated(out + itemLength, separator);
    copyText(out, valueText, valueLength);
    out[valueLength] = '\n';
    open();
    return 0;
}
int TextHierFormatData::endArrayItem(int) {
    close();
    return 0;
}
int TextHierFormatData::skipBits(int) { return 0; }

}  // namespace Runtime
}  // namespace Zibrel
}  // namespace Morvik
