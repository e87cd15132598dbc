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

class MsgNokiaGanWlanQualMessage : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x5F00;
    explicit MsgNokiaGanWlanQualMessage(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] { quality = readChecked(d, 8, "quality", 0, 5); });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] { showEnum(t, 8, "quality", quality, wlanQualityText); });
    }

private:
    unsigned quality = 0;
};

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

class MsgNokiaUnknownTraceMessage : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x83FE;
    explicit MsgNokiaUnknownTraceMessage(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            traceId.decode(d);
            contents.decode(d, traceDataLengthOf(*this));
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            showGroup(t, "Trace id", traceId);
            showGroup(t, "Contents", contents);
        });
    }

private:
    IeEmpty traceId;
    IeHexDataString contents;
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
