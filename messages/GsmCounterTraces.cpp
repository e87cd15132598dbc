/*
 * Lists five counter trace messages as dispatch rows, through one of the family functions declared
 * in messages/Families.h; the table is static so that it outlives the call.
 */
#include "messages/GsmCounterTraces.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows gsmCounterTraceRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaFrameErasureRateCounters>(), dispatchRow<MsgNokiaGsmDsfCounter>(),
        dispatchRow<MsgNokiaGsmRltCounter>(),            dispatchRow<MsgNokiaGsmRlcLlcDataCounters>(),
        dispatchRow<MsgNokiaGprsAndEgprsDataCounters>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
