// What the GSM and GPRS message families share: the header values they ask,
// the choice of a form by trace code, and the readers whose octet order the
// form decides.
#pragma once

#include <initializer_list>

#include "headers/HeaderIeId.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The header's trace code, 0 when it has none.
inline unsigned traceCodeOf(MessageDecodeText& message) { return message.getIeUIntValue(HeaderIeId::traceCode, 0); }

// The header's hardware model, 0 when it has none.
inline unsigned hwModelOf(MessageDecodeText& message) { return message.getIeUIntValue(HeaderIeId::hwModel, 0); }

inline bool isOneOf(unsigned value, std::initializer_list<unsigned> candidates) {
    for (unsigned candidate : candidates)
        if (candidate == value) return true;
    return false;
}

// A 16- or 32-bit field in the octet order of the form.
inline unsigned readUnsigned(DecodeData& d, unsigned bits, bool littleEndian) {
    return littleEndian ? d.decodeUnsignedBitsLittleEndian(bits) : d.decodeUnsignedBits(bits);
}
inline int readSigned(DecodeData& d, unsigned bits, bool littleEndian) {
    return littleEndian ? d.decodeSignedBitsLittleEndian(bits) : d.decodeSignedBits(bits);
}

// A 16-bit little-endian field with a range check (as readChecked).
inline unsigned readCheckedLe16(DecodeData& d, const char* field, unsigned min, unsigned max) {
    unsigned value = d.decodeUnsignedBitsLittleEndian(16);
    if (value < min || value > max)
        d.reportRangeFault(field, value, static_cast<int>(min), static_cast<int>(max), d.getPos() - 16, d.getPos());
    return value;
}

// The presence flags of a field or layout read in one of two octet orders.
struct OctetOrderForm {
    std::uint8_t littleEndian = 0;
    std::uint8_t bigEndian = 0;

    void clear() { littleEndian = bigEndian = 0; }
    // Sets the flag of the chosen order and returns whether it is little-endian.
    bool choose(bool isLittleEndian) {
        (isLittleEndian ? littleEndian : bigEndian) = 1;
        return isLittleEndian;
    }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
