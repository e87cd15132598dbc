// Data that a thread keeps from one call to the next (buffers, blocks kept
// for reuse): made on the thread's first use and released when the thread
// ends.
//
// On Windows a fiber-local slot holds each thread's data, and the system
// releases it: when the thread ends, and, for every thread that still holds
// some, when the slot is given back as the library is unloaded, so nothing is
// left behind that would run after the library's code is gone. A thread_local
// object with a destructor is not used there: MinGW's runtime emulates
// thread_local storage and tears it down apart from the objects' destructors,
// which then read freed or fresh memory, and a thread that made such an
// object hangs when it ends after the library was unloaded.
// Elsewhere a thread_local object releases it when the thread ends.
#pragma once

#include <new>

namespace Morvik {
namespace Zibrel {
namespace Base {

#if defined(_WIN32)
// A fiber-local slot; `release` releases a thread's value when the thread
// ends and every thread's value when the slot is given back (destroyed).
class ThreadSlot {
public:
    using Release = void(__stdcall*)(void* value);
    explicit ThreadSlot(Release release) noexcept;
    ~ThreadSlot();
    ThreadSlot(const ThreadSlot&) = delete;
    ThreadSlot& operator=(const ThreadSlot&) = delete;

    // The calling thread's value; null when it has none.
    void* get() const noexcept;
    // Sets the calling thread's value; false when it cannot.
    bool set(void* value) const noexcept;

private:
    unsigned long index_;
};
#endif

// T's object of the calling thread, made on its first use; null when there
// was no memory for it (the caller then does without).
template <class T>
class ThreadData {
public:
    static T* get() noexcept {
        if (T* const data = current()) return data;
        return make();
    }

private:
    static T* make() noexcept {
        T* const data = new (std::nothrow) T();
        if (data && !keep(data)) {
            delete data;
            return nullptr;
        }
        return data;
    }

#if defined(_WIN32)
    static T* current() noexcept { return static_cast<T*>(slot().get()); }
    static bool keep(T* data) noexcept { return slot().set(data); }
    static void __stdcall release(void* data) { delete static_cast<T*>(data); }

    // Made on first use, not with the library's other statics, whose order
    // is not known: no thread can find its data before the slot exists.
    static const ThreadSlot& slot() noexcept {
        static const ThreadSlot slot{&ThreadData::release};
        return slot;
    }
#else
    // The pointer is plain data, found without first asking whether it was
    // set up; what releases the object is set up with it. Once it has run,
    // as the thread ends, the thread keeps nothing more.
    struct Release {
        ~Release() {
            delete data_;
            data_ = nullptr;
            released_ = true;
        }
    };
    static T* current() noexcept { return data_; }
    static bool keep(T* data) noexcept {
        if (released_) return false;
        static thread_local Release release;
        static_cast<void>(release);
        data_ = data;
        return true;
    }

    static inline thread_local T* data_ = nullptr;
    static inline thread_local bool released_ = false;
#endif
};

}  // namespace Base
}  // namespace Zibrel
}  // namespace Morvik
