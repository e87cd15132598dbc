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

// Memory for one call, or null for the call that fails.
void* allocate(std::size_t size) { return failsNow() ? nullptr : FailingNew::takeBlock(size != 0 ? size : 1); }

void* allocateOrThrow(std::size_t size) {
    if (void* block = allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

// Every form that a delete below may be given a block of is replaced, those
// that give null as well: the sanitizer's own would hand out blocks that the
// delete below does not own.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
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

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    if (failsNow()) return nullptr;
    void* block = nullptr;
    const std::size_t align = static_cast<std::size_t>(alignment);
    return posix_memalign(&block, align < sizeof(void*) ? sizeof(void*) : align, size != 0 ? size : 1) == 0 ? block
                                                                                                            : nullptr;
}

void* allocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
    if (void* block = allocateAligned(size, alignment)) return block;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size, std::align_val_t a) { return allocateAlignedOrThrow(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAlignedOrThrow(size, a); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
#endif
