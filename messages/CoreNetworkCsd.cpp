/*
 * Gives the dispatch the circuit-switched data link messages, ids 0x9540 to 0x9552 without a gap.
 * Seven of them carry one field, a function, a frame number or a sequence number; the other twelve
 * consist of the header alone.
 */
#include "messages/CoreNetworkCsd.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

DispatchRows coreNetworkCsdRows() {
    // Nineteen rows match the nineteen ids from 0x9540 to 0x9552, which makes a forgotten row easy
    // to spot by counting.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaCnCsdUFrameReceived>(),      dispatchRow<MsgNokiaCnCsdUFrameSent>(),
        dispatchRow<MsgNokiaCnCsdRecvRemapFrameData>(),  dispatchRow<MsgNokiaCnCsdSentRemapFrameData>(),
        dispatchRow<MsgNokiaCnCsdRecvXidReqFrameData>(), dispatchRow<MsgNokiaCnCsdSentXidReqFrameData>(),
        dispatchRow<MsgNokiaCnCsdRecvXidAckFrameData>(), dispatchRow<MsgNokiaCnCsdSentXidAckFrameData>(),
        dispatchRow<MsgNokiaCnCsdRecvNetPoll>(),         dispatchRow<MsgNokiaCnCsdSentPoll>(),
        dispatchRow<MsgNokiaCnCsdRetransmit>(),          dispatchRow<MsgNokiaCnCsdSFrameReceived>(),
        dispatchRow<MsgNokiaCnCsdSFrameSent>(),          dispatchRow<MsgNokiaCnCsdISFrameReceived>(),
        dispatchRow<MsgNokiaCnCsdISFrameSent>(),         dispatchRow<MsgNokiaCnCsdIncomingNr>(),
        dispatchRow<MsgNokiaCnCsdIncomingNs>(),          dispatchRow<MsgNokiaCnCsdOutgoingNr>(),
        dispatchRow<MsgNokiaCnCsdOutgoingNs>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
