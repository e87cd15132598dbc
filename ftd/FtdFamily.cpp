// The dispatch rows of the field-test-display reports.
#include "ftd/FtdReports.h"
#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// One row for each message type aliased in FtdReports.h, not in id order: 0x8343 stands before
// 0x42F0. The array is static constexpr, so it outlives the call whatever the result refers to.
DispatchRows ftdRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaFtdGsmNetworkParameters1Report>(),
        dispatchRow<MsgNokiaFtdGsmReport>(),
        dispatchRow<MsgNokiaFtdGprsReport>(),
        dispatchRow<MsgNokiaFtdFerAmrReport>(),
        dispatchRow<MsgNokiaFtdWcdmaGroup4ParametersReport>(),
        dispatchRow<MsgNokiaFtdWcdmaGroup5ParametersReport>(),
        dispatchRow<MsgNokiaWlanInformationMessage>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
