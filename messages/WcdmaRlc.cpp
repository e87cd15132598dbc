#include "messages/WcdmaRlc.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaRlcMessage>(),         dispatchRow<MsgNokiaWcdmaRlcMessageShort>(),
    dispatchRow<MsgNokiaWcdmaRlcMessageExtended>(), dispatchRow<MsgNokiaWcdmaRlcSrbMessage>(),
    dispatchRow<MsgNokiaWcdmaRlcUrbControlMessage>(), dispatchRow<MsgNokiaWcdmaRlcThroughput>(),
    dispatchRow<MsgNokiaWcdmaRlcThroughputV3>(),    dispatchRow<MsgNokiaWcdmaRlcUrbThroughput>(),
    dispatchRow<MsgNokiaWcdmaRlcLinkError>(),
};

}  // namespace

DispatchRows wcdmaRlcRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
