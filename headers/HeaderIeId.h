// Ids of the header values that header objects answer through getIeUInt.
#pragma once

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace headerIeIds {
// Unscoped, so that HeaderIeId::traceDataLength converts to the long id the
// runtime takes; kept in its own namespace so the names do not spread.
enum HeaderIeId : long {
    traceDataLength = 3,   // legacy 16-bit trace data length
    hwModel = 4,           // 7-bit hardware model of the product header prefix
    timestamp = 5,         // V3 timestamp, when the V3 header carries one
    traceCode = 6,         // legacy 32-bit trace code
    channelType = 7,       // WCDMA channel type
    l3Length = 11,         // layer-3 length
    v3Reserved16 = 12,     // the reserved word at the end of the V3 header
    accessBurstBits = 13,  // access-burst size in bits: 8 or 11
    arfcn = 15,            // ARFCN of the carrier
    l2HeaderFlag = 19,     // the flag octet of the SDCCH/FACCH layer-2 header
    frameNumber = 20,      // GSM TDMA frame number
    l2MoreBit = 29,        // M bit of the SDCCH/FACCH length indicator
    noCarrierInfo = 30,    // 1 without the carrier-and-BSIC extension, 0 with it
};
}  // namespace headerIeIds
using headerIeIds::HeaderIeId;

// Every answered lookup: the value is set and the answer is true.
inline bool answer(unsigned& value, unsigned v) {
    value = v;
    return true;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
