// What the shim preloaded into a program (LD_PRELOAD) adds to FailingNew.cpp:
// the call that fails taken from the environment, malloc, calloc and realloc
// made to fail as well, and a count of the calls. Linux (glibc) only.
//   MORVIK_FAIL_NEW=N       the N-th call of operator new, of any form, fails
//   MORVIK_FAIL_MALLOC=N    the N-th call of malloc, calloc or realloc fails:
//                           it gives null, errno ENOMEM
//   MORVIK_COUNT_NEW        set: when the program ends, "operator new calls: N"
//   MORVIK_COUNT_MALLOC     set: when the program ends, "malloc calls: N"
// (N counted from the program's start; none fails when it is not set or 0;
// the counts go to standard error.) The malloc calls counted are those made
// by anything but operator new: the program's, the C and C++ libraries' and
// the dynamic loader's (a library's thread-local storage, say). operator new
// takes its blocks from the C library's malloc directly, past the one here,
// so that each allocation fails in one of the two sweeps only. The C library
// takes them back with its free, which is left as it is.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "FailingNew.h"

// The C library's own allocation functions, named so that they need no
// looking up (dlsym may allocate, which would come back here).
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

std::atomic<unsigned long> mallocCalls{0};

struct Settings {
    unsigned long failingMalloc = 0;  // 0: none
    bool countNew = false;
    bool countMalloc = false;
};

unsigned long number(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::strtoul(value, nullptr, 10) : 0;
}

// The settings, read from the environment at the first call of the shim
// (the C++ runtime allocates before the library's constructor runs; getenv
// allocates nothing). A call made before the C library has set up the
// environment, were there one, would be counted but could not fail.
const Settings* settings() {
    static Settings read;
    static std::atomic<bool> ready{false};
    if (ready.load(std::memory_order_acquire)) return &read;
    if (!environ) return nullptr;
    read.failingMalloc = number("MORVIK_FAIL_MALLOC");
    read.countNew = std::getenv("MORVIK_COUNT_NEW") != nullptr;
    read.countMalloc = std::getenv("MORVIK_COUNT_MALLOC") != nullptr;
    FailingNew::failCall(number("MORVIK_FAIL_NEW"));
    ready.store(true, std::memory_order_release);
    return &read;
}

// Whether this call of malloc, calloc or realloc is the one that fails.
bool mallocFails() {
    const unsigned long call = mallocCalls.fetch_add(1, std::memory_order_relaxed) + 1;
    const Settings* s = settings();
    if (!s || call != s->failingMalloc) return false;
    errno = ENOMEM;
    return true;
}

// Set up when the library is loaded, before the program's own code runs;
// tells the counts when the program ends.
struct Preloaded {
    Preloaded() {
        FailingNew::takeBlock = &__libc_malloc;
        settings();
    }
    ~Preloaded() {
        const Settings* s = settings();
        if (s && s->countNew) std::fprintf(stderr, "operator new calls: %lu\n", FailingNew::calls());
        if (s && s->countMalloc) std::fprintf(stderr, "malloc calls: %lu\n", mallocCalls.load());
    }
};
Preloaded preloaded;

}  // namespace

extern "C" void* malloc(std::size_t size) noexcept { return mallocFails() ? nullptr : __libc_malloc(size); }
extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    return mallocFails() ? nullptr : __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, std::size_t size) noexcept {
    return mallocFails() ? nullptr : __libc_realloc(block, size);
}
