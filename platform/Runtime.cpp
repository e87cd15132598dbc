#include "platform/Runtime.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace Morvik {
namespace Zibrel {
namespace Runtime {

Log::Log(unsigned headerKind, unsigned messageId, Direction direction,
         std::vector<std::uint8_t> payload)
    : headerKind_(headerKind), messageId_(messageId), direction_(direction),
      payload_(std::move(payload)) {}
Log::~Log() = default;
Direction Log::getDirection() const { return direction_; }
unsigned Log::getMessageId() const { return messageId_; }
unsigned Log::getHeaderKind() const { return headerKind_; }

void ErrorInfo::add(bool isError, const char* text, std::size_t length) {
    const std::uint32_t stored = static_cast<std::uint32_t>(std::min<std::size_t>(length, UINT32_MAX));
    char head[5] = {isError ? 'E' : 'W'};
    std::memcpy(head + 1, &stored, sizeof stored);
    const std::size_t entrySize = sizeof head + stored;
    if (spilled_.empty() && kOwnRoom - ownUsed_ >= entrySize) {
        std::memcpy(ownRoom_ + ownUsed_, head, sizeof head);
        std::memcpy(ownRoom_ + ownUsed_ + sizeof head, text, stored);
        ownUsed_ += entrySize;
    } else {
        if (spilled_.empty()) {
            spilled_.reserve(2 * (ownUsed_ + entrySize));
            spilled_.assign(ownRoom_, ownUsed_);
        }
        spilled_.append(head, sizeof head).append(text, stored);
    }
    if (isError) ++errors_;
}

std::size_t ErrorInfo::Entries::Iterator::length() const {
    std::uint32_t stored;
    std::memcpy(&stored, at_ + 1, sizeof stored);
    return stored;
}

ErrorInfo::Entry ErrorInfo::Entries::Iterator::operator*() const {
    return Entry{*at_ == 'E', std::string_view(at_ + 5, length())};
}

ErrorInfo::Entries::Iterator& ErrorInfo::Entries::Iterator::operator++() {
    at_ += 5 + length();
    return *this;
}

bool BitPos::jumpBits(int nbits) {
    std::int64_t target = static_cast<std::int64_t>(pos_) + nbits;
    if (target < 0 || target > 0xFFFFFFFFll) return false;
    pos_ = static_cast<unsigned>(target);
    return true;
}

BitData::BitData(const Log& log)
    : data_(log.payload().data()), sizeBits_(static_cast<std::uint64_t>(log.payload().size()) * 8) {}
BitData::~BitData() = default;

// Copies a literal's characters to p; returns their end.
template <std::size_t N>
static char* appendText(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

unsigned BitData::readOther(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
    if (nbits > 32) nbits = 32;
    unsigned value = 0;
    if (fits(pos, nbits)) {
        value = peek(pos.getPos(), nbits);
    } else {
        // Written into one buffer: a short record flags many of these.
        char text[80];
        char* const end = text + sizeof text;
        char* p = appendText(text, "Read of ");
        p = appendText(std::to_chars(p, end, nbits).ptr, " bits at bitpos ");
        p = appendText(std::to_chars(p, end, pos.getPos()).ptr, " with ");
        p = appendText(std::to_chars(p, end, getNofBitsLeft(pos, err)).ptr, " bits left");
        err.add(true, text, static_cast<std::size_t>(p - text));
    }
    pos.jumpBits(static_cast<int>(nbits));
    return value;
}

static int signExtend(unsigned value, unsigned nbits) {
    if (nbits == 0 || nbits >= 32) return static_cast<int>(value);
    unsigned sign = 1u << (nbits - 1);
    return static_cast<int>((value ^ sign) - sign);
}

static unsigned swapOctets(unsigned value, unsigned nbits) {
    unsigned out = 0;
    for (unsigned i = 0; i < nbits / 8; ++i) out = (out << 8) | ((value >> (8 * i)) & 0xFFu);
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
    if (nbits > 32 || !fits(pos, nbits)) return false;
    if (peek(pos.getPos(), nbits) != value) return false;
    pos.jumpBits(static_cast<int>(nbits));
    return true;
}

unsigned BitData::getNofBitsLeft(const BitPos& pos, const ErrorInfo&) const {
    std::uint64_t end = effectiveEnd();
    return end > pos.getPos() ? static_cast<unsigned>(end - pos.getPos()) : 0;
}

void BitData::pushBitLimit(unsigned absolutePos) const {
    if (limitCount_ < kNearLimits)
        nearLimits_[limitCount_] = absolutePos;
    else
        farLimits_.push_back(absolutePos);
    ++limitCount_;
}

unsigned BitData::popBitLimit() const {
    if (limitCount_ == 0) return static_cast<unsigned>(sizeBits_);
    unsigned limit = innermostLimit();
    if (limitCount_ > kNearLimits) farLimits_.pop_back();
    --limitCount_;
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

namespace {

TextHierFormatData::TextBuffer& threadTextBuffer() {
    static thread_local TextHierFormatData::TextBuffer buffer;
    return buffer;
}

}  // namespace

// The direction is the suite's to show; this stand-in's text leaves it out.
TextHierFormatData::TextHierFormatData(Direction) : TextHierFormatData(threadTextBuffer()) {}

TextHierFormatData::TextHierFormatData(TextBuffer& threadBuffer)
    : text_(threadBuffer.taken ? own_ : threadBuffer.text), borrowed_(threadBuffer.taken ? nullptr : &threadBuffer) {
    threadBuffer.taken = true;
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

namespace {

// Copies n characters; short ones, as most names and values are, by two
// overlapping moves of fixed size instead of a call.
inline void copyText(char* dst, const char* src, std::size_t n) {
    if (n > 16) {
        std::memcpy(dst, src, n);
    } else if (n >= 8) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else if (n > 0) {
        // 1 to 3 characters: the first, the middle and the last.
        dst[0] = src[0];
        dst[n / 2] = src[n / 2];
        dst[n - 1] = src[n - 1];
    }
}

}  // namespace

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

// The digits and the line's end are put together first, then moved in at
// the room's full slack.
MORVIK_INLINE_LINE void TextHierFormatData::numberLine(const char* name, long long value) {
    char tail[kSlack];
    char* end = std::to_chars(tail, tail + sizeof tail - 1, value).ptr;
    *end++ = '\n';
    const std::size_t nameLength = name ? std::strlen(name) : 0;
    const std::size_t tailLength = static_cast<std::size_t>(end - tail);
    char* out = indented(nameLength + 2 + tailLength);
    copyText(out, name, nameLength);
    out = separated(out + nameLength, true);
    std::memcpy(out, tail, sizeof tail);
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
    // "[index]" put together first and moved in whole.
    char item[16] = {'['};
    char* end = std::to_chars(item + 1, item + sizeof item - 1, index).ptr;
    *end++ = ']';
    const std::size_t itemLength = static_cast<std::size_t>(end - item);
    const std::size_t valueLength = valueText ? std::strlen(valueText) : 0;
    const bool separator = valueLength > 0;
    char* out = indented(itemLength + (separator ? 2 : 0) + valueLength + 1);
    std::memcpy(out, item, sizeof item);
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
