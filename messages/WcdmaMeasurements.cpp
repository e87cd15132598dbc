/*
 * Supplies the dispatch rows for the six WCDMA measurement, cell-list and scan messages; the table
 * is a constexpr static, so what is returned may refer to it after the call ends.
 */
#include "messages/WcdmaMeasurements.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows wcdmaMeasurementRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaWcdmaFddMeasurements>(),   dispatchRow<MsgNokiaWcdmaGsmMeasurements>(),
        dispatchRow<MsgNokiaWcdmaIntraFreqCellList>(), dispatchRow<MsgNokiaWcdmaInterFreqCellList>(),
        dispatchRow<MsgNokiaWcdmaInterRatCellList>(),  dispatchRow<MsgNokiaWcdmaScanResults>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
