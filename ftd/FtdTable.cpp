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

bool accepts(DecodeData& d, const FtdParameterSlot& s) {
    return d.tryBits(16, s.id) || (s.twoIds && d.tryBits(16, s.secondId));
}

}  // namespace

FtdParameterSlot FtdParameterTable::at(std::size_t i) const {
    return i < namedCount ? named[i] : DataFailSlot;
}

FtdSlots::FtdSlots(const FtdParameterTable& table) : table_(table), present_(table.size(), 0), values_(table.size()) {}

FtdSlots::~FtdSlots() = default;

void FtdSlots::clear() { std::fill(present_.begin(), present_.end(), 0); }

bool FtdSlots::fillNext(DecodeData& d) {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (present_[i]) continue;
        const FtdParameterSlot s = table_.at(i);
        if (!accepts(d, s)) continue;
        present_[i] = 1;
        values_[i].reset();  // a value of an earlier decode goes first
        values_[i] = makeValue(s.type);
        std::visit([&d](auto& value) { value.decode(d); }, *values_[i]);
        return true;
    }
    return false;
}

void FtdSlots::decode(DecodeData& d) {
    while (fillNext(d)) {
    }
}

void FtdSlots::decodeText(DecodeTextData& t) const {
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (!present_[i]) continue;
        showGroupOf(t, table_.at(i).label, [&] { std::visit([&t](const auto& value) { value.decodeText(t); }, *values_[i]); });
    }
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
