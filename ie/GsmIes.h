// GSM and GPRS information elements of the mode reports and GSM traces:
// signal strengths, transmit powers, coding schemes and timeslot flags, and
// the value-text helper their special raw values share with the GSM messages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ie/IeSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// ------------------------------------------------------- special raw values

// A raw value with a text of its own; the format may show the value ("%d").
struct SpecialValue {
    int value;
    const char* format;
};

// The value text of a field with special raw values: the matching special
// format, else normalFormat, each given the value as an int.
template <std::size_t N>
const char* specialValueText(ValueText& buf, int value, const SpecialValue (&specials)[N], const char* normalFormat) {
    const char* format = normalFormat;
    for (const SpecialValue& special : specials)
        if (special.value == value) format = special.format;
    std::snprintf(buf.data(), ValueText::size, format, value);
    return buf.c_str();
}

template <std::size_t N>
void showSpecialValues(DecodeTextData& t, int bits, const char* label, int value, const SpecialValue (&specials)[N],
                       const char* normalFormat) {
    ValueText buf;
    t.addText(bits, label, specialValueText(buf, value, specials, normalFormat));
}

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
        showEnum(t, 8, "Coding Scheme", value, Names);
        return 0;
    }
    std::uint8_t value = 0;
};
using IeGprsCodingSchemeA = IeGprsCodingScheme<gprsCodingSchemeAText>;
using IeGprsCodingSchemeB = IeGprsCodingScheme<gprsCodingSchemeBText>;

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
