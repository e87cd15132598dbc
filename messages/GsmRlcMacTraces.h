// GSM RLC/MAC and timer traces: coding scheme and block counters of a TBF,
// the stalled window, the packet control acknowledgement burst, MAC, RLC and
// RR timer expiry, the TBF timeslot configuration, the GPRS cell
// capabilities and the N3102/N3104 counters.
#pragma once

#include "messages/FieldsMessage.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

inline constexpr unsigned kTbfRelease = 3;  // action whose coding scheme is not applicable
inline constexpr unsigned kTfiNotPresent = 255;

// Rows of the bodies made of plain and enumerated fields only.
inline constexpr FieldRow kBlocks{"Blocks", 32};
inline constexpr FieldRow kMissingBlocks{"MissingBlocks", 32};
inline constexpr FieldRow kRlcDirection{"Direction", 8, gsmRlcDirectionText};
inline constexpr FieldRow kStalled{"Stalled", 8, rlcWindowStalledText};
// A timer is shown by its number: 3158 is T3158.
inline constexpr FieldRow kMacTimer{"Timer", 16, gsmMacTimerText};
inline constexpr FieldRow kRlcTimer{"Timer", 16, gsmRlcTimerText};
inline constexpr FieldRow kRrTimer{"Timer", 16, gsmRrTimerText};
inline constexpr FieldRow kNmo{"NMO", 8, nmoText};
inline constexpr FieldRow kAccessBurstType{"Access burst type", 8, accessBurstTypeText};
inline constexpr FieldRow kControlAckType{"Control Ack type", 8, controlAckTypeText};
inline constexpr FieldRow kEgprsSupport{"EGPRS Support", 8, egprsSupportText};
inline constexpr FieldRow kEprachSupport{"EPRACH Support", 8, eprachSupportText};
inline constexpr FieldRow kPfcSupport{"PFC Support", 8, pfcSupportText};
inline constexpr FieldRow kDtmSupport{"DTM Support", 8, dtmSupportText};
inline constexpr FieldRow kCcnSupport{"CCN Support", 8, ccnSupportText};
inline constexpr FieldRow kExtendedUlTbfSupport{"Extended UL TBF Support", 8, extendedUlTbfSupportText};

using MsgNokiaGsmRlcBlockCounters = FieldsMessage<0x9501, kBlocks, kMissingBlocks, kRlcDirection>;
using MsgNokiaGsmRlcWindowStalled = FieldsMessage<0x9502, kStalled>;
using MsgNokiaGsmMacTimerExpiry = FieldsMessage<0x9509, kMacTimer>;
using MsgNokiaGsmRlcTimerExpiry = FieldsMessage<0x950E, kRlcTimer>;
using MsgNokiaGsmRrTimerExpiry = FieldsMessage<0x950F, kRrTimer>;

// The GPRS capabilities of the cell: nine octets, each named by its table.
using MsgNokiaGsmMacGprsCellInfo = FieldsMessage<0x950B, kNmo, kAccessBurstType, kControlAckType, kEgprsSupport,
                                                 kEprachSupport, kPfcSupport, kDtmSupport, kCcnSupport,
                                                 kExtendedUlTbfSupport>;

using MsgNokiaGsmRlcN3102 = HeaderOnlyMessage<0x950C>;
using MsgNokiaGsmRlcN3104 = HeaderOnlyMessage<0x950D>;

struct GsmRlcCodingSchemeBody {
    unsigned action = 0;
    unsigned direction = 0;
    unsigned codingScheme = 0;

    void decode(DecodeData& d) {
        action = d.decodeUnsignedBits(8);
        direction = d.decodeUnsignedBits(8);
        codingScheme = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "Action", action, tbfActionText);
        showEnum(t, 8, "Direction", direction, gsmRlcDirectionText);
        showFormat(t, 8, "CS", "%s", action == kTbfRelease ? "N/A" : gsmRlcCodingSchemeText(codingScheme));
    }
};

// The 16-bit packet control acknowledgement in access-burst format. The
// three bits after shortMT_part2 are TN_RRBP or spare, chosen by the two
// fields before them; MESSAGE_TYPE is shown as one number combined from the
// fields around it.
struct GsmMacPcaBurstBody {
    enum : unsigned { kTnRrbp, kSpare };  // the alternatives of the three bits
    ChoiceFlags<2> present;
    unsigned dummy = 0;
    unsigned messageType = 0;
    unsigned shortMtPart2 = 0;
    unsigned tnRrbp = 0;
    unsigned spare = 0;
    unsigned ctrlAck = 0;

    void decode(DecodeData& d) {
        present.clear();
        dummy = d.decodeUnsignedBits(5);
        messageType = d.decodeUnsignedBits(3);
        shortMtPart2 = d.decodeUnsignedBits(3);
        if ((messageType == 0 && shortMtPart2 != 0) || (messageType == 6 && shortMtPart2 == 7)) {
            present.choose(kTnRrbp);
            tnRrbp = d.decodeUnsignedBits(3);
        } else {
            present.choose(kSpare);
            spare = d.decodeUnsignedBits(3);
        }
        ctrlAck = d.decodeUnsignedBits(2);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(5, dummy, "dummy");
        showFormat(t, 3, "MESSAGE_TYPE", "%d", static_cast<int>(combinedMessageType()));
        t.addUInt(3, shortMtPart2, "shortMT_part2");
        if (present.has(kTnRrbp)) t.addUInt(3, tnRrbp, "TN_RRBP");
        if (present.has(kSpare)) t.skipBits(3);
        showEnum(t, 2, "CTRL_ACK", ctrlAck, ctrlAckText);
    }
    unsigned combinedMessageType() const {
        const unsigned next = present.has(kTnRrbp) ? tnRrbp : spare;  // the three bits after shortMT_part2
        if (messageType == 0 && shortMtPart2 != 0) return shortMtPart2 * 8 + next;
        if (messageType == 0) return 0;
        if (messageType == 6 && shortMtPart2 == 7) return messageType * 8 + shortMtPart2;
        return messageType * 64 + shortMtPart2 * 8 + next;
    }
};

struct GsmMacGprsTimeslotConfigBody {
    unsigned action = 0;
    unsigned tbfDirection = 0;
    unsigned tfi = 0;
    IeTimeslotAllocation timeslotAllocation;
    unsigned macMode = 0;
    unsigned rlcMode = 0;
    unsigned usfGranularity = 0;

    void decode(DecodeData& d) {
        action = d.decodeUnsignedBits(8);
        tbfDirection = d.decodeUnsignedBits(8);
        tfi = d.decodeUnsignedBits(8);
        timeslotAllocation.decode(d);
        macMode = d.decodeUnsignedBits(8);
        rlcMode = d.decodeUnsignedBits(8);
        usfGranularity = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "Action", action, tbfActionText);
        showEnum(t, 8, "TBF", tbfDirection, tbfDirectionText);
        showTfi(t);
        showGroup(t, "TimeslotAllocation", timeslotAllocation);
        showEnum(t, 8, "MAC Mode", macMode, macModeText);
        showEnum(t, 8, "RLC Mode", rlcMode, gprsRlcModeText);
        showEnum(t, 8, "USF Granularity", usfGranularity, usfGranularityText);
    }
    void showTfi(DecodeTextData& t) const {
        const int value = static_cast<int>(tfi);
        if (tfi == kTfiNotPresent)
            showFormat(t, 8, "TFI", "(%d) TFI not present", value);
        else
            showFormat(t, 8, "TFI", "(%d) %.2f ", value, static_cast<double>(value));
    }
};

using MsgNokiaGsmRlcCodingScheme = BodyMessage<0x9500, GsmRlcCodingSchemeBody>;
using MsgNokiaGsmMacPcaBurst = BodyMessage<0x9508, GsmMacPcaBurstBody>;
using MsgNokiaGsmMacGprsTimeslotConfig = BodyMessage<0x950A, GsmMacGprsTimeslotConfigBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
