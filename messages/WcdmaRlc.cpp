/*
 * Supplies the dispatch rows that tie the nine WCDMA RLC message types, from single PDUs to
 * throughput and link errors, to the decoder's dispatch. The table is a constexpr static and so
 * outlives the call that returns it.
 */
#include "messages/WcdmaRlc.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows wcdmaRlcRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaWcdmaRlcMessage>(),         dispatchRow<MsgNokiaWcdmaRlcMessageShort>(),
        dispatchRow<MsgNokiaWcdmaRlcMessageExtended>(), dispatchRow<MsgNokiaWcdmaRlcSrbMessage>(),
        dispatchRow<MsgNokiaWcdmaRlcUrbControlMessage>(), dispatchRow<MsgNokiaWcdmaRlcThroughput>(),
        dispatchRow<MsgNokiaWcdmaRlcThroughputV3>(),    dispatchRow<MsgNokiaWcdmaRlcUrbThroughput>(),
        dispatchRow<MsgNokiaWcdmaRlcLinkError>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
