// A lookup by id over tables of rows that keep their own order, for ids of
// up to 16 bits (all a record's ids can be). Of rows with equal ids the first
// added is found, as a scan from the start would find it.
//
// An id is found in two steps: its high octet picks a page of 256 places,
// its low octet the place. The pages are the high octets of the ids the
// index is made for, worked out when it is compiled; the other high octets
// share one empty page, so that a lookup takes both steps without a test
// between them. The index holds its pages in itself and never allocates:
// one in static storage is laid out before any of the library's code runs
// (its constructor is a constant expression), and adding its rows when the
// library is loaded cannot fail.
#pragma once

#include <array>
#include <cstddef>

namespace Morvik {
namespace Decoder {
namespace Text {

// The distinct high octets of the ids of up to 16 bits in `ids`.
template <std::size_t N>
constexpr std::size_t pageCount(const std::array<unsigned, N>& ids) {
    bool seen[256] = {};
    std::size_t count = 0;
    for (unsigned id : ids) {
        if (id > 0xFFFF || seen[id >> 8]) continue;
        seen[id >> 8] = true;
        ++count;
    }
    return count;
}

template <class Row, std::size_t Pages>
class IdIndex {
public:
    // Pages for the high octets of `ids`, the ids of the rows to be added.
    template <std::size_t N>
    constexpr explicit IdIndex(const std::array<unsigned, N>& ids) : pageOf_(), pages_() {
        for (Page*& page : pageOf_) page = &pages_[Pages];
        std::size_t next = 0;
        for (unsigned id : ids) {
            if (id > 0xFFFF || pageOf_[id >> 8] != &pages_[Pages] || next == Pages) continue;
            pageOf_[id >> 8] = &pages_[next++];
        }
    }
    IdIndex(const IdIndex&) = delete;
    IdIndex& operator=(const IdIndex&) = delete;

    // Adds the rows whose ids have a page; returns how many rows had none
    // and are left out.
    template <class IdOf>
    std::size_t add(const Row* rows, std::size_t count, IdOf idOf) noexcept {
        std::size_t leftOut = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned id = idOf(rows[i]);
            if (id > 0xFFFF || pageOf_[id >> 8] == &pages_[Pages]) {
                ++leftOut;
                continue;
            }
            const Row*& place = (*pageOf_[id >> 8])[id & 0xFF];
            if (!place) place = &rows[i];
        }
        return leftOut;
    }

    // The row of the id, or null.
    const Row* find(unsigned id) const {
        if (id > 0xFFFF) return nullptr;
        return (*pageOf_[id >> 8])[id & 0xFF];
    }

private:
    using Page = std::array<const Row*, 256>;
    std::array<Page*, 256> pageOf_;     // a page of pages_; the last, which stays empty, for none
    std::array<Page, Pages + 1> pages_;
};

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
