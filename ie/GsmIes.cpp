/*
 * Reads GSM and GPRS cell records from a bit stream into plain fields and writes those fields out
 * as labelled text. decode takes the fields in message order, so moving one read shifts whatever
 * follows it. decodeText works from the stored fields alone and therefore comes after decode; it
 * returns what its last writing call returned.
 */
#include "ie/GsmIes.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

void IeGsmMeasuredCell::decode(DecodeData& d, int variant) {
    // Forgets the variant of an earlier decode, since decodeText tests the two flags separately.
    present.clear();
    carrier.decode(d);
    rxLev = static_cast<std::int8_t>(d.decodeSignedBits(8));
    if (variant == 0) {
        present.choose(kGsmVariant);
        rxQual = static_cast<std::uint8_t>(d.decodeUnsignedBits(8));
        // Least significant octet first, with sign: the octets 9C FF are 0xFF9C, which is -100.
        c1 = static_cast<std::int16_t>(d.decodeSignedBitsLittleEndian(16));
        c2 = static_cast<std::int16_t>(d.decodeSignedBitsLittleEndian(16));
    } else {
        present.choose(kGprsVariant);
        // Passes over the octet that holds rxQual in the other variant, so both variants take 40
        // bits after rxLev.
        d.jumpBits(8);
        c31 = static_cast<std::int16_t>(d.decodeSignedBitsLittleEndian(16));
        c32 = static_cast<std::int16_t>(d.decodeSignedBitsLittleEndian(16));
    }
}

int IeGsmMeasuredCell::decodeText(DecodeTextData& t) const {
    carrier.decodeText(t);
    int answer = showFormat(t, 8, "RxLev", "(%d) %d dBm", rxLev, rxLev);
    if (present.has(kGsmVariant)) {
        showSpecial(t, 8, "RxQual", rxQual, 255, "Not present", "%d");
        // The cast extends the sign: -5 becomes 0xFFFFFFFB, which cannot match the marker 0x7000
        // and is -5 again when read as an int.
        showSpecial(t, 16, "C1", static_cast<std::uint32_t>(c1), 0x7000, "Not present", "%d");
        answer = showSpecial(t, 16, "C2", static_cast<std::uint32_t>(c2), 0x7000, "Not present", "%d");
    }
    if (present.has(kGprsVariant)) {
        t.addInt(16, c31, "C31");
        answer = t.addInt(16, c32, "C32");
    }
    return answer;
}

void IeGsmCellInfo::decode(DecodeData& d) {
    carrier.decode(d);
    // The names given to readChecked are the labels decodeText writes for the same fields; change
    // them together.
    msTxPwrMaxCch = static_cast<std::uint8_t>(readChecked(d, 8, "MS_TXPWR_MAX_CCH", 0, 31));
    rxLevAccessMin = static_cast<std::uint8_t>(readChecked(d, 8, "RXLEV_ACCESS_MIN", 0, 63));
    cellBarAccess = static_cast<std::uint8_t>(readChecked(d, 8, "CELL_BAR_ACCESS", 0, 1));
    // This octet has no field; without the jump lac would start 8 bits early.
    d.jumpBits(8);
    lac = static_cast<std::uint16_t>(d.decodeUnsignedBits(16));
    cellId = static_cast<std::uint16_t>(d.decodeUnsignedBits(16));
}

int IeGsmCellInfo::decodeText(DecodeTextData& t) const {
    carrier.decodeText(t);
    t.addUInt(8, msTxPwrMaxCch, "MS_TXPWR_MAX_CCH");
    t.addUInt(8, rxLevAccessMin, "RXLEV_ACCESS_MIN");
    t.addUInt(8, cellBarAccess, "CELL_BAR_ACCESS");
    t.addUInt(16, lac, "LAC");
    return t.addUInt(16, cellId, "Cell_ID");
}

void IeGsmScanEntry::decode(DecodeData& d) {
    arfcn.decode(d);
    rxLev = static_cast<std::uint8_t>(d.decodeUnsignedBits(8));
    bsic.decode(d);
}

int IeGsmScanEntry::decodeText(DecodeTextData& t) const {
    showGroup(t, "ARFCN", arfcn);
    showFormat(t, 8, "RxLev", "(%d) %d dBm", rxLev, rxLev);
    // The group shows the octet split in two: 42 reads "(42) 5-2".
    return showGroup(t, "BSIC", bsic);
}

int IeGsmSignalStrength::decodeText(DecodeTextData& t) const {
    // The three highest values of the signed octet are reasons, not levels; each text has a %d for
    // the code itself.
    static const SpecialValue specials[] = {
        {127, "(%d) Not measured. Freq hopping in use."},
        {126, "(%d) Not measured. More than 30 neighbors allocated."},
        {125, "(%d) Not measured. Serving channel does not allow measurement."},
    };
    return showSpecialValues(t, 8, "Signal strength", value, specials, "%d");
}

int IeTxPowerValue::decodeText(DecodeTextData& t) const {
    return showSpecial(t, 8, "TxPower value", value, 255, "255 (invalid)", "%d");
}

void IeTimeslotInUseArray::decode(DecodeData& d) {
    decodeValues(d, flags, fixedNumber(), 1);
}

int IeTimeslotInUseArray::decodeText(DecodeTextData& t) const {
    return showArray(t, "timeslotInUseArray", flags,
                     [&t](std::uint8_t flag, int) { showEnum(t, 1, "Timeslot In Use", flag, timeslotInUseText); });
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
