// Special and debug messages: the hidden NAS message, the GAN WLAN quality,
// the corrupt downlink message (a second GSM downlink header) and the
// catch-all messages that show unknown contents as raw octets.
#pragma once

#include "headers/Blocks.h"
#include "ie/IeGeneric.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

using MsgNokiaHiddenNasMessage = HeaderOnlyMessage<0x4202>;

struct GanWlanQualBody {
    unsigned quality = 0;
    void decode(DecodeData& d) { quality = readChecked(d, 8, "quality", 0, 5); }
    void decodeText(DecodeTextData& t) const { showEnum(t, 8, "quality", quality, wlanQualityText); }
};

using MsgNokiaGanWlanQualMessage = BodyMessage<0x5F00, GanWlanQualBody>;

// A downlink message that came in corrupt: a complete second GSM downlink
// header block after the record's own header.
inline constexpr char kNokiaHeader[] = "Nokia Header";
using MsgNokiaCorruptDownlinkMessage = BodyMessage<0x83FB, OneIeBody<NokiaGsmDlHeader, kNokiaHeader>>;

// Where the octet count of a raw-octet message comes from.
enum class RawOctetCount {
    traceDataLength,  // the header's trace data length
    restOfRecord,     // the whole octets left after the header
};

// Contents shown as up to 256 raw octets.
template <RawOctetCount Count>
struct RawOctetsBody {
    IeHexDataString dataString;
    void decode(DecodeData& d, MessageDecodeText& message) {
        const unsigned octets = Count == RawOctetCount::traceDataLength
                                    ? traceDataLengthOf(message)
                                    : d.getNofBitsLeft() / 8;
        dataString.decode(d, octets);
    }
    void decodeText(DecodeTextData& t) const { showGroup(t, "Data string", dataString); }
};

using MsgNokiaUnknownGmmMessage = BodyMessage<0x83FC, RawOctetsBody<RawOctetCount::traceDataLength>, HeaderValues::asked>;
using MsgNokiaUnknownFtdMessage = BodyMessage<0x83FD, RawOctetsBody<RawOctetCount::restOfRecord>, HeaderValues::asked>;

// An empty trace id, then the contents as up to 256 raw octets of the
// header's trace data length.
struct UnknownTraceBody {
    IeEmpty traceId;
    IeHexDataString contents;
    void decode(DecodeData& d, MessageDecodeText& message) {
        traceId.decode(d);
        contents.decode(d, traceDataLengthOf(message));
    }
    void decodeText(DecodeTextData& t) const {
        showGroup(t, "Trace id", traceId);
        showGroup(t, "Contents", contents);
    }
};

using MsgNokiaUnknownTraceMessage = BodyMessage<0x83FE, UnknownTraceBody, HeaderValues::asked>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
