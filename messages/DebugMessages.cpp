/*
 * Makes the special and debug messages reachable. The three catch-all types have ids of their own,
 * 0x83FC to 0x83FE, and are listed like the other rows.
 */
#include "messages/DebugMessages.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows debugMessageRows() {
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
