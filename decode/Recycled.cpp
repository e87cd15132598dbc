#include "decode/Recycled.h"

#include <new>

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
// steps, up to kKept of each (a record's header and message may share a
// class, and a record may hold several objects of one class) and kMostBytes
// in all. Larger objects go to the heap each time.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;
constexpr std::size_t kKept = 16;
constexpr std::size_t kMostBytes = 64 * 1024;

// The class of a size, or 0 when it is not kept (no size or too large).
std::size_t classOf(std::size_t size) {
    const std::size_t c = (size + kGrain - 1) / kGrain;
    return c <= kClasses ? c : 0;
}

// Plain data, so that the thread's blocks are found without first asking
// whether they were set up; what releases them at the thread's end is set up
// with the first block kept, and once it has run nothing more is kept.
enum class Release : unsigned char { notSetUp, setUp, done };
struct KeptBlocks {
    void* blocks[kClasses + 1][kKept];
    unsigned char count[kClasses + 1];
    std::size_t bytes;  // kept in all
    Release release;
};
thread_local KeptBlocks kept;

struct ReleaseAtThreadEnd {
    ReleaseAtThreadEnd() = default;
    ReleaseAtThreadEnd(const ReleaseAtThreadEnd&) = delete;
    ReleaseAtThreadEnd& operator=(const ReleaseAtThreadEnd&) = delete;
    ~ReleaseAtThreadEnd() {
        for (std::size_t c = 1; c <= kClasses; ++c) {
            for (unsigned i = 0; i < kept.count[c]; ++i) {
                MORVIK_USABLE(kept.blocks[c][i], c * kGrain);
                ::operator delete(kept.blocks[c][i]);
            }
            kept.count[c] = 0;
        }
        kept.bytes = 0;
        kept.release = Release::done;
    }
};

void releaseAtThreadEnd() {
    static thread_local ReleaseAtThreadEnd release;
    static_cast<void>(release);
    kept.release = Release::setUp;
}

}  // namespace

void* recycledNew(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c == 0) return ::operator new(size);
    if (kept.count[c] > 0) {
        kept.bytes -= c * kGrain;
        void* const block = kept.blocks[c][--kept.count[c]];
        MORVIK_USABLE(block, c * kGrain);
        return block;
    }
    return ::operator new(c * kGrain);
}

void recycledDelete(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = classOf(size);
    if (c != 0) {
        if (kept.count[c] < kKept && kept.bytes + c * kGrain <= kMostBytes && kept.release != Release::done) {
            if (kept.release == Release::notSetUp) releaseAtThreadEnd();
            kept.bytes += c * kGrain;
            kept.blocks[c][kept.count[c]++] = block;
            MORVIK_UNUSABLE(block, c * kGrain);
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
