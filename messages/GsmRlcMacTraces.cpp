/*
 * Collects the RLC, MAC and RR trace messages, including the two N3102 and N3104 messages that
 * consist of a header only, into one table of dispatch rows.
 */
#include "messages/GsmRlcMacTraces.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows gsmRlcMacTraceRows() {
    // The array is static so that it is still there after the return.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaGsmRlcCodingScheme>(),       dispatchRow<MsgNokiaGsmRlcBlockCounters>(),
        dispatchRow<MsgNokiaGsmRlcWindowStalled>(),      dispatchRow<MsgNokiaGsmMacPcaBurst>(),
        dispatchRow<MsgNokiaGsmMacTimerExpiry>(),        dispatchRow<MsgNokiaGsmMacGprsTimeslotConfig>(),
        dispatchRow<MsgNokiaGsmMacGprsCellInfo>(),       dispatchRow<MsgNokiaGsmRlcN3102>(),
        dispatchRow<MsgNokiaGsmRlcN3104>(),              dispatchRow<MsgNokiaGsmRlcTimerExpiry>(),
        dispatchRow<MsgNokiaGsmRrTimerExpiry>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
