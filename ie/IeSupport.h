// The hand-written helpers that the trace headers, information elements and
// messages are written with: reads in either octet order and checked reads,
// bit-limit guards, repeated members and their loops, heap members, presence
// flags, field rows, and the text writers for value texts,
// enumerations, special values, groups and arrays.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "decode/DecodeData.h"
#include "decode/Recycled.h"
#include "ie/FormatText.h"
#include "valuenames/ValueNames.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

using Runtime::DecodeData;
using Runtime::DecodeTextData;
using Runtime::LogDecoderState;
using Runtime::MessageDecodeText;
using Runtime::MessageHeaderDecodeText;

using ValueNameFn = const char* (*)(std::uint32_t);

#if defined(__GNUC__)
#define MORVIK_PRINTF(fmtIndex, argIndex) __attribute__((format(printf, fmtIndex, argIndex)))
#else
#define MORVIK_PRINTF(fmtIndex, argIndex)
#endif

// ---------------------------------------------------------------- reading

// The octet order of a field of several octets.
enum class OctetOrder { bigEndian, littleEndian };

inline unsigned readUnsigned(DecodeData& d, unsigned bits, OctetOrder order) {
    return order == OctetOrder::littleEndian ? d.decodeUnsignedBitsLittleEndian(bits) : d.decodeUnsignedBits(bits);
}
inline int readSigned(DecodeData& d, unsigned bits, OctetOrder order) {
    return order == OctetOrder::littleEndian ? d.decodeSignedBitsLittleEndian(bits) : d.decodeSignedBits(bits);
}

// Reads an unsigned field and reports a range fault when it lies outside
// [min, max]; the value is kept as read.
inline unsigned readChecked(DecodeData& d, unsigned bits, const char* field, unsigned min, unsigned max,
                            OctetOrder order = OctetOrder::bigEndian) {
    unsigned value = readUnsigned(d, bits, order);
    if (value < min || value > max)
        d.reportRangeFault(field, value, static_cast<int>(min), static_cast<int>(max), d.getPos() - bits,
                           d.getPos());
    return value;
}

// Signed counterpart of readChecked.
inline int readSignedChecked(DecodeData& d, unsigned bits, const char* field, int min, int max) {
    int value = d.decodeSignedBits(bits);
    if (value < min || value > max) d.reportSignedRangeFault(field, value, min, max, d.getPos() - bits, d.getPos());
    return value;
}

// The bits of a length given in octets, for a bit limit. The product is
// taken in 64 bits and kept at the largest unsigned value, so a large length
// never wraps to a small limit; the limit cuts it to the bits left anyway.
inline unsigned octetBits(std::uint32_t octets) {
    const std::uint64_t bits = static_cast<std::uint64_t>(octets) * 8u;
    return bits > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned>(bits);
}

// A count less the `taken` units that come before what it counts; a count
// smaller than that bounds nothing and gives the largest unsigned value.
inline unsigned countLess(unsigned count, unsigned taken) { return count >= taken ? count - taken : 0xFFFFFFFFu; }

// Bounds the reads of one member to nbits; the limit is always removed, and
// the position then moves to it.
class IeLimit {
public:
    IeLimit(DecodeData& d, unsigned nbits) : d_(d) { d_.pushIeLimit(nbits); }
    ~IeLimit() { d_.popIeLimit(); }
    IeLimit(const IeLimit&) = delete;
    IeLimit& operator=(const IeLimit&) = delete;

private:
    DecodeData& d_;
};

// ------------------------------------------------------- repeated members

// A repeated member with a fixed capacity. Storage grows with the elements
// actually decoded, never past the capacity; size() is the decoded count.
template <class T, std::size_t Capacity>
class Repeated {
public:
    static constexpr std::size_t capacity = Capacity;

    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }
    std::uint32_t count() const { return static_cast<std::uint32_t>(items_.size()); }
    bool full() const { return items_.size() >= Capacity; }
    void reserve(std::size_t n) { items_.reserve(n < Capacity ? n : Capacity); }
    T& append() {
        items_.emplace_back();
        return items_.back();
    }
    // Appends n value-initialised elements, cut to the room left; returns
    // how many it appended.
    std::size_t appendUpTo(std::size_t n) {
        const std::size_t room = Capacity - items_.size();
        if (n > room) n = room;
        items_.resize(items_.size() + n);
        return n;
    }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& operator[](std::size_t i) { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T, RecycledAllocator<T>> items_;
};

// The stops of an element loop besides an error and the capacity.
struct LoopStops {
    bool counted = false;
    std::uint32_t declared = 0;  // stop when this many were decoded
    unsigned minBitsLeft = 0;    // stop when fewer bits than this are left
};

inline LoopStops counted(std::uint32_t declared) {
    LoopStops s;
    s.counted = true;
    s.declared = declared;
    return s;
}
inline LoopStops untilEnd(unsigned elementBits) {
    LoopStops s;
    s.minBitsLeft = elementBits;
    return s;
}
inline LoopStops fixedNumber() { return LoopStops(); }

// How many elements a loop may decode: no more than declared, nor than fit
// in what is left of the record at elementBits each, and one more (the read
// that meets the end still counts). Elements may be smaller: this only sizes
// the storage at the start.
inline std::size_t elementsToExpect(DecodeData& d, LoopStops stops, unsigned elementBits) {
    const unsigned bits = stops.minBitsLeft > elementBits ? stops.minBitsLeft : elementBits;
    const std::size_t fitting = d.getNofBitsLeft() / (bits ? bits : 1) + 1;
    return stops.counted && stops.declared < fitting ? stops.declared : fitting;
}

// The element loop: clears the member, then decodes elements while no error
// is flagged, the capacity is not reached and the stops allow.
// decodeOne(T& element) reads one element of elementBits or more (as far as
// is known).
template <class T, std::size_t Capacity, class DecodeOne>
void decodeRepeated(DecodeData& d, Repeated<T, Capacity>& r, LoopStops stops, DecodeOne decodeOne,
                    unsigned elementBits = 8) {
    r.clear();
    r.reserve(elementsToExpect(d, stops, elementBits));
    while (!d.isError() && !r.full()) {
        if (stops.counted && r.count() >= stops.declared) break;
        if (stops.minBitsLeft && d.getNofBitsLeft() < stops.minBitsLeft) break;
        decodeOne(r.append());
    }
}

// What the element loop of `bits`-bit values does when no error is flagged
// at its start: `fitting` reads that fit, then, when `meetsEnd`, one read
// that does not (it flags an error, which stops the loop). The count is that
// of the loop's stops: the capacity, the declared count, and minBitsLeft
// before each read.
struct ValueReads {
    std::size_t fitting;
    bool meetsEnd;
};

inline ValueReads valueReads(DecodeData& d, std::size_t capacity, LoopStops stops, unsigned bits) {
    const unsigned left = d.getNofBitsLeft();
    std::size_t loops = capacity;
    if (stops.counted && stops.declared < loops) loops = stops.declared;
    if (stops.minBitsLeft) {
        const std::size_t allowed = left < stops.minBitsLeft ? 0 : (left - stops.minBitsLeft) / bits + 1;
        if (allowed < loops) loops = allowed;
    }
    const std::size_t fitting = left / bits;
    return loops <= fitting ? ValueReads{loops, false} : ValueReads{fitting, true};
}

// Plain unsigned values of `bits` bits each (octets, flags, codes): the
// element loop of decodeRepeated, with the reads that fit made in one run.
template <class T, std::size_t Capacity>
void decodeValues(DecodeData& d, Repeated<T, Capacity>& r, LoopStops stops, unsigned bits) {
    if (bits == 0 || bits > 32) {
        decodeRepeated(d, r, stops, [&d, bits](T& e) { e = static_cast<T>(d.decodeUnsignedBits(bits)); }, bits);
        return;
    }
    r.clear();
    if (d.isError()) return;
    const ValueReads reads = valueReads(d, Capacity, stops, bits);
    const std::size_t n = r.appendUpTo(reads.fitting);
    std::size_t i = 0;
    if (bits == 8)  // four octets a read
        for (; i + 4 <= n; i += 4) {
            const unsigned word = d.decodeUnsignedBits(32);
            r[i] = static_cast<T>(word >> 24);
            r[i + 1] = static_cast<T>((word >> 16) & 0xFFu);
            r[i + 2] = static_cast<T>((word >> 8) & 0xFFu);
            r[i + 3] = static_cast<T>(word & 0xFFu);
        }
    for (; i < n; ++i) r[i] = static_cast<T>(d.decodeUnsignedBits(bits));
    if (reads.meetsEnd) r.append() = static_cast<T>(d.decodeUnsignedBits(bits));
}

// The fewest bits an element of T takes in a record: the type's kMinBits
// where it states one, else an octet. It sizes a list's storage before its
// elements are read, so a type whose elements are larger states it when its
// lists can be long.
template <class T, class = void>
struct MinimumBits : std::integral_constant<unsigned, 8> {};
template <class T>
struct MinimumBits<T, std::void_t<decltype(T::kMinBits)>> : std::integral_constant<unsigned, T::kMinBits> {};

// Decodes each element with its own decode(d).
template <class T, std::size_t Capacity>
void decodeRepeated(DecodeData& d, Repeated<T, Capacity>& r, LoopStops stops) {
    decodeRepeated(d, r, stops, [&d](T& e) { e.decode(d); }, MinimumBits<T>::value);
}

// ----------------------------------------------------------- heap members

// A member held on the heap: deletes what an earlier decode left, then
// creates and decodes afresh.
template <class Part>
void decodeFresh(DecodeData& d, std::unique_ptr<Part>& part) {
    part.reset();
    part = std::make_unique<Part>();
    part->decode(d);
}

// --------------------------------------------------------- alternatives

// The presence flags of a type's optional members and alternatives, one octet
// each (the one way to write them): cleared before anything is read, then
// the flag of each member or branch read set to 1; a branch is shown when its
// flag is 1. Alternatives chosen by an index use it directly; an index past
// the last chooses none.
template <std::size_t N>
class ChoiceFlags {
public:
    void clear() {
        for (std::uint8_t& flag : flags_) flag = 0;
    }
    // Sets the flag of `index`; false when there is none.
    bool choose(unsigned index) {
        if (index >= N) return false;
        flags_[index] = 1;
        return true;
    }
    bool has(unsigned index) const { return index < N && flags_[index] == 1; }

private:
    std::uint8_t flags_[N] = {};
};

// ------------------------------------------------------------ value texts

// A 256-octet buffer, empty at first, with truncating formatted output.
class ValueText {
public:
    ValueText() { buf_[0] = 0; }
    const char* format(const char* fmt, ...) MORVIK_PRINTF(2, 3) {
        va_list args;
        va_start(args, fmt);
        formatText(buf_, sizeof buf_, fmt, args);
        va_end(args);
        return buf_;
    }
    char* data() { return buf_; }
    const char* c_str() const { return buf_; }
    // Writes the text piece by piece; what does not fit is cut.
    TextWriter writer() { return TextWriter(buf_, sizeof buf_); }
    static constexpr int size = 256;

private:
    char buf_[256];
};

// valueText of the scalar types: formats into the caller's buffer with
// truncation; a buffer of no size is left alone.
inline const char* formatInto(char* buf, int size, const char* fmt, ...) MORVIK_PRINTF(3, 4);
inline const char* formatInto(char* buf, int size, const char* fmt, ...) {
    if (buf && size > 0) {
        va_list args;
        va_start(args, fmt);
        formatText(buf, static_cast<std::size_t>(size), fmt, args);
        va_end(args);
    }
    return buf;
}

// Texts built from pieces (previews, octet lists, digit strings): a piece is
// appended only when the text stays below 255 characters with it; one that
// does not fit is dropped whole. True when it was taken.
inline bool pieceFits(std::size_t used, std::size_t add) {
    return used + add < static_cast<std::size_t>(ValueText::size - 1);
}
inline bool appendPiece(ValueText& text, const char* piece) {
    std::size_t used = std::strlen(text.c_str());
    std::size_t add = std::strlen(piece);
    if (!pieceFits(used, add)) return false;
    std::memcpy(text.data() + used, piece, add + 1);
    return true;
}

// "(%d) %s": the raw value (as a signed int) and its name from the table.
inline const char* enumText(ValueText& buf, std::uint32_t value, ValueNameFn table) {
    formatEnumText(buf.data(), ValueText::size, static_cast<int>(value), table(value));
    return buf.c_str();
}

// An enumerated field: addText(bits, label, "(%d) %s").
inline int showEnum(DecodeTextData& t, int bits, const char* label, std::uint32_t value, ValueNameFn table) {
    ValueText buf;
    return t.addText(bits, label, enumText(buf, value, table));
}

// A field shown by a formatted value text.
inline int showFormat(DecodeTextData& t, int bits, const char* label, const char* fmt, ...) MORVIK_PRINTF(4, 5);
inline int showFormat(DecodeTextData& t, int bits, const char* label, const char* fmt, ...) {
    ValueText buf;
    va_list args;
    va_start(args, fmt);
    formatText(buf.data(), ValueText::size, fmt, args);
    va_end(args);
    return t.addText(bits, label, buf.c_str());
}

// A raw value with a text of its own; the format may show the value ("%d").
struct SpecialValue {
    int value;
    const char* format;
};

// The value text of a field with special raw values: the format of the
// matching special, else normalFormat, each given the value as an int.
template <std::size_t N>
const char* specialValueText(ValueText& buf, int value, const SpecialValue (&specials)[N], const char* normalFormat) {
    const char* format = normalFormat;
    for (const SpecialValue& special : specials)
        if (special.value == value) format = special.format;
    return formatInto(buf.data(), ValueText::size, format, value);
}

template <std::size_t N>
int showSpecialValues(DecodeTextData& t, int bits, const char* label, int value, const SpecialValue (&specials)[N],
                      const char* normalFormat) {
    ValueText buf;
    return t.addText(bits, label, specialValueText(buf, value, specials, normalFormat));
}

// A field with one special raw value: specialFormat for it, else
// normalFormat, each given the value as an int.
inline int showSpecial(DecodeTextData& t, int bits, const char* label, std::uint32_t value, std::uint32_t special,
                       const char* specialFormat, const char* normalFormat) {
    const SpecialValue specials[] = {{static_cast<int>(special), specialFormat}};
    return showSpecialValues(t, bits, label, static_cast<int>(value), specials, normalFormat);
}

// ------------------------------------------------------------- field rows

// One row of a layout: an unsigned field of `bits`, big-endian unless the row
// says little-endian; shown with addUInt, or with addText "(%d) %s" when the
// row names a value-name table.
struct FieldRow {
    constexpr FieldRow(const char* label_, unsigned bits_, ValueNameFn table_ = nullptr)
        : label(label_), bits(bits_), table(table_) {}
    constexpr FieldRow(const char* label_, unsigned bits_, OctetOrder order_)
        : label(label_), bits(bits_), order(order_) {}

    const char* label;
    unsigned bits;
    ValueNameFn table = nullptr;
    OctetOrder order = OctetOrder::bigEndian;
};

inline unsigned readField(DecodeData& d, const FieldRow& row) { return readUnsigned(d, row.bits, row.order); }

inline int showField(DecodeTextData& t, const FieldRow& row, unsigned value) {
    int bits = static_cast<int>(row.bits);
    if (row.table) return showEnum(t, bits, row.label, value, row.table);
    return t.addUInt(bits, value, row.label);
}

// The rows in order, as a member or an element.
template <const FieldRow&... Rows>
class FieldRows {
public:
    static constexpr unsigned kMinBits = (0 + ... + Rows.bits);
    void decode(DecodeData& d) {
        std::size_t i = 0;
        for (const FieldRow* row : kRows) values[i++] = readField(d, *row);
    }
    int decodeText(DecodeTextData& t) const {
        int answer = 0;
        std::size_t i = 0;
        for (const FieldRow* row : kRows) answer = showField(t, *row, values[i++]);
        return answer;
    }

private:
    static constexpr const FieldRow* kRows[] = {&Rows...};
    unsigned values[sizeof...(Rows)] = {};
};

// ------------------------------------------------------- members in text

// A scalar IE type says so by deriving from ScalarIe, and has
//   const char* valueText(char* buf, int size) const
// found by its name alone: a scalar whose valueText is misspelt or of another
// signature fails to compile instead of being passed over, and so does a
// valueText in a type that does not derive from ScalarIe.
struct ScalarIe {};
template <class T, class = void>
struct IsScalarIe : std::false_type {
    static_assert(!std::is_base_of<ScalarIe, T>::value, "a ScalarIe has a member named valueText");
};
template <class T>
struct IsScalarIe<T, std::void_t<decltype(&T::valueText)>> : std::true_type {
    static_assert(std::is_same<decltype(&T::valueText), const char* (T::*)(char*, int) const>::value,
                  "a scalar IE's valueText is const char* valueText(char* buf, int size) const");
    static_assert(std::is_base_of<ScalarIe, T>::value, "a type with valueText derives from ScalarIe");
};

// An IE member inside a group: a scalar shows its value text as the group's
// value, any other member an empty one.
template <class Ie>
int showGroup(DecodeTextData& t, const char* label, const Ie& ie) {
    ValueText buf;
    if constexpr (IsScalarIe<Ie>::value) ie.valueText(buf.data(), ValueText::size);
    t.beginGroup(label, buf.c_str());
    ie.decodeText(t);
    return t.endGroup();
}

// A group around arbitrary content.
template <class Content>
int showGroupOf(DecodeTextData& t, const char* label, Content content) {
    t.beginGroup(label, "");
    content();
    return t.endGroup();
}

// A repeated member: the array node and one item per decoded element;
// showItem(const T& element, int index) writes the element.
template <class Container, class ShowItem>
int showArray(DecodeTextData& t, const char* label, const Container& elements, ShowItem showItem) {
    t.beginArray(label, "");
    int index = 0;
    for (const auto& element : elements) {
        t.beginArrayItem(index, "");
        showItem(element, index);
        t.endArrayItem(index);
        ++index;
    }
    return t.endArray();
}

// A repeated member whose items carry a value text and only account the
// element's bits; itemText(ValueText& item, element) formats an item's text.
template <class Container, class ItemText>
int showAccountedArray(DecodeTextData& t, const char* label, const char* arrayText, const Container& elements,
                       int bits, ItemText itemText) {
    t.beginArray(label, arrayText);
    int index = 0;
    for (const auto& element : elements) {
        ValueText item;
        t.beginArrayItem(index, itemText(item, element));
        t.skipBits(bits);
        t.endArrayItem(index);
        ++index;
    }
    return t.endArray();
}

// A repeated IE member whose items are the elements' own text.
template <class Container>
int showArray(DecodeTextData& t, const char* label, const Container& elements) {
    return showArray(t, label, elements, [&t](const auto& e, int) { e.decodeText(t); });
}

// A repeated IE member whose items hold the element in a group.
template <class Container>
int showArrayOfGroups(DecodeTextData& t, const char* label, const char* itemLabel, const Container& elements) {
    return showArray(t, label, elements, [&t, itemLabel](const auto& e, int) { showGroup(t, itemLabel, e); });
}

// ----------------------------------------------------------------- IeEmpty

// An IE's decodeText returns the sink's answer to the last call it made, 0
// when it writes nothing; the helpers above return the answer of their last
// call (endGroup, endArray) for that. No owner uses it.

// The empty information element: no fields; owners show it as an empty group.
class IeEmpty {
public:
    void decode(DecodeData&) {}
    int decodeText(DecodeTextData&) const { return 0; }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
