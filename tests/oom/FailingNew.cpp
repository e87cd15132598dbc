#include "FailingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace FailingNew {

namespace {

std::atomic<unsigned long> callsMade{0};
std::atomic<unsigned long> failing{0};  // the call that fails; 0: none

}  // namespace

unsigned long calls() { return callsMade.load(std::memory_order_relaxed); }

void failCall(unsigned long call) { failing.store(call, std::memory_order_relaxed); }

void* (*takeBlock)(std::size_t size) = &std::malloc;

}  // namespace FailingNew

namespace {

// Whether this call is the one that fails.
bool failsNow() {
    using namespace FailingNew;
    return callsMade.fetch_add(1, std::memory_order_relaxed) + 1 == failing.load(std::memory_order_relaxed);
}

// A block from `take()`, as the standard operator new gives it: where there
// is none (the first try of the call that fails), the new-handler, if one
// is set, is called and the block taken once more, else std::bad_alloc is
// thrown.
template <class Take>
void* allocateOrThrow(Take take) {
    void* block = failsNow() ? nullptr : take();
    while (!block) {
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
        block = take();
    }
    return block;
}

// The same for the forms that give null: null where the handler threw
// std::bad_alloc or there is none.
template <class Take>
void* allocateOrNull(Take take) noexcept {
    try {
        return allocateOrThrow(take);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Takes a block for operator new of `size` octets.
auto plainBlock(std::size_t size) {
    return [size] { return FailingNew::takeBlock(size != 0 ? size : 1); };
}

}  // namespace

// Every form that a delete below may be given a block of is replaced, those
// that give null as well: the sanitizer's own would hand out blocks that the
// delete below does not own.
void* operator new(std::size_t size) { return allocateOrThrow(plainBlock(size)); }
void* operator new[](std::size_t size) { return allocateOrThrow(plainBlock(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(plainBlock(size)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(plainBlock(size)); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

// The aligned forms. Not on Windows, where an aligned block is given back
// with a free of its own (_aligned_free): there the runtime's forms, which
// pair them, stay, and are not made to fail.
#if !defined(_WIN32)
namespace {

// Takes a block for the aligned operator new.
auto alignedBlock(std::size_t size, std::align_val_t alignment) {
    return [size, alignment]() -> void* {
        void* block = nullptr;
        const std::size_t align = static_cast<std::size_t>(alignment);
        return posix_memalign(&block, align < sizeof(void*) ? sizeof(void*) : align, size != 0 ? size : 1) == 0
                   ? block
                   : nullptr;
    };
}

}  // namespace

void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(alignedBlock(size, a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(alignedBlock(size, a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateOrNull(alignedBlock(size, a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateOrNull(alignedBlock(size, a));
}
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
#endif
