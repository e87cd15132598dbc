// WCDMA RRC and radio-link messages.
#include "messages/WcdmaRrc.h"

#include "messages/Families.h"
#include "messages/FieldsMessage.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

constexpr FieldRow kRrcState{"RRC State", 8, rrcStateText};
constexpr FieldRow kTimerId{"Timer ID", 16, wcdmaL3TimerText};
constexpr FieldRow kInstance{"Instance", 8};

using MsgNokiaWcdmaRrcState = FieldsMessage<0x958A, kRrcState>;
using MsgNokiaWcdmaL3TimerExpiry = FieldsMessage<0x9590, kTimerId, kInstance>;

constexpr char kT313Expired[] = "Timer T313 has expired";
using MsgNokiaWcdmaRadioLinkFailure = BodyMessage<0x4203, OneIeBody<IeEmpty, kT313Expired>>;

using MsgNokiaWcdmaRadioLinkFailureV3 = HeaderOnlyMessage<0x9591>;

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaRrcReport>(),        dispatchRow<MsgNokiaWcdmaRrcPeerMessage>(),
    dispatchRow<MsgNokiaWcdmaRrcState>(),         dispatchRow<MsgNokiaWcdmaL3TimerExpiry>(),
    dispatchRow<MsgNokiaWcdmaRadioLinkFailure>(), dispatchRow<MsgNokiaWcdmaRadioLinkFailureV3>(),
};

}  // namespace

DispatchRows wcdmaRrcRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
