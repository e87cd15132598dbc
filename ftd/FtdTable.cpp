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

FtdSlots::FtdSlots(const FtdParameterTable& table) : table_(table), slots_(table.size()) {}

FtdSlots::~FtdSlots() = default;

void FtdSlots::clear() {
    for (Slot& slot : slots_) slot.present = false;
    dataFailFilled_ = 0;
}

// The DataFail slots are alike and each takes the first free one, so they
// fill in table order: the first free one follows those filled.
std::size_t FtdSlots::freeSlotFor(unsigned id) const {
    for (std::size_t i = 0; i < table_.namedCount; ++i)
        if (!slots_[i].present && accepts(table_.named[i], id)) return i;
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
    Slot& slot = slots_[i];
    slot.present = true;
    slot.value.reset();  // a value of an earlier decode goes first
    slot.value = makeValue(table_.at(i).type);
    std::visit([&d](auto& value) { value.decode(d); }, *slot.value);
    return true;
}

void FtdSlots::decode(DecodeData& d) {
    while (fillNext(d)) {
    }
}

void FtdSlots::decodeText(DecodeTextData& t) const {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (!slots_[i].present) continue;
        const FtdValue& value = *slots_[i].value;
        showGroupOf(t, table_.at(i).label, [&] { std::visit([&t](const auto& v) { v.decodeText(t); }, value); });
    }
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
