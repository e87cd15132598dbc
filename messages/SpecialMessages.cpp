/*
 * Supplies the dispatch table of six special messages; each row pairs an id with a routine that
 * builds, decodes and prints that message.
 */
#include "messages/SpecialMessages.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows specialMessageRows() {
    // Static storage, because the returned DispatchRows keeps only a pointer to this array.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaHiddenNasMessage>(),       dispatchRow<MsgNokiaGanWlanQualMessage>(),
        dispatchRow<MsgNokiaCorruptDownlinkMessage>(), dispatchRow<MsgNokiaUnknownGmmMessage>(),
        dispatchRow<MsgNokiaUnknownFtdMessage>(),      dispatchRow<MsgNokiaUnknownTraceMessage>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
