/*
 * Hands the dispatcher the rows of the three WCDMA AMR messages declared in the header.
 */
#include "messages/WcdmaAmr.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows wcdmaAmrRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaWcdmaAmrConfiguration>(),
        dispatchRow<MsgNokiaWcdmaAmrConfigurationV3>(),
        dispatchRow<MsgNokiaWcdmaMacAmrRateUpdate>(),
    };
    // The count, 3 here, is deduced from the array's size.
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
