#include "messages/GprsModeReports.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

bool MsgNokiaGprsTimeslotConfig::decode(DecodeData& d, const LogDecoderState&) {
    return decodeMessage(*this, d, [&] {
        countForm = flagForm = 0;
        bool count = isOneOf(traceCodeOf(*this), {0x00EC0007, 0x01100007});
        event.decode(d);
        if (count) {
            countForm = 1;
            timeslotCount = d.decodeUnsignedBits(8);
        } else {
            flagForm = 1;
            decodeValues(d, allocation, fixedNumber(), 1);
        }
    });
}

int MsgNokiaGprsTimeslotConfig::decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
    decode(d, s);
    return writeMessage(*this, kId, t, [&] {
        event.decodeText(t);
        if (countForm == 1) t.addUInt(8, timeslotCount, "Timeslot count");
        // Each item's value is the flag's name; the item holds only its bit.
        if (flagForm == 1)
            showAccountedArray(t, "Timeslot allocation", "", allocation, 1, [](ValueText& item, std::uint8_t flag) {
                return item.format("%s", timeslotAllocationText(flag));
            });
    });
}

static const char* const kCounterLabels[MsgNokiaGprsDataCounters::kCounters] = {
    "SNDC_Rec",    "SNDC_Sent",    "LLC3_Rec",     "LLC3_Sent",   "LLC3_Resent", "LLC5_Rec",     "LLC5_Sent",
    "LLC5_Resent", "LLC9_Rec",     "LLC9_Sent",    "LLC9_Resent", "LLC11_Rec",   "LLC11_Sent",   "LLC11_Resent",
    "RLC_Rec",     "RLC_DL_Ack",   "RLC_Sent",     "RLC_Resent",  "RLC_UL_Ack",
};

bool MsgNokiaGprsDataCounters::decode(DecodeData& d, const LogDecoderState&) {
    return decodeMessage(*this, d, [&] {
        form.clear();
        downlinkCodingScheme.clear();
        uplinkCodingScheme.clear();
        const OctetOrder order =
            form.choose(isOneOf(traceCodeOf(*this), {0x00F90000, 0x00F80000, 0x00040004, 0x00040003}));
        unsigned hwModel = hwModelOf(*this);
        for (unsigned& counter : counters) counter = readUnsigned(d, 32, order);
        downlinkCodingScheme.decode(d, hwModel);
        downlinkTimeslots = d.decodeUnsignedBits(8);
        uplinkCodingScheme.decode(d, hwModel);
        uplinkTimeslots = d.decodeUnsignedBits(8);
    });
}

int MsgNokiaGprsDataCounters::decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
    decode(d, s);
    return writeMessage(*this, kId, t, [&] {
        for (std::size_t i = 0; i < kCounters; ++i) t.addUInt(32, counters[i], kCounterLabels[i]);
        showGroupOf(t, "rlc_dl_cs", [&] { downlinkCodingScheme.decodeText(t); });
        t.addUInt(8, downlinkTimeslots, "RLC_DL_TS");
        showGroupOf(t, "rlc_ul_cs", [&] { uplinkCodingScheme.decodeText(t); });
        t.addUInt(8, uplinkTimeslots, "RLC_UL_TS");
    });
}

DispatchRows gprsModeReportRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaGprsCodingScheme>(),
        dispatchRow<MsgNokiaGprsTimeslotConfig>(),
        dispatchRow<MsgNokiaGprsContextInfo>(),
        dispatchRow<MsgNokiaGprsLlcPduSize>(),
        dispatchRow<MsgNokiaGprsDataCounters>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
