// The elements from the first one that no free slot takes: listed with their
// id and Length, their octets kept unshown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "decode/Recycled.h"
#include "ftd/FtdValues.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

class IeFtdUnhandledData {
public:
    // Length, then Length - 3 octets (Length 0 to 2 bounds nothing: up to
    // 256); no limit, no check.
    void decode(DecodeData& d);
    unsigned getLength() const { return length; }

private:
    unsigned length = 0;
    IeHexDataString octets;
};

// Made afresh for each record that has unhandled items: its memory is kept
// for the next.
class IeFtdUnhandledList {
public:
    MORVIK_RECYCLED_OBJECT
    struct Item {
        unsigned ieId = 0;
        IeFtdUnhandledData data;
    };

    // Items while no error is flagged, fewer than 100 are read and at least
    // 32 bits are left.
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    std::uint32_t count() const { return items.count(); }

private:
    static const char* itemText(ValueText& text, const Item& item);

    Repeated<Item, 100> items;
};

// The unhandled step of a report: when at least 32 bits are left after the
// element loop, a fresh list reads the rest; shown in a group of its own.
class FtdUnhandledStep {
public:
    explicit FtdUnhandledStep(const char* label) : label_(label) {}
    void clear() { present_.clear(); }
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;

private:
    const char* label_;
    enum : unsigned { kList };
    ChoiceFlags<1> present_;
    std::unique_ptr<IeFtdUnhandledList> list_;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
