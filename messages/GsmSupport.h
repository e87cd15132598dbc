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

// The presence flags of a layout read in one of two octet orders, one per
// order (indexed by OctetOrder).
using OctetOrderFlags = ChoiceFlags<2>;

// Sets the flag of the chosen order and returns the order.
inline OctetOrder chooseOctetOrder(OctetOrderFlags& flags, bool littleEndian) {
    const OctetOrder order = littleEndian ? OctetOrder::littleEndian : OctetOrder::bigEndian;
    flags.choose(static_cast<unsigned>(order));
    return order;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
