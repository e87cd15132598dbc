// A lookup by id over a table of rows that keeps its own order. Of rows with
// equal ids the first added is found, as a scan from the start would find it.
// Ids of up to 16 bits, which are all the record's ids can be, are found in
// two steps: their high octet picks a page of 256 places, their low octet the
// place; the few pages that hold rows exist, the others are null. Any larger
// id is searched by halves among the rows' places sorted by id.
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
    template <class IdOf>
    void add(const Row* rows, std::size_t count, IdOf idOf) {
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned id = idOf(rows[i]);
            if (id > kPagedIds) {
                entries_.push_back(Entry{id, &rows[i]});
                continue;
            }
            std::unique_ptr<Page>& page = pages_[id >> 8];
            if (!page) page = std::make_unique<Page>();
            if (!(*page)[id & 0xFF]) (*page)[id & 0xFF] = &rows[i];
        }
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.id < b.id; });
    }
    // The row of the id, or null.
    const Row* find(unsigned id) const {
        if (id <= kPagedIds) {
            const Page* page = pages_[id >> 8].get();
            return page ? (*page)[id & 0xFF] : nullptr;
        }
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, unsigned wanted) { return e.id < wanted; });
        return it != entries_.end() && it->id == id ? it->row : nullptr;
    }

private:
    static constexpr unsigned kPagedIds = 0xFFFF;
    using Page = std::array<const Row*, 256>;
    struct Entry {
        unsigned id;
        const Row* row;
    };
    std::array<std::unique_ptr<Page>, 256> pages_{};
    std::vector<Entry> entries_;  // the rows of larger ids
};

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
