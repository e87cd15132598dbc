#include "ftd/FtdTable.h"

#include <algorithm>
#include <utility>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

template <std::size_t... I>
std::unique_ptr<FtdValue> makeValue(FtdType type, std::index_sequence<I...>) {
    using Maker = std::unique_ptr<FtdValue> (*)();
    static constexpr Maker makers[] = {[] { return std::make_unique<FtdValue>(std::in_place_index<I>); }...};
    return makers[static_cast<std::size_t>(type)]();
}

std::unique_ptr<FtdValue> makeValue(FtdType type) {
    static_assert(std::variant_size_v<FtdValue> == static_cast<std::size_t>(FtdType::Text) + 1,
                  "FtdType and FtdValue list the same types");
    return makeValue(type, std::make_index_sequence<std::variant_size_v<FtdValue>>());
}

bool accepts(const FtdParameterSlot& s, unsigned id) { return s.id == id || (s.twoIds && s.secondId == id); }

}  // namespace

FtdParameterSlot FtdParameterTable::at(std::size_t i) const {
    return i < namedCount ? named[i] : DataFailSlot;
}

FtdSlots::FtdSlots(const FtdParameterTable& table) : table_(table) {}

FtdSlots::~FtdSlots() = default;

void FtdSlots::clear() {
    filled_.clear();
    dataFailFilled_ = 0;
}

bool FtdSlots::isFilled(std::size_t slot) const {
    auto it = std::lower_bound(filled_.begin(), filled_.end(), slot,
                               [](const Filled& f, std::size_t wanted) { return f.slot < wanted; });
    return it != filled_.end() && it->slot == slot;
}

// The DataFail slots are alike and each takes the first free one, so they
// fill in table order: the first free one follows those filled.
std::size_t FtdSlots::freeSlotFor(unsigned id) const {
    for (std::size_t i = 0; i < table_.namedCount; ++i)
        if (accepts(table_.named[i], id) && !isFilled(i)) return i;
    if (dataFailFilled_ < table_.dataFail && accepts(DataFailSlot, id)) return table_.namedCount + dataFailFilled_;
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
    if (i >= table_.namedCount) ++dataFailFilled_;
    // Room for as many elements as the rest can hold (each at least an id
    // and a Length octet), at most one per slot.
    if (filled_.empty()) filled_.reserve(std::min(table_.size(), std::size_t{1} + d.getNofBitsLeft() / 24));
    auto at = std::lower_bound(filled_.begin(), filled_.end(), i,
                               [](const Filled& f, std::size_t wanted) { return f.slot < wanted; });
    FtdValue& value = *filled_.insert(at, Filled{i, makeValue(table_.at(i).type)})->value;
    std::visit([&d](auto& v) { v.decode(d); }, value);
    return true;
}

void FtdSlots::decode(DecodeData& d) {
    while (fillNext(d)) {
    }
}

void FtdSlots::decodeText(DecodeTextData& t) const {
    for (const Filled& f : filled_)
        showGroupOf(t, table_.at(f.slot).label, [&] { std::visit([&t](const auto& v) { v.decodeText(t); }, *f.value); });
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
