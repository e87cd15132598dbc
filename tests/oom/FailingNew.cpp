// Preloaded into a program (LD_PRELOAD), fails one allocation: the N-th call
// of operator new, of any form, counted from the program's start, with N
// taken from MORVIK_FAIL_NEW (none when it is not set or 0). With
// MORVIK_COUNT_NEW set, it tells on standard error, when the program ends,
// how many calls there were.
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

unsigned long calls = 0;
unsigned long failing = 0;  // the call that fails; 0: none
bool counting = false;

struct Settings {
    Settings() {
        if (const char* n = std::getenv("MORVIK_FAIL_NEW")) failing = std::strtoul(n, nullptr, 10);
        counting = std::getenv("MORVIK_COUNT_NEW") != nullptr;
    }
    ~Settings() {
        if (counting) std::fprintf(stderr, "operator new calls: %lu\n", calls);
    }
};
Settings settings;

// Memory for one call, or null for the call that fails.
void* allocate(std::size_t size) {
    if (++calls == failing) return nullptr;
    return std::malloc(size != 0 ? size : 1);
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    if (++calls == failing) return nullptr;
    void* p = nullptr;
    std::size_t align = static_cast<std::size_t>(alignment);
    return posix_memalign(&p, align < sizeof(void*) ? sizeof(void*) : align, size != 0 ? size : 1) == 0 ? p : nullptr;
}

template <typename... Alignment>
void* allocateOrThrow(std::size_t size, Alignment... alignment) {
    void* p = nullptr;
    if constexpr (sizeof...(alignment) == 0) p = allocate(size);
    else p = allocateAligned(size, alignment...);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, a); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocateAligned(size, a);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
