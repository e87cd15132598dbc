/*
 * Collects the message types for layer-1 control blocks, transmit power, timing advance, channel
 * configuration and hopping into one table of dispatch rows.
 */
#include "messages/GsmL1Control.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows gsmL1ControlRows() {
    // Static storage lets the rows outlive the call, which matters if the returned value refers to
    // them. A new message type of this family needs its own row here.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaGsmSlashGprsL1RecvCtrlBlocks>(),
        dispatchRow<MsgNokiaGsmSlashGprsL1SentCtrlBlocks>(),
        dispatchRow<MsgNokiaGsmSlashGprsTxPowerLevel>(),
        dispatchRow<MsgNokiaGsmTaValue>(),
        dispatchRow<MsgNokiaGsmChannelConfig>(),
        dispatchRow<MsgNokiaGsmChannelConfigV2>(),
        dispatchRow<MsgNokiaGsmHoppingParameters>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
