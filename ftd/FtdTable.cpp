#include "ftd/FtdTable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

template <std::size_t... I>
std::unique_ptr<FtdValueObject> makeValue(FtdType type, std::index_sequence<I...>) {
    using Maker = std::unique_ptr<FtdValueObject> (*)();
    static constexpr Maker makers[] = {
        [] { return std::unique_ptr<FtdValueObject>(new FtdValueObject{FtdValue(std::in_place_index<I>)}); }...};
    return makers[static_cast<std::size_t>(type)]();
}

std::unique_ptr<FtdValueObject> makeValue(FtdType type) {
    static_assert(std::variant_size_v<FtdValue> == static_cast<std::size_t>(FtdType::Text) + 1,
                  "FtdType and FtdValue list the same types");
    return makeValue(type, std::make_index_sequence<std::variant_size_v<FtdValue>>());
}

template <class Filled>
bool bySlot(const Filled& a, const Filled& b) {
    return a.slot < b.slot;
}

}  // namespace

FtdParameterTable ftdTable(const FtdParameterSlot* named, std::size_t namedCount, std::size_t dataFail) {
    // The filled named slots are kept as kMaxNamedSlots bits.
    if (namedCount > kMaxNamedSlots) throw std::length_error("an FTD table has more named slots than its filled bits hold");
    FtdParameterTable table{named, namedCount, dataFail, {}};
    for (std::size_t i = 0; i < namedCount; ++i) {
        const auto slot = static_cast<std::uint16_t>(i);
        table.byId.push_back(FtdIdSlot{named[i].id, slot});
        if (named[i].twoIds) table.byId.push_back(FtdIdSlot{named[i].secondId, slot});
    }
    std::sort(table.byId.begin(), table.byId.end(), [](const FtdIdSlot& a, const FtdIdSlot& b) {
        return a.id != b.id ? a.id < b.id : a.slot < b.slot;
    });
    return table;
}

FtdParameterSlot FtdParameterTable::at(std::size_t i) const {
    return i < namedCount ? named[i] : DataFailSlot;
}

FtdSlots::FtdSlots(const FtdParameterTable& table) : table_(table) {}

FtdSlots::~FtdSlots() = default;

// Deletes the values of an earlier decode.
void FtdSlots::clear() {
    filled_.clear();
    for (std::uint64_t& word : namedFilled_) word = 0;
    dataFailFilled_ = 0;
}

// The named slots that take the id are tried in table order, then the
// DataFail slots: these are alike and each takes the first free one, so they
// fill in table order and the first free one follows those filled.
std::size_t FtdSlots::freeSlotFor(unsigned id) const {
    const auto end = table_.byId.end();
    const auto first = std::lower_bound(table_.byId.begin(), end, id,
                                        [](const FtdIdSlot& entry, unsigned wanted) { return entry.id < wanted; });
    for (auto it = first; it != end && it->id == id; ++it)
        if (!isFilled(it->slot)) return it->slot;
    if (dataFailFilled_ < table_.dataFail && id == DataFailSlot.id) return table_.namedCount + dataFailFilled_;
    return table_.size();
}

// The element's id is read once and compared with the free slots' ids, as
// trying each slot's ids at the element in turn would: with fewer than 16
// bits left no slot takes it, and the id stays unread when none does.
bool FtdSlots::fillNext(DecodeData& d) {
    if (d.getNofBitsLeft() < 16) return false;
    const unsigned start = d.getPos();
    const std::size_t i = freeSlotFor(d.decodeUnsignedBits(16));
    if (i == table_.size()) {
        d.setPos(start);
        return false;
    }
    if (i < table_.namedCount)
        namedFilled_[i / 64] |= std::uint64_t{1} << (i % 64);
    else
        ++dataFailFilled_;
    // Room for as many elements as the rest can hold (each at least an id
    // and a Length octet), at most one per slot.
    if (filled_.empty()) filled_.reserve(std::min(table_.size(), std::size_t{1} + d.getNofBitsLeft() / 24));
    FtdValue& value = filled_.emplace_back(Filled{i, makeValue(table_.at(i).type)}).value->value;
    std::visit([&d](auto& v) { v.decode(d); }, value);
    return true;
}

void FtdSlots::decode(DecodeData& d) {
    while (fillNext(d)) {
    }
    // Elements mostly come in table order: sorted only when they did not.
    if (!std::is_sorted(filled_.begin(), filled_.end(), bySlot<Filled>))
        std::sort(filled_.begin(), filled_.end(), bySlot<Filled>);
}

void FtdSlots::decodeText(DecodeTextData& t) const {
    for (const Filled& f : filled_)
        showGroupOf(t, table_.at(f.slot).label, [&] { std::visit([&t](const auto& v) { v.decodeText(t); }, f.value->value); });
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
