/*
 * Decodes and prints the combined serving and neighbour cell report, supplies text helpers that
 * several report bodies share, and lists the dispatch rows of the mode reports. For the combined
 * report, the trace code in the message header decides the octet order, which then applies to the
 * 16-bit fields. Neighbour data arrives column by column; decode gathers it into slots and
 * decodeText prints it neighbour by neighbour.
 */
#include "messages/GsmModeReports.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// These codes apply to the combined report only; the other reports that depend on a trace code
// compare against lists of their own.
bool isLittleEndianTraceCode(unsigned traceCode) {
    return isOneOf(traceCode, {0x0003000A, 0x00780006, 0x00790006});
}

void showIdentity(DecodeTextData& t, const char* label, unsigned value) {
    // The value is passed twice, signed for %d and unsigned for %X. 4660 becomes "4660 (1234h)".
    showFormat(t, 16, label, "%d (%04Xh)", static_cast<int>(value), value);
}

void showBsicOctet(DecodeTextData& t, unsigned value) {
    // A BSIC has six bits and ends at 63, so 98 lies outside it. Otherwise the upper part is the
    // NCC and the low three bits the BCC: 43 = 5 * 8 + 3 is shown as "5-3".
    if (value == 98)
        t.addText(8, "BSIC", "Invalid BSIC");
    else
        showFormat(t, 8, "BSIC", "%d-%d", static_cast<int>(value >> 3), static_cast<int>(value & 7));
}

void showPathLossCriterion(DecodeTextData& t, const char* label, int value) {
    // 0x7000 is 28672. A negative criterion becomes a large unsigned number in the cast, so it
    // cannot match the special value.
    showSpecial(t, 16, label, static_cast<std::uint32_t>(value), 0x7000, "Invalid", "%d");
}

// Every slot is on the wire whatever the count says; the slots and each
// neighbour column are read in turn, each loop stopping at an error.
void ServingNeighborInformationBody::decode(DecodeData& d, MessageDecodeText& message) {
    const OctetOrder order =
        isLittleEndianTraceCode(traceCodeOf(message)) ? OctetOrder::littleEndian : OctetOrder::bigEndian;
    // The loops below stop at an error, so slots they do not reach would otherwise keep values
    // from an earlier decode.
    neighbours = {};
    // Quality precedes level on the wire, while decodeText shows the level first.
    servingRxQual = d.decodeUnsignedBits(8);
    servingRxLev = d.decodeUnsignedBits(8);
    neighbourCount = readUnsigned(d, 16, order);
    // Keeps the print loop inside the array. A received count of 9 is stored, and also shown, as
    // 6.
    if (neighbourCount > kSlots) neighbourCount = kSlots;
    forEachSlot(d, [&](Neighbour& n) {
        n.bsic = d.decodeUnsignedBits(8);
        n.rxLev = d.decodeUnsignedBits(8);
    });
    forEachSlot(d, [&](Neighbour& n) { n.arfcn = readUnsigned(d, 16, order); });
    // The serving cell's C1 stands between the neighbour columns, and its C2 likewise, so these
    // reads cannot be grouped with the other serving fields.
    servingC1 = readSigned(d, 16, order);
    forEachSlot(d, [&](Neighbour& n) { n.c1 = readSigned(d, 16, order); });
    servingC2 = readSigned(d, 16, order);
    forEachSlot(d, [&](Neighbour& n) { n.c2 = readSigned(d, 16, order); });
    // Bounds the loop in decodeText; because of the limit above it is at most kSlots.
    neighboursToPrint = neighbourCount;
}

void ServingNeighborInformationBody::decodeText(DecodeTextData& t) const {
    t.addUInt(8, servingRxLev, "ServingRxLev");
    t.addUInt(8, servingRxQual, "ServingRxQual");
    showPathLossCriterion(t, "Serving C1", servingC1);
    showPathLossCriterion(t, "Serving C2", servingC2);
    t.addUInt(16, neighbourCount, "NumberOfNeighbors");
    t.beginArray("Neighbors", "");
    // Slots beyond the count were read to keep the position right, but are not printed.
    for (unsigned i = 0; i < neighboursToPrint; ++i) {
        const Neighbour& n = neighbours[i];
        t.beginArrayItem(static_cast<int>(i), "");
        t.addUInt(8, n.rxLev, "RxLev");
        showBsicOctet(t, n.bsic);
        t.addUInt(16, n.arfcn, "ARFCN");
        showPathLossCriterion(t, "C1", n.c1);
        showPathLossCriterion(t, "C2", n.c2);
        t.endArrayItem(static_cast<int>(i));
    }
    t.endArray();
}

DispatchRows gsmModeReportRows() {
    // The rows are static so that they still exist once the function has returned.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaServingCellInformation>(),
        dispatchRow<MsgNokiaNeighborCellInformation>(),
        dispatchRow<MsgNokiaDsfInformation>(),
        dispatchRow<MsgNokiaRltInformation>(),
        dispatchRow<MsgNokiaTxPowerLevelInformation>(),
        dispatchRow<MsgNokiaTimingAdvanceInformation>(),
        dispatchRow<MsgNokiaServingNeighborInformation>(),
        dispatchRow<MsgNokiaChannelConfigurationInformation>(),
        dispatchRow<MsgNokiaMobileRegistrationStatus>(),
        dispatchRow<MsgNokiaTraceOverflow>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
