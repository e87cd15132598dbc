// A lookup by id over a table of rows that keeps its own order: the rows'
// places sorted by id once, then searched by halves. Of rows with equal ids
// the first added is found, as a scan from the start would find it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Morvik {
namespace Decoder {
namespace Text {

template <class Row>
class IdIndex {
public:
    template <class IdOf>
    void add(const Row* rows, std::size_t count, IdOf idOf) {
        for (std::size_t i = 0; i < count; ++i) entries_.push_back(Entry{idOf(rows[i]), &rows[i]});
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.id < b.id; });
    }
    // The row of the id, or null.
    const Row* find(unsigned id) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, unsigned wanted) { return e.id < wanted; });
        return it != entries_.end() && it->id == id ? it->row : nullptr;
    }

private:
    struct Entry {
        unsigned id;
        const Row* row;
    };
    std::vector<Entry> entries_;
};

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
