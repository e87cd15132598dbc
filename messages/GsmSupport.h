// What the GSM and GPRS message families share: the choice of a form (and its
// octet order) by trace code.
#pragma once

#include <initializer_list>

#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

inline bool isOneOf(unsigned value, std::initializer_list<unsigned> candidates) {
    for (unsigned candidate : candidates)
        if (candidate == value) return true;
    return false;
}

// The presence flags of a field or layout read in one of two octet orders.
struct OctetOrderForm {
    std::uint8_t littleEndian = 0;
    std::uint8_t bigEndian = 0;

    void clear() { littleEndian = bigEndian = 0; }
    // Sets the flag of the chosen order and returns the order.
    OctetOrder choose(bool isLittleEndian) {
        (isLittleEndian ? littleEndian : bigEndian) = 1;
        return isLittleEndian ? OctetOrder::littleEndian : OctetOrder::bigEndian;
    }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
