// What the shim preloaded into a program (LD_PRELOAD) adds to FailingNew.cpp:
// the call that fails taken from the environment, and a count of the calls.
//   MORVIK_FAIL_NEW=N       the N-th call of operator new, of any form, counted
//                           from the program's start, fails (none when it is
//                           not set or 0)
//   MORVIK_COUNT_NEW        set: when the program ends, "operator new calls: N"
//                           on standard error
#include <cstdio>
#include <cstdlib>

#include "FailingNew.h"

namespace {

struct Preloaded {
    bool countNew = false;

    // Set up when the library is loaded, before the program's own code runs.
    Preloaded() {
        if (const char* n = std::getenv("MORVIK_FAIL_NEW")) FailingNew::failCall(std::strtoul(n, nullptr, 10));
        countNew = std::getenv("MORVIK_COUNT_NEW") != nullptr;
    }
    ~Preloaded() {
        if (countNew) std::fprintf(stderr, "operator new calls: %lu\n", FailingNew::calls());
    }
};
Preloaded preloaded;

}  // namespace
