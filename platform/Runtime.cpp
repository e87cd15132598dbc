#include "platform/Runtime.h"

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

bool BitPos::jumpBits(int nbits) {
    std::int64_t target = static_cast<std::int64_t>(pos_) + nbits;
    if (target < 0 || target > 0xFFFFFFFFll) return false;
    pos_ = static_cast<unsigned>(target);
    return true;
}

BitData::BitData(const Log& log)
    : data_(log.payload().data()), sizeBits_(static_cast<std::uint64_t>(log.payload().size()) * 8) {}
BitData::~BitData() = default;

std::uint64_t BitData::effectiveEnd() const {
    if (limits_.empty() || limits_.back() > sizeBits_) return sizeBits_;
    return limits_.back();
}

bool BitData::fits(const BitPos& pos, unsigned nbits) const {
    return static_cast<std::uint64_t>(pos.getPos()) + nbits <= effectiveEnd();
}

unsigned BitData::peek(unsigned pos, unsigned nbits) const {
    std::uint64_t value = 0;
    for (unsigned i = 0; i < nbits; ++i) {
        unsigned bit = pos + i;
        value = (value << 1) | ((data_[bit / 8] >> (7 - bit % 8)) & 1u);
    }
    return static_cast<unsigned>(value);
}

unsigned BitData::read(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
    if (nbits > 32) nbits = 32;
    unsigned value = 0;
    if (fits(pos, nbits)) {
        value = peek(pos.getPos(), nbits);
    } else {
        err.addError("Read of " + std::to_string(nbits) + " bits at bitpos " +
                     std::to_string(pos.getPos()) + " with " +
                     std::to_string(getNofBitsLeft(pos, err)) + " bits left");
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

unsigned BitData::decodeUnsignedBits(BitPos& pos, unsigned nbits, ErrorInfo& err) const {
    return read(pos, nbits, err);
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

void BitData::pushBitLimit(unsigned absolutePos) const { limits_.push_back(absolutePos); }

unsigned BitData::popBitLimit() const {
    if (limits_.empty()) return static_cast<unsigned>(sizeBits_);
    unsigned limit = limits_.back();
    limits_.pop_back();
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

// The direction is the suite's to show; this stand-in's text leaves it out.
TextHierFormatData::TextHierFormatData(Direction) {}
TextHierFormatData::~TextHierFormatData() = default;

void TextHierFormatData::line(const std::string& name, const char* value) {
    text_.append(2 * depth_, ' ');
    text_ += name;
    if (value && *value) {
        text_ += ": ";
        text_ += value;
    }
    text_ += '\n';
}

void TextHierFormatData::open() { ++depth_; }
void TextHierFormatData::close() {
    if (depth_ > 0) --depth_;
}

static std::string safe(const char* s) { return s ? s : ""; }

int TextHierFormatData::prepare() { return 0; }
int TextHierFormatData::addUInt(int, unsigned value, const char* name) {
    line(safe(name), std::to_string(value).c_str());
    return 0;
}
int TextHierFormatData::addInt(int, int value, const char* name) {
    line(safe(name), std::to_string(value).c_str());
    return 0;
}
int TextHierFormatData::addText(int, const char* name, const char* valueText) {
    // A field always shows its separator, even with an empty value text.
    text_.append(2 * depth_, ' ');
    text_ += safe(name) + ": " + safe(valueText) + '\n';
    return 0;
}
int TextHierFormatData::beginMessage(const char* title) {
    line(safe(title), nullptr);
    open();
    return 0;
}
int TextHierFormatData::endMessage() {
    close();
    return 0;
}
int TextHierFormatData::beginGroup(const char* name, const char* valueText) {
    line(safe(name), valueText);
    open();
    return 0;
}
int TextHierFormatData::endGroup() {
    close();
    return 0;
}
int TextHierFormatData::beginArray(const char* name, const char* valueText) {
    line(safe(name), valueText);
    open();
    return 0;
}
int TextHierFormatData::endArray() {
    close();
    return 0;
}
int TextHierFormatData::beginArrayItem(int index, const char* valueText) {
    line("[" + std::to_string(index) + "]", valueText);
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
