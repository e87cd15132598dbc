// What the WCDMA message families share besides the message shape: octet
// lists and labelled enumerations.
#pragma once

#include "headers/HeaderIeId.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// A list of octets read while whole octets are left.
template <std::size_t Capacity>
using OctetList = Repeated<std::uint8_t, Capacity>;

template <std::size_t Capacity>
void decodeOctets(DecodeData& d, OctetList<Capacity>& octets) {
    decodeRepeated(d, octets, untilEnd(8),
                   [&d](std::uint8_t& o) { o = static_cast<std::uint8_t>(d.decodeUnsignedBits(8)); });
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
