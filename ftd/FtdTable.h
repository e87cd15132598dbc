// Parameter tables of the field-test-display reports and the element loop
// that fills them.
//
// A report body is a count octet and a list of elements (16-bit id, Length
// octet counting the whole element, value). Each report knows an ordered
// table of slots: the named slots, then a run of "DataFail" slots that all
// take id 0x0000. An element fills the first free slot, in table order, that
// accepts its id; the loop ends at the first element that no free slot takes.
// The text shows the filled slots in table order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "decode/Recycled.h"
#include "ftd/FtdValues.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The value type of a slot; the order is that of FtdValue.
enum class FtdType : std::uint8_t {
    UInt8,
    Int8,
    Bsic,
    UInt16,
    Int16,
    UInt32,
    Int32,
    Log10Value,
    Log10Value16,
    SubBlockFailure,
    Text,
};

// One named slot: its id (and a second id tried after the first, when
// twoIds), its value type and its label.
struct FtdParameterSlot {
    std::uint16_t id;
    FtdType type;
    const char* label;
    bool twoIds;
    std::uint16_t secondId;
};

constexpr FtdParameterSlot slot(std::uint16_t id, FtdType type, const char* label) {
    return FtdParameterSlot{id, type, label, false, 0};
}
constexpr FtdParameterSlot slot2(std::uint16_t id, std::uint16_t secondId, FtdType type, const char* label) {
    return FtdParameterSlot{id, type, label, true, secondId};
}

// Every slot of the run that ends a table.
constexpr FtdParameterSlot DataFailSlot = slot(0x0000, FtdType::SubBlockFailure, "DataFail");

// A named slot's id (either of its ids when it has two) and its place.
struct FtdIdSlot {
    std::uint16_t id;
    std::uint16_t slot;
};

// The most named slots a table has: the filled ones are kept as bits.
constexpr std::size_t kMaxNamedSlots = 128;

// The ordered slots of one report or GSM parameter set: the named slots,
// then a run of dataFail DataFailSlots.
struct FtdParameterTable {
    const FtdParameterSlot* named;
    std::size_t namedCount;
    std::size_t dataFail;
    std::vector<FtdIdSlot> byId;  // the named slots' ids, ordered by id, then slot

    std::size_t size() const { return namedCount + dataFail; }
    FtdParameterSlot at(std::size_t i) const;
};

FtdParameterTable ftdTable(const FtdParameterSlot* named, std::size_t namedCount, std::size_t dataFail);

template <std::size_t N>
FtdParameterTable ftdTable(const FtdParameterSlot (&named)[N], std::size_t dataFail) {
    static_assert(N <= kMaxNamedSlots, "a table has at most kMaxNamedSlots named slots");
    return ftdTable(named, N, dataFail);
}

// The value of one filled slot, made afresh with new for each element that
// fills it: its memory is kept for the next record's values.
struct FtdValueObject {
    MORVIK_RECYCLED_OBJECT
    FtdValue value;
};

// The filled slots of one table, each with its owned value, in table order.
class FtdSlots {
public:
    explicit FtdSlots(const FtdParameterTable& table);
    ~FtdSlots();
    FtdSlots(const FtdSlots&) = delete;
    FtdSlots& operator=(const FtdSlots&) = delete;

    void clear();
    // The element loop from the current position; returns when no free slot
    // accepts the next element (its id is left unread).
    void decode(DecodeData& d);
    // One group per filled slot, in table order.
    void decodeText(DecodeTextData& t) const;

private:
    struct Filled {
        std::size_t slot;
        std::unique_ptr<FtdValueObject> value;
    };

    bool fillNext(DecodeData& d);
    bool isFilled(std::size_t named) const { return (namedFilled_[named / 64] >> (named % 64)) & 1u; }
    // The first free slot that takes the id, or size() when none does.
    std::size_t freeSlotFor(unsigned id) const;

    const FtdParameterTable& table_;
    std::vector<Filled, RecycledAllocator<Filled>> filled_;  // in the order read; in slot order once decode returns
    std::uint64_t namedFilled_[kMaxNamedSlots / 64] = {};
    std::size_t dataFailFilled_ = 0;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
