/*
 * Computes header values that several header classes answer: a frame number from a starting time,
 * layer-2 header fields and the access-burst size.
 */
#include "headers/HeaderValues.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

unsigned frameNumberFromStartingTime(unsigned t1Prime, unsigned t3, unsigned t2) {
    if (t3 > 51 || t2 > 26) return 0;
    // Adding 26 before subtracting t2 keeps the unsigned difference from wrapping. T1' 1, T3 10,
    // T2 4 give 6 * 51 + 10 + 1326 = 1642.
    return ((t3 + 26 - t2) % 26) * 51 + t3 + 1326 * t1Prime;
}

unsigned frameNumberFromStartingTime(const IeStartingTime& startingTime) {
    return frameNumberFromStartingTime(startingTime.t1Prime(), startingTime.t3(), startingTime.t2());
}

bool sdcchFacchLookup(const IeLayer2Header_SDCCH_FACCH& l2, long id, unsigned& value) {
    switch (id) {
    case HeaderIeId::l3Length: return answer(value, l2.lengthL());
    case HeaderIeId::l2MoreBit: return answer(value, l2.moreBit());
    case HeaderIeId::l2HeaderFlag: return answer(value, l2.addressField());
    default: return false;
    }
}

bool accessBurstLookup(unsigned blockType, unsigned code8Bit, unsigned code11Bit, unsigned& value) {
    if (blockType == code8Bit) return answer(value, 8);
    if (blockType == code11Bit) return answer(value, 11);
    return false;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
