#include "decode/Recycled.h"

#include <new>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Blocks are kept by size class, in steps of kGrain bytes up to kClasses
// steps, two of each (a record's header and message may share a class); a
// thread keeps at most about 66 KiB. Larger objects go to the heap each time.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;
constexpr std::size_t kKept = 2;

// The class of a size, or 0 when it is not kept (no size or too large).
std::size_t classOf(std::size_t size) {
    const std::size_t c = (size + kGrain - 1) / kGrain;
    return c <= kClasses ? c : 0;
}

struct KeptBlocks {
    void* blocks[kClasses + 1][kKept] = {};
    unsigned char count[kClasses + 1] = {};

    KeptBlocks() = default;
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks() {
        for (std::size_t c = 1; c <= kClasses; ++c)
            for (unsigned i = 0; i < count[c]; ++i) ::operator delete(blocks[c][i]);
    }
};

KeptBlocks& keptBlocks() {
    static thread_local KeptBlocks kept;
    return kept;
}

}  // namespace

void* recycledNew(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c == 0 || !kRecycling) return ::operator new(size);
    KeptBlocks& kept = keptBlocks();
    if (kept.count[c] > 0) return kept.blocks[c][--kept.count[c]];
    return ::operator new(c * kGrain);
}

void recycledDelete(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = classOf(size);
    if (c != 0 && kRecycling) {
        KeptBlocks& kept = keptBlocks();
        if (kept.count[c] < kKept) {
            kept.blocks[c][kept.count[c]++] = block;
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
