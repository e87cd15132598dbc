// Header values computed from the layer-3 library's elements and shared by
// several header classes.
#pragma once

#include "headers/HeaderIeId.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// GSM TDMA frame number of a starting time (T1', T3, T2); 0 when T3 > 51 or
// T2 > 26.
unsigned frameNumberFromStartingTime(unsigned t1Prime, unsigned t3, unsigned t2);
unsigned frameNumberFromStartingTime(const IeStartingTime& startingTime);

// Values of the SDCCH/FACCH layer-2 header: 11 its length L, 29 its M bit, 19
// its flag octet; false for any other id.
bool sdcchFacchLookup(const IeLayer2Header_SDCCH_FACCH& l2, long id, unsigned& value);

// Access-burst size (id 13) from a block type: 8 and 11 bits for the two codes
// of the class's own coding, false for any other block type.
bool accessBurstLookup(unsigned blockType, unsigned code8Bit, unsigned code11Bit, unsigned& value);

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
