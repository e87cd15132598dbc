// The memory of the objects made afresh for every record: the header objects,
// the message object and the objects it makes as it decodes. A record's objects are all released before the
// next record's are made, so each thread keeps their blocks for the next
// record instead of handing them back to the heap and asking for them again.
//
// A class takes part by naming MORVIK_RECYCLED_OBJECT among its public
// members, which gives it the two allocation functions below. Its objects are
// still made with new and released with delete (through a virtual destructor,
// delete passes the size of the object's own class).
#pragma once

#include <cstddef>
#include <new>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Under the address sanitizer a kept block is marked unusable until it is
// handed out again, so that the sanitizer still sees every use of a
// released object.
#if defined(__SANITIZE_ADDRESS__)
#define MORVIK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVIK_ASAN 1
#endif
#endif

// A block of at least `size` bytes: one this thread kept, else a new one.
void* recycledNew(std::size_t size);
// Keeps the block of recycledNew(size) for this thread, or frees it when the
// thread keeps enough of its size already, or when it is large.
void recycledDelete(void* block, std::size_t size) noexcept;

// The allocation functions of a class whose objects' blocks are kept.
#define MORVIK_RECYCLED_OBJECT                                                                            \
    static void* operator new(std::size_t size) { return ::Morvik::Zibrel::GeneratedCode::recycledNew(size); } \
    static void operator delete(void* block, std::size_t size) noexcept {                                 \
        ::Morvik::Zibrel::GeneratedCode::recycledDelete(block, size);                                     \
    }

// The storage of the lists a record's objects read: its blocks are kept and
// reused as the objects' are.
template <class T>
struct RecycledAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks have the default alignment");
    using value_type = T;

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(recycledNew(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { recycledDelete(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept {
        return true;
    }
    template <class U>
    bool operator!=(const RecycledAllocator<U>&) const noexcept {
        return false;
    }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
