/*
 * Supplies the dispatch rows for six WCDMA messages: RRC reports, peer messages and states,
 * layer-3 timer expiry and two forms of radio link failure, from a table in static storage.
 */
#include "messages/WcdmaRrc.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows wcdmaRrcRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaWcdmaRrcReport>(),        dispatchRow<MsgNokiaWcdmaRrcPeerMessage>(),
        dispatchRow<MsgNokiaWcdmaRrcState>(),         dispatchRow<MsgNokiaWcdmaL3TimerExpiry>(),
        dispatchRow<MsgNokiaWcdmaRadioLinkFailure>(), dispatchRow<MsgNokiaWcdmaRadioLinkFailureV3>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
