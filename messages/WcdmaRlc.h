// WCDMA RLC messages: PDUs with their octets, SRB and URB control messages,
// throughput per radio bearer and the link error.
#pragma once

#include <cstring>

#include "ie/FormatText.h"
#include "ie/WcdmaIes.h"
#include "messages/FieldsMessage.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// "%02X " per octet, each piece only while the text stays below 255
// characters: the pieces are alike, so the first that does not fit ends it.
template <class Octets>
void hexPreview(ValueText& text, const Octets& octets) {
    // Two hex digits and the space after them.
    constexpr std::size_t kPiece = 3;
    char* const begin = text.data();
    // Writing starts behind what the text already holds, so the text must be NUL-terminated on
    // entry; an empty one is filled from its start.
    char* out = begin + std::strlen(begin);
    for (std::uint8_t octet : octets) {
        // Characters that were there before the call count towards the limit too.
        if (!pieceFits(static_cast<std::size_t>(out - begin), kPiece)) break;
        out = hexOctet(out, octet);
        *out++ = ' ';
    }
    *out = 0;
}

struct RlcMessageBody {
    unsigned mode = 0, direction = 0, radioBearerId = 0, liType = 0, pduLengthBits = 0;
    Repeated<std::uint8_t, 1024> pdu;

    void decode(DecodeData& d) {
        // These eight octets and the one after liType are stepped over without being kept. The
        // later fields are found by position alone, so both jumps must stay exact.
        d.jumpBits(64);
        mode = d.decodeUnsignedBits(8);
        direction = d.decodeUnsignedBits(8);
        radioBearerId = d.decodeUnsignedBits(8);
        liType = d.decodeUnsignedBits(8);
        d.jumpBits(8);
        // Least significant octet first, unlike the fields before it: the octets 20 00 00 00 mean
        // 32 bits, a PDU of four octets.
        pduLengthBits = d.decodeUnsignedBitsLittleEndian(32);
        // Must be set before the octets are read and stay in scope while they are, because
        // untilEnd(8) goes on as long as whole octets are left. The length is already in bits: 36
        // would give four octets and leave 4 bits unread.
        IeLimit limit(d, pduLengthBits);
        decodeValues(d, pdu, untilEnd(8), 8);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 8, "mode", mode, wcdmaRlcMessageModeText);
        showEnum(t, 8, "direction", direction, gprsDirectionText);
        t.addUInt(8, radioBearerId, "Radio bearer ID");
        t.addUInt(8, liType, "LI_type");
        t.addUInt(32, pduLengthBits, "PDU length (bits)");
        ValueText hex;
        // Built before the array is shown, since it serves as the text on the array's own line.
        hexPreview(hex, pdu);
        // The octets show in the array's preview; the items are empty.
        showAccountedArray(t, "PDU data", hex.c_str(), pdu, 8,
                           [](ValueText& item, std::uint8_t) { return item.c_str(); });
    }
};

// The leading fields of the short, extended, SRB and URB messages.
inline constexpr FieldRow kRlcMode{"Mode", 8, wcdmaRlcModeText};
// Direction values are worded by a different table in each layout: this one here,
// gprsDirectionText in RlcMessageBody and wcdmaAmrDirectionText in the throughput measurements.
inline constexpr FieldRow kRlcBearerDirection{"Direction", 8, wcdmaRlcDirectionText};
// Also the single field of the link error message, so a new label or width here changes that
// message as well.
inline constexpr FieldRow kRlcRadioBearerId{"Radio Bearer ID", 8};
using RlcBearerHead = FieldRows<kRlcMode, kRlcBearerDirection, kRlcRadioBearerId>;

// Short and extended messages.
struct RlcMessageShortBody {
    // Takes the first 24 bits, three fields of 8, and must be decoded before the lengths.
    RlcBearerHead head;
    unsigned liLength = 0, messageLength = 0;
    Repeated<std::uint8_t, 2048> content;

    void decode(DecodeData& d) {
        head.decode(d);
        liLength = d.decodeUnsignedBits(8);
        // Most significant octet first, while RlcMessageBody and RlcControlBody read their lengths
        // in little-endian order.
        messageLength = d.decodeUnsignedBits(32);
        // This length counts octets and the limit is set in bits, so 10 becomes 80.
        IeLimit limit(d, octetBits(messageLength));
        decodeValues(d, content, untilEnd(8), 8);
    }
    void decodeText(DecodeTextData& t) const {
        head.decodeText(t);
        t.addUInt(8, liLength, "Length Indicator Length");
        t.addUInt(32, messageLength, "RLC Message Length");
        showArray(t, "RlcMsgContent", content, [&t](std::uint8_t o, int) { t.addUInt(8, o, "data"); });
    }
};

// The group of the throughput list in the control and V3 throughput messages.
inline constexpr char kRlcMessage[] = "RLC_Message";

// SRB and URB control messages; LengthLabel names the length field.
template <const char* LengthLabel>
struct RlcControlBody {
    RlcBearerHead head;
    unsigned liType = 0, messageLength = 0;
    IeBearerThroughputList message;

    void decode(DecodeData& d) {
        head.decode(d);
        liType = d.decodeUnsignedBits(8);
        messageLength = d.decodeUnsignedBitsLittleEndian(32);
        // Here the length is used as bits, without the conversion that RlcMessageShortBody makes.
        // It bounds the throughput list decoded next.
        IeLimit limit(d, messageLength);
        message.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        head.decodeText(t);
        t.addUInt(8, liType, "LI Type");
        t.addUInt(32, messageLength, LengthLabel);
        showGroup(t, kRlcMessage, message);
    }
};

// The two labels differ by an underscore only. They are the sole difference between the SRB and
// URB control messages, which otherwise decode and show alike.
inline constexpr char kSrbLengthLabel[] = "RlcMessageLength";
inline constexpr char kUrbLengthLabel[] = "RLC_MessageLength";

inline constexpr FieldRow kMeasuredRadioBearerId{"Radio bearer id", 8};
inline constexpr FieldRow kMeasuredDirection{"Direction", 8, wcdmaAmrDirectionText};
// With this field a measurement has 8 + 8 + 32 = 48 bits, or 6 octets. Both the length test and
// the untilEnd(48) in RlcThroughputBody rest on that size.
inline constexpr FieldRow kMeasuredBits{"Number of bits", 32};
using RadioBearerMeasurement = FieldRows<kMeasuredRadioBearerId, kMeasuredDirection, kMeasuredBits>;

// The time stamp is there when the trace data length is no multiple of the
// 6-octet measurements.
struct RlcThroughputBody {
    enum : unsigned { kWithoutTimeStamp, kWithTimeStamp };
    ChoiceFlags<2> form;
    unsigned timeStamp = 0;
    Repeated<RadioBearerMeasurement, 64> measurements;

    void decode(DecodeData& d, MessageDecodeText& message) {
        // Drops the choice left by an earlier decode into the same object, because decodeText goes
        // by it.
        form.clear();
        // A time stamp adds 4 octets, so the remainder is then 4: 16 octets are a stamp and two
        // measurements, while 12 are two measurements alone. The length comes from the message's
        // header, which is why this body is used with HeaderValues::asked.
        if (traceDataLengthOf(message) % 6 != 0) {
            form.choose(kWithTimeStamp);
            timeStamp = d.decodeUnsignedBits(32);
        } else {
            form.choose(kWithoutTimeStamp);
        }
        decodeRepeated(d, measurements, untilEnd(48));
    }
    void decodeText(DecodeTextData& t) const {
        // Without a stamp in the record, timeStamp still has its former value, so the choice has
        // to be asked first.
        if (form.has(kWithTimeStamp)) t.addUInt(32, timeStamp, "TimeStamp");
        showArray(t, "Radio bearer measurements", measurements);
    }
};

struct RadioBearerThroughput {
    unsigned radioBearerId = 0, bitsUplink = 0, bitsDownlink = 0;
    void decode(DecodeData& d) {
        radioBearerId = d.decodeUnsignedBits(8);
        // Nothing is kept from these 24 bits; they bring the two counters to a 32-bit boundary
        // within the entry, which is 96 bits long.
        d.jumpBits(24);
        bitsUplink = d.decodeUnsignedBits(32);
        bitsDownlink = d.decodeUnsignedBits(32);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, radioBearerId, "RadioBearerId");
        t.addUInt(32, bitsUplink, "Transferred Bits UL");
        t.addUInt(32, bitsDownlink, "Transferred Bits DL");
    }
};

struct RlcUrbThroughputBody {
    unsigned hour = 0, minute = 0, second = 0, radioBearerCount = 0;
    Repeated<RadioBearerThroughput, 27> bearers;

    void decode(DecodeData& d) {
        hour = d.decodeUnsignedBits(8);
        minute = d.decodeUnsignedBits(8);
        second = d.decodeUnsignedBits(8);
        // The upper bound is the capacity of bearers, far below the 255 that 8 bits can hold.
        // Change the two together.
        radioBearerCount = readChecked(d, 8, "RadioBearerCount", 0, 27);
        decodeRepeated(d, bearers, counted(radioBearerCount));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, hour, "Time Hour");
        t.addUInt(8, minute, "Time Minute");
        t.addUInt(8, second, "Time Second");
        t.addUInt(8, radioBearerCount, "Radio Bearer Count");
        showArray(t, "Radio Bearer Throughput Array", bearers);
    }
};

using MsgNokiaWcdmaRlcMessage = BodyMessage<0x4200, RlcMessageBody>;
using MsgNokiaWcdmaRlcMessageShort = BodyMessage<0x9594, RlcMessageShortBody>;
using MsgNokiaWcdmaRlcMessageExtended = BodyMessage<0x9595, RlcMessageShortBody>;
using MsgNokiaWcdmaRlcSrbMessage = BodyMessage<0x959D, RlcControlBody<kSrbLengthLabel>>;
using MsgNokiaWcdmaRlcUrbControlMessage = BodyMessage<0x959E, RlcControlBody<kUrbLengthLabel>>;
using MsgNokiaWcdmaRlcThroughput = BodyMessage<0x4204, RlcThroughputBody, HeaderValues::asked>;
using MsgNokiaWcdmaRlcThroughputV3 = BodyMessage<0x959A, OneIeBody<IeBearerThroughputList, kRlcMessage>>;
using MsgNokiaWcdmaRlcUrbThroughput = BodyMessage<0x95A0, RlcUrbThroughputBody>;
using MsgNokiaWcdmaRlcLinkError = FieldsMessage<0x9592, kRlcRadioBearerId>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
