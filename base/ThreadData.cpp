#include "base/ThreadData.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace Morvik {
namespace Zibrel {
namespace Base {

#if defined(_WIN32)
// Without a slot (none left) no thread keeps data.
ThreadSlot::ThreadSlot(Release release) noexcept : index_(FlsAlloc(release)) {}

// Giving the slot back releases the value of every thread that still has one;
// the index, free for others then, is not used again.
ThreadSlot::~ThreadSlot() {
    if (index_ != FLS_OUT_OF_INDEXES) FlsFree(index_);
    index_ = FLS_OUT_OF_INDEXES;
}

void* ThreadSlot::get() const noexcept { return index_ != FLS_OUT_OF_INDEXES ? FlsGetValue(index_) : nullptr; }

bool ThreadSlot::set(void* value) noexcept {
    return index_ != FLS_OUT_OF_INDEXES && FlsSetValue(index_, value) != FALSE;
}
#else
// Without a key (none left) no thread keeps data.
ThreadSlot::ThreadSlot(Release release) noexcept
    : valid_(pthread_key_create(&key_, &ThreadSlot::threadEnded) == 0), release_(release) {}

// The key is deleted first, so that no thread that ends from now on comes
// back into this code; then the value of every thread that still has one is
// released.
ThreadSlot::~ThreadSlot() {
    pthread_mutex_lock(&lock_);
    if (valid_) pthread_key_delete(key_);
    valid_ = false;
    while (Held* const held = first_) {
        unlink(held);
        release_(held->value);
        std::free(held);
    }
    pthread_mutex_unlock(&lock_);
}

bool ThreadSlot::set(void* value) noexcept {
    if (!valid_) return false;
    auto* const held = static_cast<Held*>(std::malloc(sizeof(Held)));
    if (!held) return false;
    *held = Held{value, this, nullptr, nullptr};
    pthread_mutex_lock(&lock_);
    const bool kept = pthread_setspecific(key_, held) == 0;
    if (kept) {
        held->next = first_;
        if (first_) first_->previous = held;
        first_ = held;
    }
    pthread_mutex_unlock(&lock_);
    if (!kept) std::free(held);
    return kept;
}

// As a thread ends: its value, taken out of the list.
void ThreadSlot::threadEnded(void* value) noexcept {
    auto* const held = static_cast<Held*>(value);
    ThreadSlot& slot = *held->slot;
    pthread_mutex_lock(&slot.lock_);
    slot.unlink(held);
    pthread_mutex_unlock(&slot.lock_);
    slot.release_(held->value);
    std::free(held);
}

void ThreadSlot::unlink(Held* held) noexcept {
    (held->previous ? held->previous->next : first_) = held->next;
    if (held->next) held->next->previous = held->previous;
}
#endif

}  // namespace Base
}  // namespace Zibrel
}  // namespace Morvik
