/*
 * Lists the ten channel-status messages for the dispatcher: five reports of a single state, a
 * longer PCCPCH layout, a header-only message, the transmission gap status and two RACH status ids
 * that share one body template.
 */
#include "messages/WcdmaChannelStatus.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows wcdmaChannelStatusRows() {
    // The table outlives the call, as the result points into it.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaWcdmaPccpchChannelStatus>(),   dispatchRow<MsgNokiaWcdmaSccpchChannelStatus>(),
        dispatchRow<MsgNokiaWcdmaRachChannelStatus>(),     dispatchRow<MsgNokiaWcdmaDpchChannelStatus>(),
        dispatchRow<MsgNokiaWcdmaHsScchChannelStatus>(),   dispatchRow<MsgNokiaWcdmaPccpchChannelStatusV2>(),
        dispatchRow<MsgNokiaWcdmaChannelLost>(),           dispatchRow<MsgNokiaWcdmaTransmissionGapStatus>(),
        dispatchRow<MsgNokiaWcdmaRachStatus>(),            dispatchRow<MsgNokiaWcdmaRachStatusV2>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
