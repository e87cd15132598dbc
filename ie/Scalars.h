// Scalar information elements: one value each, shown by their owner as the
// value text of a group; their own text only accounts their bits.
#pragma once

#include <cstdint>
#include <cstdio>

#include "ie/IeSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// A 16-bit fixed-point value in units of 1/Scale, shown with two decimals.
template <class Stored, unsigned Scale>
class IeFixed16 {
public:
    void decode(DecodeData& d) {
        if (std::is_signed<Stored>::value)
            value = static_cast<Stored>(d.decodeSignedBits(16));
        else
            value = static_cast<Stored>(d.decodeUnsignedBits(16));
    }
    const char* valueText(char* buf, int size) const {
        std::snprintf(buf, static_cast<std::size_t>(size), "%.2lf", value / static_cast<double>(Scale));
        return buf;
    }
    int decodeText(DecodeTextData& t) const { return t.skipBits(16); }
    Stored raw() const { return value; }

private:
    Stored value = 0;
};

using IeFixedS16Q8 = IeFixed16<std::int16_t, 256>;
using IeFixedU16Q8 = IeFixed16<std::uint16_t, 256>;
using IeFixedU16Q10 = IeFixed16<std::uint16_t, 1024>;

// GSM ARFCN, octets least significant first; 1024 and above mean none.
class IeArfcnLe16 {
public:
    void decode(DecodeData& d) { value = static_cast<std::uint16_t>(d.decodeUnsignedBitsLittleEndian(16)); }
    const char* valueText(char* buf, int size) const {
        if (value < 1024)
            std::snprintf(buf, static_cast<std::size_t>(size), "%d", static_cast<int>(value));
        else
            std::snprintf(buf, static_cast<std::size_t>(size), "%s", "ARFCN not present");
        return buf;
    }
    int decodeText(DecodeTextData& t) const { return t.skipBits(16); }
    std::uint16_t raw() const { return value; }

private:
    std::uint16_t value = 0;
};

// BSIC octet: NCC in bits 5..3, BCC in bits 2..0; 64 and above are invalid.
class IeGsmBsic8 {
public:
    void decode(DecodeData& d) { value = static_cast<std::uint8_t>(d.decodeUnsignedBits(8)); }
    const char* valueText(char* buf, int size) const {
        if (value >= 64)
            std::snprintf(buf, static_cast<std::size_t>(size), "%s", "Invalid");
        else
            std::snprintf(buf, static_cast<std::size_t>(size), "(%d) %d-%d", value, value >> 3, value & 7);
        return buf;
    }
    int decodeText(DecodeTextData& t) const { return t.skipBits(8); }
    std::uint8_t raw() const { return value; }

private:
    std::uint8_t value = 0;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
