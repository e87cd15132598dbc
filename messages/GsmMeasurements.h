// GSM, GPRS and WCDMA measurement and cell information traces: C/I, measured
// serving and neighbour cells, a WCDMA cell seen from GSM, cell parameters,
// adjacent-channel signal strengths and band scan results.
#pragma once

#include <cstdint>

#include "ie/GsmIes.h"
#include "messages/GsmSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The value text of an averaged C/I in units of 1/16: 10 log10 of it in dB.
const char* carrierToInterferenceText(ValueText& buf, int raw);

// Keeps the raw signed value; the conversion to dB happens only when the text is made.
struct CIAverageBody {
    std::int16_t ci = 0;

    void decode(DecodeData& d) { ci = static_cast<std::int16_t>(d.decodeSignedBits(16)); }
    void decodeText(DecodeTextData& t) const {
        // The buffer is a local that lives through the addText call, so text formatted into it is
        // still there when it is passed on.
        ValueText buf;
        t.addText(16, "C/I", carrierToInterferenceText(buf, ci));
    }
};

using MsgNokiaCIAverage = BodyMessage<0x9503, CIAverageBody>;

// The serving cell comes first, then a count and that many neighbours in the same cell format.
struct GsmMeasurementsBody {
    IeGsmMeasuredCell serving;
    unsigned neighbourCount = 0;
    Repeated<IeGsmMeasuredCell, 64> neighbours;

    void decode(DecodeData& d) {
        // The second argument selects the cell variant: 0 here and for the neighbours below, 1 for
        // the GPRS form in GprsMeasuredCell.
        serving.decode(d, 0);
        // The bound 64 equals the capacity of neighbours; raising one requires raising the other.
        // The count is little-endian, so the octets 03 00 mean three neighbours.
        neighbourCount = readChecked(d, 16, "Number_of_neighbors", 0, 64, OctetOrder::littleEndian);
        // The lambda is needed because the cell's decode takes the variant as an extra argument.
        decodeRepeated(d, neighbours, counted(neighbourCount), [&d](IeGsmMeasuredCell& n) { n.decode(d, 0); });
    }
    void decodeText(DecodeTextData& t) const {
        showGroup(t, "ServingCellMeasurementData", serving);
        t.addUInt(16, neighbourCount, "Number of neighbors");
        showArray(t, "Neighbors", neighbours);
    }
};

using MsgNokiaGsmMeasurements = BodyMessage<0x9514, GsmMeasurementsBody>;

// A measured cell of the GPRS variant (C31, C32).
struct GprsMeasuredCell {
    // Wrapping the cell fixes its variant, which gives OneIeBody an element whose decode needs
    // nothing but the data.
    IeGsmMeasuredCell cell;
    void decode(DecodeData& d) { cell.decode(d, 1); }
    // Hands on the int result of the wrapped cell's decodeText unchanged.
    int decodeText(DecodeTextData& t) const { return cell.decodeText(t); }
};

// The labels are named arrays because they are passed to OneIeBody as template arguments, where a
// string literal is not allowed.
inline constexpr char kServingCellMeasurementData[] = "ServingCellMeasurementData";
inline constexpr char kGsmServingCellInfo[] = "GsmServingCellInfo";
inline constexpr char kGsmNeighborCellInfo[] = "GsmNeighborCellInfo";

// Both GPRS reports show their cell under the serving-cell label.
using MsgNokiaGprsMeasurements = BodyMessage<0x9515, OneIeBody<GprsMeasuredCell, kServingCellMeasurementData>>;
using MsgNokiaGprsNeighborMeasurements =
    BodyMessage<0x9516, OneIeBody<GprsMeasuredCell, kServingCellMeasurementData>>;
using MsgNokiaGsmServingCellInfo = BodyMessage<0x9518, OneIeBody<IeGsmCellInfo, kGsmServingCellInfo>>;
using MsgNokiaGsmNeighborCellInfo = BodyMessage<0x9519, OneIeBody<IeGsmCellInfo, kGsmNeighborCellInfo>>;

// Describes one WCDMA cell by carrier, scrambling code and three signal values.
struct WcdmaMeasurementsBody {
    IeArfcnLe16 arfcn;
    unsigned psc = 0;
    unsigned rssi = 0;
    unsigned rscp = 0;
    unsigned ecNo = 0;

    void decode(DecodeData& d) {
        arfcn.decode(d);
        // WCDMA has 512 primary scrambling codes, so 0 to 511 is accepted out of the 16 bits sent.
        psc = readChecked(d, 16, "PSC", 0, 511, OctetOrder::littleEndian);
        rssi = d.decodeUnsignedBits(8);
        rscp = d.decodeUnsignedBits(8);
        // Passes over the octet between RSCP and the last value; without it ecNo would be read one
        // octet too early.
        d.jumpBits(8);
        ecNo = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        showGroup(t, "ARFCN", arfcn);
        t.addUInt(16, psc, "PSC");
        // The three signal values are shown as raw octets; no offset or scale is applied to turn
        // them into dBm or dB.
        t.addUInt(8, rssi, "UARFCN_RSSI");
        t.addUInt(8, rscp, "RSCP");
        t.addUInt(8, ecNo, "ECNO");
    }
};

using MsgNokiaWcdmaMeasurements = BodyMessage<0x9517, WcdmaMeasurementsBody>;

struct GsmAdjacentChannelMeasurementsBody {
    // Also the size of the label table used by decodeText, so a change here needs matching labels
    // there.
    static constexpr std::size_t kStrengths = 5;
    unsigned servingChannel = 0;
    unsigned servingChannelType = 0;
    unsigned servingBand = 0;
    // Wire order: serving channel, upper adjacent, upper plus one, lower adjacent, lower plus one.
    IeGsmSignalStrength strengths[kStrengths];
    unsigned reservedByte = 0;

    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
};

using MsgNokiaGsmAdjacentChannelMeasurements = BodyMessage<0x951E, GsmAdjacentChannelMeasurementsBody>;

// One band and a counted list of scanned carriers.
struct GsmScanResultBody {
    unsigned band = 0;
    unsigned resultCount = 0;
    // The count is one octet, at most 255, so a full list fits in these 256 places.
    Repeated<IeGsmScanEntry, 256> results;

    void decode(DecodeData& d) {
        band = d.decodeUnsignedBits(8);
        // Read without a range check because no 8-bit value exceeds the capacity of results.
        resultCount = d.decodeUnsignedBits(8);
        decodeRepeated(d, results, counted(resultCount));
    }
    void decodeText(DecodeTextData& t) const {
        // The band is printed as a plain number here, not named through a table.
        t.addUInt(8, band, "band");
        t.addUInt(8, resultCount, "NrOfResults");
        showArrayOfGroups(t, "ScannedCarrierData_ARRAY", "data", results);
    }
};

using MsgNokiaGsmScanResult = BodyMessage<0x951F, GsmScanResultBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
