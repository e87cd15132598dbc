/*
 * Decodes and shows the two GPRS reports whose layout depends on the trace header, and lists the
 * family's rows for the dispatch. Each decode takes the trace code from the message, picks a form
 * and records it in the body; decodeText relies on that record, so it must run after decode.
 */
#include "messages/GprsModeReports.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

void GprsTimeslotConfigBody::decode(DecodeData& d, MessageDecodeText& message) {
    // Drops the form of an earlier decode, since decodeText shows whichever forms are marked.
    form.clear();
    // Trace code 0x01100007, for instance, selects the count; a code outside the two selects the
    // flags.
    bool count = isOneOf(traceCodeOf(message), {0x00EC0007, 0x01100007});
    event.decode(d);
    if (count) {
        form.choose(kCountForm);
        timeslotCount = d.decodeUnsignedBits(8);
    } else {
        form.choose(kFlagForm);
        // Eight 1-bit flags fill the same 8 bits as the count, so only the trace code separates
        // the forms: an octet of 0x03 is a count of 3 or two set flags.
        decodeValues(d, allocation, fixedNumber(), 1);
    }
}

void GprsTimeslotConfigBody::decodeText(DecodeTextData& t) const {
    event.decodeText(t);
    if (form.has(kCountForm)) t.addUInt(8, timeslotCount, "Timeslot count");
    // Each item's value is the flag's name; the item holds only its bit.
    if (form.has(kFlagForm))
        showAccountedArray(t, "Timeslot allocation", "", allocation, 1, [](ValueText& item, std::uint8_t flag) {
            return item.format("%s", timeslotAllocationText(flag));
        });
}

// Entry i labels counters[i], so this order must stay the wire order. A label too many does not
// compile, but one too few would leave a null pointer at the end.
static const char* const kCounterLabels[GprsDataCountersBody::kCounters] = {
    "SNDC_Rec",    "SNDC_Sent",    "LLC3_Rec",     "LLC3_Sent",   "LLC3_Resent", "LLC5_Rec",     "LLC5_Sent",
    "LLC5_Resent", "LLC9_Rec",     "LLC9_Sent",    "LLC9_Resent", "LLC11_Rec",   "LLC11_Sent",   "LLC11_Resent",
    "RLC_Rec",     "RLC_DL_Ack",   "RLC_Sent",     "RLC_Resent",  "RLC_UL_Ack",
};

void GprsDataCountersBody::decode(DecodeData& d, MessageDecodeText& message) {
    form.clear();
    downlinkCodingScheme.clear();
    uplinkCodingScheme.clear();
    const OctetOrder order =
        chooseOctetOrder(form, isOneOf(traceCodeOf(message), {0x00F90000, 0x00F80000, 0x00040004, 0x00040003}));
    // Both directions use this one model: 0 selects numbering B, another value A.
    unsigned hwModel = hwModelOf(message);
    // Nineteen counters of 32 bits take 76 octets; the chosen octet order is applied to these
    // alone.
    for (unsigned& counter : counters) counter = readUnsigned(d, 32, order);
    downlinkCodingScheme.decode(d, hwModel);
    downlinkTimeslots = d.decodeUnsignedBits(8);
    uplinkCodingScheme.decode(d, hwModel);
    uplinkTimeslots = d.decodeUnsignedBits(8);
}

void GprsDataCountersBody::decodeText(DecodeTextData& t) const {
    for (std::size_t i = 0; i < kCounters; ++i) t.addUInt(32, counters[i], kCounterLabels[i]);
    showGroupOf(t, "rlc_dl_cs", [&] { downlinkCodingScheme.decodeText(t); });
    t.addUInt(8, downlinkTimeslots, "RLC_DL_TS");
    showGroupOf(t, "rlc_ul_cs", [&] { uplinkCodingScheme.decodeText(t); });
    t.addUInt(8, uplinkTimeslots, "RLC_UL_TS");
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
