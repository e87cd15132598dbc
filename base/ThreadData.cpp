#include "base/ThreadData.h"

#if defined(_WIN32)
#include <windows.h>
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
// Without a key (none left) no thread keeps data. The key is never deleted:
// a thread may end, and release its value, at any time.
ThreadSlot::ThreadSlot(Release release) noexcept : valid_(pthread_key_create(&key_, release) == 0) {}

bool ThreadSlot::set(void* value) noexcept { return valid_ && pthread_setspecific(key_, value) == 0; }
#endif

}  // namespace Base
}  // namespace Zibrel
}  // namespace Morvik
