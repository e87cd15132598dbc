// WCDMA AMR messages: configuration changes and the MAC layer's rate updates.
#pragma once

#include "ie/WcdmaIes.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

struct AmrConfigurationChange {
    unsigned direction = 0, newBitrate = 0;
    void decode(DecodeData& d) {
        direction = d.decodeUnsignedBits(1);
        newBitrate = d.decodeUnsignedBits(7);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 1, "Direction", direction, wcdmaAmrDirectionText);
        showEnum(t, 7, "New bitrate", newBitrate, newBitrateText);
    }
};

// The changes fill the trace data length (octets) of the header.
struct AmrConfigurationBody {
    Repeated<AmrConfigurationChange, 40> changes;
    void decode(DecodeData& d, MessageDecodeText& message) {
        IeLimit limit(d, octetBits(traceDataLengthOf(message)));
        decodeRepeated(d, changes, untilEnd(8));
    }
    void decodeText(DecodeTextData& t) const { showArray(t, "AMR configuration changes", changes); }
};

struct AmrConfigurationV3Body {
    Repeated<IeAmrRateConfig, 40> configurations;
    void decode(DecodeData& d) { decodeRepeated(d, configurations, untilEnd(8)); }
    void decodeText(DecodeTextData& t) const {
        showArrayOfGroups(t, "AmrConfiguration_Array", "amrConfig", configurations);
    }
};

struct MacAmrRateChange {
    unsigned direction = 0, rate = 0;
    void decode(DecodeData& d) {
        direction = d.decodeUnsignedBits(8);
        rate = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "Direction", direction, wcdmaRlcDirectionText);
        showEnum(t, 8, "MAC AMR Rate", rate, macAmrRateText);
    }
};

struct MacAmrRateUpdateBody {
    unsigned rateChangeCount = 0;
    Repeated<MacAmrRateChange, 255> changes;
    void decode(DecodeData& d) {
        rateChangeCount = d.decodeUnsignedBits(8);
        d.jumpBits(8);
        decodeRepeated(d, changes, counted(rateChangeCount));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, rateChangeCount, "Rate Change Count");
        showArray(t, "Rate Change Array", changes);
    }
};

using MsgNokiaWcdmaAmrConfiguration = BodyMessage<0x4205, AmrConfigurationBody>;
using MsgNokiaWcdmaAmrConfigurationV3 = BodyMessage<0x959B, AmrConfigurationV3Body>;
using MsgNokiaWcdmaMacAmrRateUpdate = BodyMessage<0x95A1, MacAmrRateUpdateBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
