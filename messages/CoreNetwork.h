// Core-network protocol entity traces (0x9558 to 0x956F): SMS, CC, SM and
// GMM states and timers, RRLP PDUs and the network-registration summary.
#pragma once

#include "messages/FieldsMessage.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The rows are passed to FieldsMessage as references in template arguments, which requires objects
// with static storage; inline keeps one shared object for all the sources that include this
// header.
inline constexpr FieldRow kSmsState{"SMS State", 16, smsStateText};
inline constexpr FieldRow kSmsTimer{"SMS Timer", 16, smsTimerText};
// Shared by the CC state message and the three CC timer messages, so a new label or width changes
// all four.
inline constexpr FieldRow kTi{"TI", 16};
inline constexpr FieldRow kCcState{"CC State", 16, ccStateText};
// Start, stop and expiry use this one row; only the message id tells the three events apart.
inline constexpr FieldRow kCcTimer{"CC Timer", 16, ccTimerText};
inline constexpr FieldRow kContextId{"Context ID", 16};
inline constexpr FieldRow kSmState{"SM State", 16, smStateText};
inline constexpr FieldRow kGmmState{"GMM State", 16, gmmStateText};
inline constexpr FieldRow kGmmTimer{"GMM Timer", 16, gmmTimerText};

using MsgNokiaCnSmsState = FieldsMessage<0x9558, kSmsState>;
using MsgNokiaCnSmsTimer = FieldsMessage<0x9559, kSmsTimer>;
using MsgNokiaCnCcState = FieldsMessage<0x955C, kTi, kCcState>;
using MsgNokiaCnSmState = FieldsMessage<0x955F, kContextId, kSmState>;
using MsgNokiaCnRrlpPduSent = HeaderOnlyMessage<0x9569>;
using MsgNokiaCnRrlpPduReceived = HeaderOnlyMessage<0x956A>;
using MsgNokiaCnCcTimerStart = FieldsMessage<0x956B, kTi, kCcTimer>;
using MsgNokiaCnCcTimerStop = FieldsMessage<0x956C, kTi, kCcTimer>;
using MsgNokiaCnCcTimerExpiry = FieldsMessage<0x956D, kTi, kCcTimer>;
using MsgNokiaCnGmmState = FieldsMessage<0x956E, kGmmState>;
using MsgNokiaCnGmmTimerExpiry = FieldsMessage<0x956F, kGmmTimer>;

// Written out by hand because a PLMN identity sits between the numbers, and a field row describes
// just a plain unsigned field.
struct CnNtmInformationBody {
    unsigned currentCellId = 0;
    IePlmnIdentity plmnIdentity;
    unsigned registrationStatus = 0;
    unsigned currentLac = 0;
    unsigned gsmBandInfo = 0;
    unsigned rac = 0;

    // The PLMN identity consumes its own bits, so the position of what follows depends on it. The
    // four fields after it take 8 + 16 + 8 + 8 = 40 bits.
    void decode(DecodeData& d) {
        currentCellId = d.decodeUnsignedBits(32);
        plmnIdentity.decode(d);
        registrationStatus = d.decodeUnsignedBits(8);
        currentLac = d.decodeUnsignedBits(16);
        gsmBandInfo = d.decodeUnsignedBits(8);
        rac = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(32, currentCellId, "Current Cell ID");
        // The identity writes its own text with no label from here, and keeps its wire position
        // between cell id and registration status.
        plmnIdentity.decodeText(t);
        showEnum(t, 8, "Registration Status", registrationStatus, ntmRegistrationStatusText);
        t.addUInt(16, currentLac, "Current LAC");
        showEnum(t, 8, "GSM Band Info", gsmBandInfo, gsmBandInfoText);
        t.addUInt(8, rac, "RAC");
    }
};

using MsgNokiaCnNtmInformation = BodyMessage<0x9566, CnNtmInformationBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
