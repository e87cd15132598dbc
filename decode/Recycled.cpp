#include "decode/Recycled.h"

#include <new>

#include "base/ThreadData.h"

#if defined(MORVIK_ASAN)
#include <sanitizer/asan_interface.h>
#define MORVIK_UNUSABLE(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define MORVIK_USABLE(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define MORVIK_UNUSABLE(block, size) static_cast<void>(0)
#define MORVIK_USABLE(block, size) static_cast<void>(0)
#endif

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Blocks are kept by size class, in steps of kGrain bytes up to kClasses
// steps; larger objects go to the heap each time. A class keeps up to kKept
// blocks (a record's header and message may share a class, and a record may
// hold several objects of one class), fewer of the larger classes, so that
// a thread keeps at most kClassBytes of each class and kClasses times that
// in all.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;
constexpr std::size_t kKept = 16;
constexpr std::size_t kClassBytes = 2048;

struct Limits {
    unsigned char of[kClasses + 1] = {};
    constexpr Limits() {
        for (std::size_t c = 1; c <= kClasses; ++c) {
            const std::size_t fit = kClassBytes / (c * kGrain);
            of[c] = static_cast<unsigned char>(fit < kKept ? fit : kKept);
        }
    }
};
constexpr Limits kLimits;

// The class of a size, or 0 when it is not kept (no size or too large).
inline std::size_t classOf(std::size_t size) {
    const std::size_t c = (size + kGrain - 1) / kGrain;
    return c <= kClasses ? c : 0;
}

// The blocks a thread keeps: those of a class form a list through their
// first bytes.
struct KeptBlocks {
    void* first[kClasses + 1] = {};
    unsigned char count[kClasses + 1] = {};

    KeptBlocks() = default;
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks() {
        for (std::size_t c = 1; c <= kClasses; ++c) {
            while (void* const block = first[c]) {
                MORVIK_USABLE(block, c * kGrain);
                first[c] = *static_cast<void**>(block);
                ::operator delete(block);
            }
        }
    }
};

inline KeptBlocks* threadBlocks() { return Base::ThreadData<KeptBlocks>::get(); }

}  // namespace

void* recycledNew(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c == 0) return ::operator new(size);
    KeptBlocks* const kept = threadBlocks();
    void* const block = kept ? kept->first[c] : nullptr;
    if (!block) return ::operator new(c * kGrain);
    MORVIK_USABLE(block, c * kGrain);
    kept->first[c] = *static_cast<void**>(block);
    --kept->count[c];
    return block;
}

void recycledDelete(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = classOf(size);
    KeptBlocks* const kept = c != 0 ? threadBlocks() : nullptr;
    if (!kept || kept->count[c] >= kLimits.of[c]) {
        ::operator delete(block);
        return;
    }
    *static_cast<void**>(block) = kept->first[c];
    kept->first[c] = block;
    ++kept->count[c];
    MORVIK_UNUSABLE(block, c * kGrain);
}

}  // namespace GeneratedCode

}  // namespace Zibrel
}  // namespace Morvik
