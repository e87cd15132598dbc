#include "base/ThreadData.h"

#if defined(_WIN32)
#include <windows.h>

namespace Morvik {
namespace Zibrel {
namespace Base {

// Without a slot (none left) no thread keeps data.
ThreadSlot::ThreadSlot(Release release) noexcept : index_(FlsAlloc(release)) {}

// Giving the slot back releases the value of every thread that still has one;
// the index, free for others then, is not used again.
ThreadSlot::~ThreadSlot() {
    if (index_ != FLS_OUT_OF_INDEXES) FlsFree(index_);
    index_ = FLS_OUT_OF_INDEXES;
}

void* ThreadSlot::get() const noexcept { return index_ != FLS_OUT_OF_INDEXES ? FlsGetValue(index_) : nullptr; }

bool ThreadSlot::set(void* value) const noexcept {
    return index_ != FLS_OUT_OF_INDEXES && FlsSetValue(index_, value) != FALSE;
}

}  // namespace Base
}  // namespace Zibrel
}  // namespace Morvik
#endif
