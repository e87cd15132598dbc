/*
 * Supplies the dispatch with the core-network entity messages; their layouts come from the header,
 * and this table only makes them reachable.
 */
#include "messages/CoreNetwork.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows coreNetworkRows() {
    // A new message type needs a row here besides its definition. The table is static since the
    // returned rows refer to it.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaCnSmsState>(),        dispatchRow<MsgNokiaCnSmsTimer>(),
        dispatchRow<MsgNokiaCnCcState>(),         dispatchRow<MsgNokiaCnSmState>(),
        dispatchRow<MsgNokiaCnNtmInformation>(),  dispatchRow<MsgNokiaCnRrlpPduSent>(),
        dispatchRow<MsgNokiaCnRrlpPduReceived>(), dispatchRow<MsgNokiaCnCcTimerStart>(),
        dispatchRow<MsgNokiaCnCcTimerStop>(),     dispatchRow<MsgNokiaCnCcTimerExpiry>(),
        dispatchRow<MsgNokiaCnGmmState>(),        dispatchRow<MsgNokiaCnGmmTimerExpiry>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
