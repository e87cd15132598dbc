// The scalar information elements: one value each, shown by the owner as the
// value of a group (valueText) while decodeText only accounts the bits.
#pragma once

#include <cstdint>
#include <cstdio>

#include "ie/IeSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// A 16-bit fixed-point value in units of 1/Scale, shown "%.2lf".
template <class Stored, int Scale>
class IeFixed16 : public ScalarIe {
public:
    void decode(DecodeData& d) {
        if (std::is_signed<Stored>::value)
            value = static_cast<Stored>(d.decodeSignedBits(16));
        else
            value = static_cast<Stored>(d.decodeUnsignedBits(16));
    }
    const char* valueText(char* buf, int size) const { return formatInto(buf, size, "%.2lf", value / double(Scale)); }
    int decodeText(DecodeTextData& t) const { return t.skipBits(16); }

    Stored value = 0;
};

using IeFixedS16Q8 = IeFixed16<std::int16_t, 256>;
using IeFixedU16Q8 = IeFixed16<std::uint16_t, 256>;
using IeFixedU16Q10 = IeFixed16<std::uint16_t, 1024>;

// BSIC octet: NCC in bits 5..3, BCC in bits 2..0; 64 and above are invalid.
class IeGsmBsic8 : public ScalarIe {
public:
    void decode(DecodeData& d) { value = static_cast<std::uint8_t>(d.decodeUnsignedBits(8)); }
    const char* valueText(char* buf, int size) const {
        if (value >= 64) return formatInto(buf, size, "Invalid");
        return formatInto(buf, size, "(%d) %d-%d", value, value >> 3, value & 7);
    }
    int decodeText(DecodeTextData& t) const { return t.skipBits(8); }

    std::uint8_t value = 0;
};

// GSM ARFCN, octets least significant first; 1024 and above mean none.
class IeArfcnLe16 : public ScalarIe {
public:
    void decode(DecodeData& d) { value = static_cast<std::uint16_t>(d.decodeUnsignedBitsLittleEndian(16)); }
    const char* valueText(char* buf, int size) const {
        if (value >= 1024) return formatInto(buf, size, "ARFCN not present");
        return formatInto(buf, size, "%d", value);
    }
    int decodeText(DecodeTextData& t) const { return t.skipBits(16); }

    std::uint16_t value = 0;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
