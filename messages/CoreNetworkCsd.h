// Core-network circuit-switched data link traces (0x9540 to 0x9552): U frames
// with their function, retransmissions, the sequence numbers N(r) and N(s),
// and the frame events that carry nothing but the trace header.
#pragma once

#include "messages/FieldsMessage.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

inline constexpr FieldRow kFunction{"function", 8, uFrameFunctionText};
inline constexpr FieldRow kFrameNumber{"Frame number", 16};
inline constexpr FieldRow kNr{"N(r) field", 16};
inline constexpr FieldRow kNs{"N(s) field", 16};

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

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
