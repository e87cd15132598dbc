// Data that a thread keeps from one call to the next (buffers, blocks kept
// for reuse): made on the thread's first use and released when the thread
// ends, by the thread itself.
//
// Each kind of data has a per-thread slot of the system: a fiber-local slot
// on Windows, a pthread key elsewhere. A thread may end at any moment, while
// the process exits or the library is unloaded included:
// - Elsewhere than on Windows nothing but the thread's own end releases its
//   data, and nothing frees the slot: no static destructor walks the
//   threads' data, and what threads still hold as the process exits is the
//   process's to reclaim. The library stays mapped after dlclose (it is
//   linked with -z nodelete, as glibc keeps a library whose threads hold
//   thread-local destructors), so a thread that ends after the unload still
//   finds the code that releases its data.
// - On Windows the slot is given back as the library is unloaded, which
//   releases the value of every thread that still has one (FlsFree), and a
//   thread's value is released when it ends.
// No thread_local object is used: MinGW's runtime emulates thread_local
// storage and tears it down apart from the objects' destructors, and glibc
// ends the process when it finds no memory for a loaded library's
// thread_local storage or for the record of a thread_local destructor.
#pragma once

#include <new>

#if !defined(_WIN32)
#include <pthread.h>
#endif

namespace Morvik {
namespace Zibrel {
namespace Base {

#if defined(_WIN32)
#define MORVIK_SLOT_CALL __stdcall
#else
#define MORVIK_SLOT_CALL
#endif

// A per-thread slot; `release` releases a thread's value when the thread
// ends, and on Windows every thread's value when the slot is given back
// (destroyed). Elsewhere the slot is never given back.
class ThreadSlot {
public:
    using Release = void(MORVIK_SLOT_CALL*)(void* value);
    explicit ThreadSlot(Release release) noexcept;
#if defined(_WIN32)
    ~ThreadSlot();
    // The calling thread's value; null when it has none.
    void* get() const noexcept;
#endif
    ThreadSlot(const ThreadSlot&) = delete;
    ThreadSlot& operator=(const ThreadSlot&) = delete;

    // Sets the calling thread's value, which it has none of yet; false when
    // it cannot (the caller keeps the value).
    bool set(void* value) noexcept;

private:
#if defined(_WIN32)
    unsigned long index_;
#else
    pthread_key_t key_{};
    bool valid_ = false;
#endif
};

// T's object of the calling thread, made on its first use; null when there
// was no memory for it (the caller then does without).
//
// Elsewhere than on Windows the thread finds its object through a plain
// pointer of its own in the initial-exec model, the key holding it only to
// release it: that storage comes with the thread, is never allocated on first
// use and has no destructor, and reading it is one load, where asking the key
// is a call (the objects of a record's memory are looked for at every
// allocation). The pointer is set with the key's value and cleared when the
// object is released.
template <class T>
class ThreadData {
public:
    static T* get() noexcept {
#if defined(_WIN32)
        if (void* const data = slot().get()) return static_cast<T*>(data);
#else
        if (T* const data = found_) return data;
#endif
        return make();
    }

private:
    // Apart from get(), so that the callers' fast path stays as small as the
    // load it is.
    [[gnu::noinline]] static T* make() noexcept {
        T* const data = new (std::nothrow) T();
        if (data && !slot().set(data)) {
            delete data;
            return nullptr;
        }
#if !defined(_WIN32)
        found_ = data;
#endif
        return data;
    }

    // As its thread ends (on Windows also as the slot is given back, then on
    // another thread).
    static void MORVIK_SLOT_CALL release(void* data) {
#if !defined(_WIN32)
        found_ = nullptr;
#endif
        delete static_cast<T*>(data);
    }

    // Made on first use, not with the library's other statics, whose order
    // is not known: no thread can find its data before the slot exists.
    // Elsewhere than on Windows it has no destructor to run at exit.
    static ThreadSlot& slot() noexcept {
        static ThreadSlot slot{&ThreadData::release};
        return slot;
    }

#if !defined(_WIN32)
    static inline __thread T* found_ __attribute__((tls_model("initial-exec"))) = nullptr;
#endif
};

}  // namespace Base
}  // namespace Zibrel
}  // namespace Morvik
