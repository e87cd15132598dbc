// GSM RLC/MAC and timer traces: coding scheme and block counters of a TBF,
// the stalled window, the packet control acknowledgement burst, MAC, RLC and
// RR timer expiry, the TBF timeslot configuration, the GPRS cell
// capabilities and the N3102/N3104 counters.
#include "messages/Families.h"
#include "platform/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

constexpr unsigned kTbfRelease = 3;  // action whose coding scheme is not applicable
constexpr unsigned kTfiNotPresent = 255;

}  // namespace

class MsgNokiaGsmRlcCodingScheme : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x9500;
    explicit MsgNokiaGsmRlcCodingScheme(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            action = d.decodeUnsignedBits(8);
            direction = d.decodeUnsignedBits(8);
            codingScheme = d.decodeUnsignedBits(8);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            showEnum(t, 8, "Action", action, tbfActionText);
            showEnum(t, 8, "Direction", direction, gsmRlcDirectionText);
            showFormat(t, 8, "CS", "%s", action == kTbfRelease ? "N/A" : gsmRlcCodingSchemeText(codingScheme));
        });
    }

private:
    unsigned action = 0;
    unsigned direction = 0;
    unsigned codingScheme = 0;
};

class MsgNokiaGsmRlcBlockCounters : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x9501;
    explicit MsgNokiaGsmRlcBlockCounters(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            blocks = d.decodeUnsignedBits(32);
            missingBlocks = d.decodeUnsignedBits(32);
            direction = d.decodeUnsignedBits(8);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            t.addUInt(32, blocks, "Blocks");
            t.addUInt(32, missingBlocks, "MissingBlocks");
            showEnum(t, 8, "Direction", direction, gsmRlcDirectionText);
        });
    }

private:
    unsigned blocks = 0;
    unsigned missingBlocks = 0;
    unsigned direction = 0;
};

class MsgNokiaGsmRlcWindowStalled : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x9502;
    explicit MsgNokiaGsmRlcWindowStalled(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] { stalled = d.decodeUnsignedBits(8); });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] { showEnum(t, 8, "Stalled", stalled, rlcWindowStalledText); });
    }

private:
    unsigned stalled = 0;
};

// The 16-bit packet control acknowledgement in access-burst format. The
// three bits after shortMT_part2 are TN_RRBP or spare, chosen by the two
// fields before them; MESSAGE_TYPE is shown as one number combined from the
// fields around it.
class MsgNokiaGsmMacPcaBurst : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x9508;
    explicit MsgNokiaGsmMacPcaBurst(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            hasTnRrbp = false;
            hasSpare = false;
            dummy = d.decodeUnsignedBits(5);
            messageType = d.decodeUnsignedBits(3);
            shortMtPart2 = d.decodeUnsignedBits(3);
            if ((messageType == 0 && shortMtPart2 != 0) || (messageType == 6 && shortMtPart2 == 7)) {
                hasTnRrbp = true;
                tnRrbp = d.decodeUnsignedBits(3);
            } else {
                hasSpare = true;
                spare = d.decodeUnsignedBits(3);
            }
            ctrlAck = d.decodeUnsignedBits(2);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            t.addUInt(5, dummy, "dummy");
            showFormat(t, 3, "MESSAGE_TYPE", "%d", static_cast<int>(combinedMessageType()));
            t.addUInt(3, shortMtPart2, "shortMT_part2");
            if (hasTnRrbp) t.addUInt(3, tnRrbp, "TN_RRBP");
            if (hasSpare) t.skipBits(3);
            showEnum(t, 2, "CTRL_ACK", ctrlAck, ctrlAckText);
        });
    }

private:
    unsigned combinedMessageType() const {
        const unsigned next = hasTnRrbp ? tnRrbp : spare;  // the three bits after shortMT_part2
        if (messageType == 0 && shortMtPart2 != 0) return shortMtPart2 * 8 + next;
        if (messageType == 0) return 0;
        if (messageType == 6 && shortMtPart2 == 7) return messageType * 8 + shortMtPart2;
        return messageType * 64 + shortMtPart2 * 8 + next;
    }

    bool hasTnRrbp = false;
    bool hasSpare = false;
    unsigned dummy = 0;
    unsigned messageType = 0;
    unsigned shortMtPart2 = 0;
    unsigned tnRrbp = 0;
    unsigned spare = 0;
    unsigned ctrlAck = 0;
};

namespace {

// Expiry of one timer: its number, named by the table of the layer.
template <unsigned Id, ValueNameFn TimerTable>
class TimerExpiryMessage : public MessageDecodeText {
public:
    static constexpr unsigned kId = Id;
    explicit TimerExpiryMessage(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] { timer = d.decodeUnsignedBits(16); });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] { showEnum(t, 16, "Timer", timer, TimerTable); });
    }

private:
    unsigned timer = 0;
};

}  // namespace

using MsgNokiaGsmMacTimerExpiry = TimerExpiryMessage<0x9509, gsmMacTimerText>;
using MsgNokiaGsmRlcTimerExpiry = TimerExpiryMessage<0x950E, gsmRlcTimerText>;
using MsgNokiaGsmRrTimerExpiry = TimerExpiryMessage<0x950F, gsmRrTimerText>;

class MsgNokiaGsmMacGprsTimeslotConfig : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x950A;
    explicit MsgNokiaGsmMacGprsTimeslotConfig(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            action = d.decodeUnsignedBits(8);
            tbfDirection = d.decodeUnsignedBits(8);
            tfi = d.decodeUnsignedBits(8);
            timeslotAllocation.decode(d);
            macMode = d.decodeUnsignedBits(8);
            rlcMode = d.decodeUnsignedBits(8);
            usfGranularity = d.decodeUnsignedBits(8);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            showEnum(t, 8, "Action", action, tbfActionText);
            showEnum(t, 8, "TBF", tbfDirection, tbfDirectionText);
            showTfi(t);
            showGroup(t, "TimeslotAllocation", timeslotAllocation);
            showEnum(t, 8, "MAC Mode", macMode, macModeText);
            showEnum(t, 8, "RLC Mode", rlcMode, gprsRlcModeText);
            showEnum(t, 8, "USF Granularity", usfGranularity, usfGranularityText);
        });
    }

private:
    void showTfi(DecodeTextData& t) const {
        const int value = static_cast<int>(tfi);
        if (tfi == kTfiNotPresent)
            showFormat(t, 8, "TFI", "(%d) TFI not present", value);
        else
            showFormat(t, 8, "TFI", "(%d) %.2f ", value, static_cast<double>(value));
    }

    unsigned action = 0;
    unsigned tbfDirection = 0;
    unsigned tfi = 0;
    IeTimeslotAllocation timeslotAllocation;
    unsigned macMode = 0;
    unsigned rlcMode = 0;
    unsigned usfGranularity = 0;
};

// The GPRS capabilities of the cell: nine octets, each named by its table.
class MsgNokiaGsmMacGprsCellInfo : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x950B;
    explicit MsgNokiaGsmMacGprsCellInfo(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            for (unsigned& value : values) value = d.decodeUnsignedBits(8);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            for (std::size_t i = 0; i < kFields; ++i) showEnum(t, 8, kLayout[i].label, values[i], kLayout[i].table);
        });
    }

private:
    struct Field {
        const char* label;
        ValueNameFn table;
    };
    static constexpr Field kLayout[] = {
        {"NMO", nmoText},
        {"Access burst type", accessBurstTypeText},
        {"Control Ack type", controlAckTypeText},
        {"EGPRS Support", egprsSupportText},
        {"EPRACH Support", eprachSupportText},
        {"PFC Support", pfcSupportText},
        {"DTM Support", dtmSupportText},
        {"CCN Support", ccnSupportText},
        {"Extended UL TBF Support", extendedUlTbfSupportText},
    };
    static constexpr std::size_t kFields = sizeof(kLayout) / sizeof(kLayout[0]);

    unsigned values[kFields] = {};
};

using MsgNokiaGsmRlcN3102 = HeaderOnlyMessage<0x950C>;
using MsgNokiaGsmRlcN3104 = HeaderOnlyMessage<0x950D>;

DispatchRows gsmRlcMacTraceRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaGsmRlcCodingScheme>(),       dispatchRow<MsgNokiaGsmRlcBlockCounters>(),
        dispatchRow<MsgNokiaGsmRlcWindowStalled>(),      dispatchRow<MsgNokiaGsmMacPcaBurst>(),
        dispatchRow<MsgNokiaGsmMacTimerExpiry>(),        dispatchRow<MsgNokiaGsmMacGprsTimeslotConfig>(),
        dispatchRow<MsgNokiaGsmMacGprsCellInfo>(),       dispatchRow<MsgNokiaGsmRlcN3102>(),
        dispatchRow<MsgNokiaGsmRlcN3104>(),              dispatchRow<MsgNokiaGsmRlcTimerExpiry>(),
        dispatchRow<MsgNokiaGsmRrTimerExpiry>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
