// GSM and GPRS information elements of the mode reports and GSM traces:
// measured cells, cell parameters, scan results, signal strengths, transmit
// powers, coding schemes and timeslot flags, and the helpers they share with
// the GSM messages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ie/IeScalar.h"
#include "ie/IeSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// ------------------------------------------------------------- the elements

// One adjacent-channel signal strength (signed).
class IeGsmSignalStrength {
public:
    void decode(DecodeData& d) { value = static_cast<std::int8_t>(d.decodeSignedBits(8)); }
    int decodeText(DecodeTextData& t) const;
    std::int8_t value = 0;
};

// One transmit power.
class IeTxPowerValue {
public:
    void decode(DecodeData& d) { value = static_cast<std::uint8_t>(d.decodeUnsignedBits(8)); }
    int decodeText(DecodeTextData& t) const;
    std::uint8_t value = 0;
};

// The GPRS or EGPRS coding scheme in one of the two numberings.
template <ValueNameFn Names>
class IeGprsCodingScheme {
public:
    void decode(DecodeData& d) { value = static_cast<std::uint8_t>(d.decodeUnsignedBits(8)); }
    int decodeText(DecodeTextData& t) const {
        return showEnum(t, 8, "Coding Scheme", value, Names);
    }
    std::uint8_t value = 0;
};
using IeGprsCodingSchemeA = IeGprsCodingScheme<gprsCodingSchemeAText>;
using IeGprsCodingSchemeB = IeGprsCodingScheme<gprsCodingSchemeBText>;

// A carrier as ARFCN, band and BSIC, the leading fields of several cells.
struct GsmCarrier {
    IeArfcnLe16 arfcn;
    std::uint8_t band = 0;
    IeGsmBsic8 bsic;

    void decode(DecodeData& d) {
        arfcn.decode(d);
        band = static_cast<std::uint8_t>(d.decodeUnsignedBits(8));
        bsic.decode(d);
    }
    void decodeText(DecodeTextData& t, const char* bandLabel = "Band") const {
        showGroup(t, "ARFCN", arfcn);
        showEnum(t, 8, bandLabel, band, gsmBandText);
        showGroup(t, "BSIC", bsic);
    }
};

// One measured GSM cell (variant 0: RxQual, C1, C2) or GPRS cell (any other
// variant: C31, C32).
class IeGsmMeasuredCell {
public:
    void decode(DecodeData& d, int variant);
    int decodeText(DecodeTextData& t) const;

    enum : unsigned { kGsmVariant, kGprsVariant };
    ChoiceFlags<2> present;
    GsmCarrier carrier;
    std::int8_t rxLev = 0;
    std::uint8_t rxQual = 0;
    std::int16_t c1 = 0;
    std::int16_t c2 = 0;
    std::int16_t c31 = 0;
    std::int16_t c32 = 0;
};

// The parameters of one GSM cell.
class IeGsmCellInfo {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

    GsmCarrier carrier;
    std::uint8_t msTxPwrMaxCch = 0;
    std::uint8_t rxLevAccessMin = 0;
    std::uint8_t cellBarAccess = 0;
    std::uint16_t lac = 0;
    std::uint16_t cellId = 0;
};

// One GSM scan result.
class IeGsmScanEntry {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

    IeArfcnLe16 arfcn;
    std::uint8_t rxLev = 0;
    IeGsmBsic8 bsic;
};

// Eight one-bit timeslot flags.
class IeTimeslotInUseArray {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;
    Repeated<std::uint8_t, 8> flags;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
