// WCDMA AMR messages: configuration changes and the MAC layer's rate updates.
#pragma once

#include "ie/WcdmaIes.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// One change packs into a single octet: 1 bit of direction and then 7 bits of bitrate, in the
// order the rows are listed in AmrConfigurationChange.
inline constexpr FieldRow kAmrChangeDirection{"Direction", 1, wcdmaAmrDirectionText};
inline constexpr FieldRow kAmrNewBitrate{"New bitrate", 7, newBitrateText};
using AmrConfigurationChange = FieldRows<kAmrChangeDirection, kAmrNewBitrate>;

// The changes fill the trace data length (octets) of the header.
struct AmrConfigurationBody {
    Repeated<AmrConfigurationChange, 40> changes;
    void decode(DecodeData& d, MessageDecodeText& message) {
        // Must be created before the repeated read and stay in scope through it. The layout has no
        // count, so the length decides how many changes there are: 3 octets give 24 bits, hence
        // three changes.
        IeLimit limit(d, octetBits(traceDataLengthOf(message)));
        decodeRepeated(d, changes, untilEnd(8));
    }
    void decodeText(DecodeTextData& t) const { showArray(t, "AMR configuration changes", changes); }
};

struct AmrConfigurationV3Body {
    Repeated<IeAmrRateConfig, 40> configurations;
    // Also without a count, but no header value is asked, so the entries run to the end of the
    // data as the decoder sees it.
    void decode(DecodeData& d) { decodeRepeated(d, configurations, untilEnd(8)); }
    void decodeText(DecodeTextData& t) const {
        showArrayOfGroups(t, "AmrConfiguration_Array", "amrConfig", configurations);
    }
};

inline constexpr FieldRow kMacAmrDirection{"Direction", 8, wcdmaRlcDirectionText};
inline constexpr FieldRow kMacAmrRate{"MAC AMR Rate", 8, macAmrRateText};
using MacAmrRateChange = FieldRows<kMacAmrDirection, kMacAmrRate>;

struct MacAmrRateUpdateBody {
    unsigned rateChangeCount = 0;
    // The count is 8 bits wide, so its maximum of 255 exactly matches this capacity.
    Repeated<MacAmrRateChange, 255> changes;
    void decode(DecodeData& d) {
        rateChangeCount = d.decodeUnsignedBits(8);
        // Skips the octet between the count and the first change. Each change then takes 16 bits,
        // so a count of 3 reads 48 more bits.
        d.jumpBits(8);
        decodeRepeated(d, changes, counted(rateChangeCount));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, rateChangeCount, "Rate Change Count");
        showArray(t, "Rate Change Array", changes);
    }
};

using MsgNokiaWcdmaAmrConfiguration = BodyMessage<0x4205, AmrConfigurationBody, HeaderValues::asked>;
using MsgNokiaWcdmaAmrConfigurationV3 = BodyMessage<0x959B, AmrConfigurationV3Body>;
using MsgNokiaWcdmaMacAmrRateUpdate = BodyMessage<0x95A1, MacAmrRateUpdateBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
