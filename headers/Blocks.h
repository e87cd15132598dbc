// The building blocks of the trace headers. Each block is a plain type held
// by value (in a header object, another block or a message) with
//   decode(d)          reads its fields from the current position,
//   decodeText(t)      writes exactly the widths its layout passes to the sink,
//   lookup(id, value)  answers the header values it stores, passing other ids
//                      on to the block it contains.
// Fields are stored as read; presence flags are cleared at the start of decode.
#pragma once

#include "headers/HeaderIeId.h"
#include "ie/IeSupport.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The phone's hardware model and one unnamed bit.
struct HwModelByte {
    unsigned hwModel = 0;     // 7 bits
    unsigned unnamedBit = 0;  // 1 bit
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

// The 16-bit product header prefix. No header shows it.
struct MorvikHeader {
    unsigned headerType = 0;  // 8 bits
    HwModelByte hwModelByte;
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const { return hwModelByte.lookup(id, value); }
};

// The legacy common header: prefix (never shown) and trace code.
struct NokiaCommonHeader {
    MorvikHeader prefix;
    unsigned traceCode = 0;  // 32 bits
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

// The start of every legacy block: the common header and the 16-bit trace
// data length, then SpareBits jumped over (32 in the GSM, RACH and PRACH
// blocks). Its text is the common header's and the length accounted; blocks
// that show the length write the two themselves. Answers id 3, then the
// common header's values.
template <int SpareBits = 0>
struct NokiaLegacyPrefix {
    NokiaCommonHeader common;
    unsigned traceDataLength = 0;  // 16 bits
    void decode(DecodeData& d) {
        common.decode(d);
        traceDataLength = d.decodeUnsignedBits(16);
        if constexpr (SpareBits != 0) d.jumpBits(SpareBits);
    }
    void decodeText(DecodeTextData& t) const {
        common.decodeText(t);
        t.skipBits(16);  // trace data length
    }
    bool lookup(long id, unsigned& value) const {
        return id == HeaderIeId::traceDataLength ? answer(value, traceDataLength) : common.lookup(id, value);
    }
};

struct NokiaWcdmaHeader {
    NokiaLegacyPrefix<> prefix;
    unsigned channelType = 0;      // 16 bits
    unsigned bitLength = 0;        // 16 bits
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

// The flag octets of the legacy GSM headers: 4 spare bits, then two unnamed
// fields of FirstBits and SecondBits bits.
template <unsigned FirstBits, unsigned SecondBits>
struct NokiaGsmFlags {
    static_assert(FirstBits + SecondBits == 4, "one octet");
    unsigned first = 0;
    unsigned second = 0;
    void decode(DecodeData& d) {
        d.jumpBits(4);
        first = d.decodeUnsignedBits(FirstBits);
        second = d.decodeUnsignedBits(SecondBits);
    }
    void decodeText(DecodeTextData& t) const {
        t.skipBits(FirstBits);
        t.skipBits(SecondBits);
    }
};
using NokiaGsmDlFlags = NokiaGsmFlags<3, 1>;
using NokiaGsmUlFlags = NokiaGsmFlags<1, 3>;

// Legacy GSM downlink header (176 bits); the BSIC is read only for BSIC status 0.
struct NokiaGsmDlHeader {
    enum : unsigned { kBsic, kBsicInvalid };
    ChoiceFlags<2> present;
    NokiaLegacyPrefix<32> prefix;
    unsigned unnamed8 = 0;
    unsigned bsicStatus = 0;       // 2 bits
    IeGsmBsic_6bit bsic;
    IeEmpty bsicInvalid;
    NokiaGsmDlFlags flags;
    unsigned unnamed24 = 0;
    unsigned channelNumber = 0;    // 16 bits
    int unnamedSigned16 = 0;
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const { return prefix.lookup(id, value); }
};

// Legacy GSM uplink header (128 bits); nothing of it is shown, only accounted.
struct NokiaGsmUlHeader {
    NokiaLegacyPrefix<32> prefix;
    NokiaGsmUlFlags flags;
    unsigned unnamed8 = 0;
    unsigned unnamed16 = 0;
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const { return prefix.lookup(id, value); }
};

// Legacy RACH header (96 bits); reads the frame number of the body ahead.
struct NokiaRachHeader {
    NokiaLegacyPrefix<32> prefix;
    unsigned frameNumber = 0;      // 24 bits, read ahead
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const { return prefix.lookup(id, value); }
};

// Legacy PRACH header (96 bits); reads block type and frame number ahead.
struct NokiaPrachHeader {
    NokiaLegacyPrefix<32> prefix;
    unsigned blockType = 0;        // 8 bits, read ahead
    unsigned frameNumber = 0;      // 24 bits, read ahead
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

struct NokiaLengthDirectionHeader {
    NokiaLegacyPrefix<> prefix;
    unsigned direction = 0;  // 8 bits
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const { return prefix.lookup(id, value); }
};

// The V3 header: 48 bits, 80 with the timestamp.
struct NokiaV3Header {
    enum : unsigned { kTimestamp };
    ChoiceFlags<1> present;
    unsigned entityId = 0;          // 8 bits
    unsigned groupId = 0;           // 8 bits
    unsigned traceId = 0;           // 8 bits
    unsigned timestampPresent = 0;  // 8 bits; the timestamp follows only when 1
    unsigned timestamp = 0;         // 32 bits
    unsigned reserved16 = 0;        // 16 bits, read and kept
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

// The V3 header inside group "Nokia Header". Answers no value.
struct NokiaV3HeaderGroup {
    NokiaV3Header header;
    void decode(DecodeData& d) { header.decode(d); }
    void decodeText(DecodeTextData& t) const { showGroup(t, "Nokia Header", header); }
};

struct NokiaV3GsmL2Header {
    NokiaV3Header header;
    unsigned blockType = 0;         // 8 bits
    unsigned subChannelNumber = 0;  // 3 bits
    unsigned blockErrorFlag = 0;    // 1 bit
    unsigned arfcn = 0;             // 16 bits, least significant octet first
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const { return header.lookup(id, value); }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
