// operator new, of every form, replaced so that one chosen call fails as the
// standard's fails: the new-handler, where one is set, is called and the
// block taken once more (which then succeeds, as one call only fails); with
// none, or when it throws std::bad_alloc, a throwing form throws that, the
// others give null. The one shim of both out-of-memory tests: built into the
// test program that fails each allocation of a request in turn
// (OutOfMemoryTest.cpp), and, with Preload.cpp, into the library preloaded
// into the host, which fails one allocation of a whole run
// (tests/OutOfMemoryTest.sh).
#pragma once

#include <cstddef>

namespace FailingNew {

// The calls of operator new so far, counted from the program's start.
unsigned long calls();

// Makes the call that calls() would count as `call` fail; 0: none.
void failCall(unsigned long call);

// Where operator new takes its blocks, which free gives back: malloc, unless
// changed before the first allocation.
extern void* (*takeBlock)(std::size_t size);

}  // namespace FailingNew
