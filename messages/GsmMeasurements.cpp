/*
 * Formats the averaged C/I value, decodes and shows the adjacent-channel report, and lists the
 * dispatch rows of the measurement messages. The adjacent-channel code works by position: decode
 * fills an array of signal strengths in wire order, and decodeText pairs each entry with the label
 * at the same index. The other measurement bodies do their work in the header.
 */
#include "messages/GsmMeasurements.h"

#include <cmath>

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// 0 means no measurement; a negative value has no logarithm and is shown as
// invalid with its raw value.
const char* carrierToInterferenceText(ValueText& buf, int raw) {
    // Zero and negative values must be handled before the logarithm, which would give minus
    // infinity or NaN for them.
    if (raw == 0) return buf.format("%s", "(0) Invalid");
    if (raw < 0) return buf.format("(%d) Invalid", raw);
    // The divisor is a floating-point 16.0 so that fractions survive. Raw 160 is a ratio of 10 and
    // gives "(160) 10.00 "; raw 8 is 0.5 and gives "(8) -3.01 ".
    return buf.format("(%d) %.2f ", raw, 10.0 * std::log10(raw / 16.0));
}

// The order must match the wire order of strengths, because the index is the only link between a
// label and its value.
static const char* const kStrengthLabels[GsmAdjacentChannelMeasurementsBody::kStrengths] = {
    "Serving channel signal strength",
    "Upper adjacent channel signal strength",
    "Upper adjacent plus one channel signal strength",
    "Lower adjacent channel signal strength",
    "Lower adjacent plus one channel signal strength",
};

void GsmAdjacentChannelMeasurementsBody::decode(DecodeData& d) {
    // Only the channel number needs an octet order here; the type and band are single octets.
    servingChannel = d.decodeUnsignedBitsLittleEndian(16);
    servingChannelType = d.decodeUnsignedBits(8);
    servingBand = d.decodeUnsignedBits(8);
    for (IeGsmSignalStrength& strength : strengths) strength.decode(d);
    reservedByte = d.decodeUnsignedBits(8);
}

void GsmAdjacentChannelMeasurementsBody::decodeText(DecodeTextData& t) const {
    // 65535 is the all-ones value of the field and stands for a hopping serving channel, which has
    // no single channel number.
    showSpecial(t, 16, "Serving channel number", servingChannel, 65535, "(%d) Not valid. Freq hopping in use.",
                "%d");
    showEnum(t, 8, "Serving channel type", servingChannelType, servingChannelTypeText);
    showEnum(t, 8, "Serving_band", servingBand, servingBandText);
    for (std::size_t i = 0; i < kStrengths; ++i) showGroup(t, kStrengthLabels[i], strengths[i]);
    t.addUInt(8, reservedByte, "Reserved_byte");
}

DispatchRows gsmMeasurementRows() {
    // Static rows remain in existence after the function returns, as a result that refers to them
    // would need.
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaCIAverage>(),
        dispatchRow<MsgNokiaGsmMeasurements>(),
        dispatchRow<MsgNokiaGprsMeasurements>(),
        dispatchRow<MsgNokiaGprsNeighborMeasurements>(),
        dispatchRow<MsgNokiaWcdmaMeasurements>(),
        dispatchRow<MsgNokiaGsmServingCellInfo>(),
        dispatchRow<MsgNokiaGsmNeighborCellInfo>(),
        dispatchRow<MsgNokiaGsmAdjacentChannelMeasurements>(),
        dispatchRow<MsgNokiaGsmScanResult>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
