#include "decode/Recycled.h"

#include <new>

#include "base/ThreadData.h"

#if defined(MORVIK_ASAN)
#include <sanitizer/asan_interface.h>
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

// A kept block's link to the next kept block of its class: its first bytes.
// Under the address sanitizer a kept block is unusable until it is handed out
// again, so that the sanitizer still sees every use of a released object, but
// for its link, then in its last bytes: the leak checker passes over what
// unusable memory holds, and would take the blocks a thread still keeps as
// the process exits for leaks. (Past the object's own bytes, but where it
// fills its class.)
#if defined(MORVIK_ASAN)
constexpr std::size_t kLinkFromEnd = sizeof(void*);
#else
constexpr std::size_t kLinkFromEnd = 0;
#endif

inline void*& linkOf(void* block, std::size_t c) {
    void* const link = kLinkFromEnd == 0 ? block : static_cast<char*>(block) + c * kGrain - kLinkFromEnd;
    return *static_cast<void**>(link);
}

// Marks a block of class c kept (unusable) or handed out (usable).
inline void keep(void* block, std::size_t c) {
#if defined(MORVIK_ASAN)
    ASAN_POISON_MEMORY_REGION(block, c * kGrain - kLinkFromEnd);
#else
    static_cast<void>(block), static_cast<void>(c);
#endif
}
inline void handOut(void* block, std::size_t c) {
#if defined(MORVIK_ASAN)
    ASAN_UNPOISON_MEMORY_REGION(block, c * kGrain);
#else
    static_cast<void>(block), static_cast<void>(c);
#endif
}

// The blocks a thread keeps: those of a class form a list through their
// links.
struct KeptBlocks {
    void* first[kClasses + 1] = {};
    unsigned char count[kClasses + 1] = {};

    KeptBlocks() = default;
    KeptBlocks(const KeptBlocks&) = delete;
    KeptBlocks& operator=(const KeptBlocks&) = delete;
    ~KeptBlocks() {
        for (std::size_t c = 1; c <= kClasses; ++c) {
            while (void* const block = first[c]) {
                first[c] = linkOf(block, c);
                handOut(block, c);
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
    kept->first[c] = linkOf(block, c);
    handOut(block, c);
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
    linkOf(block, c) = kept->first[c];
    kept->first[c] = block;
    ++kept->count[c];
    keep(block, c);
}

}  // namespace GeneratedCode

}  // namespace Zibrel
}  // namespace Morvik
