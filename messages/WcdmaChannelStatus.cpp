#include "messages/WcdmaChannelStatus.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaPccpchChannelStatus>(),   dispatchRow<MsgNokiaWcdmaSccpchChannelStatus>(),
    dispatchRow<MsgNokiaWcdmaRachChannelStatus>(),     dispatchRow<MsgNokiaWcdmaDpchChannelStatus>(),
    dispatchRow<MsgNokiaWcdmaHsScchChannelStatus>(),   dispatchRow<MsgNokiaWcdmaPccpchChannelStatusV2>(),
    dispatchRow<MsgNokiaWcdmaChannelLost>(),           dispatchRow<MsgNokiaWcdmaTransmissionGapStatus>(),
    dispatchRow<MsgNokiaWcdmaRachStatus>(),            dispatchRow<MsgNokiaWcdmaRachStatusV2>(),
};

}  // namespace

DispatchRows wcdmaChannelStatusRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
