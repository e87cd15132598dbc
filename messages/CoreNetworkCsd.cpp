// Core-network circuit-switched data link traces (0x9540 to 0x9552): U frames
// with their function, retransmissions, the sequence numbers N(r) and N(s),
// and the frame events that carry nothing but the trace header.
#include "messages/Families.h"
#include "messages/FieldsMessage.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

constexpr FieldRow kFunction{"function", 8, uFrameFunctionText};
constexpr FieldRow kFrameNumber{"Frame number", 16};
constexpr FieldRow kNr{"N(r) field", 16};
constexpr FieldRow kNs{"N(s) field", 16};

}  // namespace

using MsgNokiaCnCsdUFrameReceived = FieldsMessage<0x9540, kFunction>;
using MsgNokiaCnCsdUFrameSent = FieldsMessage<0x9541, kFunction>;
using MsgNokiaCnCsdRecvRemapFrameData = HeaderOnlyMessage<0x9542>;
using MsgNokiaCnCsdSentRemapFrameData = HeaderOnlyMessage<0x9543>;
using MsgNokiaCnCsdRecvXidReqFrameData = HeaderOnlyMessage<0x9544>;
using MsgNokiaCnCsdSentXidReqFrameData = HeaderOnlyMessage<0x9545>;
using MsgNokiaCnCsdRecvXidAckFrameData = HeaderOnlyMessage<0x9546>;
using MsgNokiaCnCsdSentXidAckFrameData = HeaderOnlyMessage<0x9547>;
using MsgNokiaCnCsdRecvNetPoll = HeaderOnlyMessage<0x9548>;
using MsgNokiaCnCsdSentPoll = HeaderOnlyMessage<0x9549>;
using MsgNokiaCnCsdRetransmit = FieldsMessage<0x954A, kFrameNumber>;
using MsgNokiaCnCsdSFrameReceived = HeaderOnlyMessage<0x954B>;
using MsgNokiaCnCsdSFrameSent = HeaderOnlyMessage<0x954C>;
using MsgNokiaCnCsdISFrameReceived = HeaderOnlyMessage<0x954D>;
using MsgNokiaCnCsdISFrameSent = HeaderOnlyMessage<0x954E>;
using MsgNokiaCnCsdIncomingNr = FieldsMessage<0x954F, kNr>;
using MsgNokiaCnCsdIncomingNs = FieldsMessage<0x9550, kNs>;
using MsgNokiaCnCsdOutgoingNr = FieldsMessage<0x9551, kNr>;
using MsgNokiaCnCsdOutgoingNs = FieldsMessage<0x9552, kNs>;

DispatchRows coreNetworkCsdRows() {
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
