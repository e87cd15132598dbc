/*
 * Hands the dispatch the rows of the three AMR messages; the table is static because the returned
 * rows refer to it.
 */
#include "messages/Amr.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows amrRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaAmrModeSet>(),
        dispatchRow<MsgNokiaAmrModeControl>(),
        dispatchRow<MsgNokiaAmrLqe>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
