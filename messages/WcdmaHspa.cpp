/*
 * Gives the dispatcher the six rows for HS-SCCH, HS-DPCCH, uplink and downlink power control,
 * DPCCH BER and TrCH BLER.
 */
#include "messages/WcdmaHspa.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows wcdmaHspaRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaWcdmaHsScch>(),          dispatchRow<MsgNokiaWcdmaHsDpcch>(),
        dispatchRow<MsgNokiaWcdmaUlPowerControl>(),  dispatchRow<MsgNokiaWcdmaDlPowerControl>(),
        dispatchRow<MsgNokiaWcdmaDpcchBer>(),        dispatchRow<MsgNokiaWcdmaTrchBler>(),
    };
    // Only a pointer and a count are returned, so the array has to be static.
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
