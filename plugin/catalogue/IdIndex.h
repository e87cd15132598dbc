// A lookup by id over a table of rows that keeps its own order. Of rows with
// equal ids the first added is found, as a scan from the start would find it.
// Ids of up to 16 bits, which are all the record's ids can be, are found in
// two steps: their high octet picks a page of 256 places, their low octet the
// place; the few pages that hold rows are made for them, the others are one
// shared empty page, so that a lookup takes both steps without a test between
// them. Any larger id is searched by halves among the rows' places sorted by id.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace Morvik {
namespace Decoder {
namespace Text {

template <class Row>
class IdIndex {
public:
    IdIndex() { pages_.fill(&kNoRows); }
    template <class IdOf>
    void add(const Row* rows, std::size_t count, IdOf idOf) {
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned id = idOf(rows[i]);
            if (id > kPagedIds) {
                entries_.push_back(Entry{id, &rows[i]});
                continue;
            }
            std::unique_ptr<Page>& page = ownPages_[id >> 8];
            if (!page) {
                page = std::make_unique<Page>();
                pages_[id >> 8] = page.get();
            }
            if (!(*page)[id & 0xFF]) (*page)[id & 0xFF] = &rows[i];
        }
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.id < b.id; });
    }
    // The row of the id, or null.
    const Row* find(unsigned id) const {
        if (id <= kPagedIds) return (*pages_[id >> 8])[id & 0xFF];
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, unsigned wanted) { return e.id < wanted; });
        return it != entries_.end() && it->id == id ? it->row : nullptr;
    }

private:
    static constexpr unsigned kPagedIds = 0xFFFF;
    using Page = std::array<const Row*, 256>;
    static constexpr Page kNoRows{};
    struct Entry {
        unsigned id;
        const Row* row;
    };
    std::array<const Page*, 256> pages_;               // an own page or kNoRows
    std::array<std::unique_ptr<Page>, 256> ownPages_{};  // the pages that hold rows
    std::vector<Entry> entries_;  // the rows of larger ids
};

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
