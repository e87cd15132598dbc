#include "messages/WcdmaMeasurements.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaFddMeasurements>(),   dispatchRow<MsgNokiaWcdmaGsmMeasurements>(),
    dispatchRow<MsgNokiaWcdmaIntraFreqCellList>(), dispatchRow<MsgNokiaWcdmaInterFreqCellList>(),
    dispatchRow<MsgNokiaWcdmaInterRatCellList>(),  dispatchRow<MsgNokiaWcdmaScanResults>(),
};

}  // namespace

DispatchRows wcdmaMeasurementRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
