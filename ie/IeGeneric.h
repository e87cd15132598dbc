// The generic types of the message description language: octet and text
// strings, addresses, bit arrays and a few single values. Only the hex data
// string and the text byte string have owners; the rest are complete all the
// same. Every field starts initialised and every loop stops at its capacity.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ie/IeSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// Up to 256 octets; the octet loop stops on an error, at 256 or at maxLength.
class IeByteString {
public:
    void decode(DecodeData& d, unsigned maxLength);
    int decodeText(DecodeTextData& t) const;
    // Sets the octets directly (types without a decode of their own).
    void assign(const std::uint8_t* data, std::size_t n);

    Repeated<std::uint8_t, 256> octets;
};

// The octets as one zero-terminated string in the caller's buffer of `size`
// octets: at most 255 characters, and size - 1, the text ending at the first
// zero octet. Returns buf; a buffer of no size is left alone.
const char* byteStringToCString(const IeByteString& string, char* buf, std::size_t size);

// Up to 256 raw octets, shown as an array of hex items under a printable
// preview.
class IeHexDataString {
public:
    void decode(DecodeData& d, unsigned maxLength);
    int decodeText(DecodeTextData& t) const;

    Repeated<std::uint8_t, 256> octets;
};

// Octets shown as one text by the owner's group; writes nothing itself.
class IeTextByteString : public ScalarIe {
public:
    void decode(DecodeData& d, unsigned maxLength) { string.decode(d, maxLength); }
    const char* valueText(char* buf, int size) const;
    int decodeText(DecodeTextData&) const { return 0; }

    IeByteString string;
};

// As IeTextByteString, with the octets set by the owner.
class IeTextByteStringNoDecode : public ScalarIe {
public:
    const char* valueText(char* buf, int size) const;
    int decodeText(DecodeTextData&) const { return 0; }

    IeByteString string;
};

// A length octet, then that many octets.
class IeLengthString : public ScalarIe {
public:
    void decode(DecodeData& d);
    const char* valueText(char* buf, int size) const;
    int decodeText(DecodeTextData& t) const { return t.skipBits(8); }

    std::uint8_t length = 0;
    IeByteString string;
};

// An address as N groups of Bits bits, shown as one text under the first
// group's width, the other groups only accounted.
template <unsigned N, unsigned Bits, bool Mask>
class IeAddressGroups {
public:
    void decode(DecodeData& d) {
        for (unsigned& g : groups) g = d.decodeUnsignedBits(Bits);
    }
    int decodeText(DecodeTextData& t) const {
        ValueText text;
        for (unsigned i = 0; i < N; ++i) {
            ValueText piece;
            if (Bits == 8)
                piece.format(i ? ".%u" : "%u", groups[i]);
            else
                piece.format(i ? ":%04X" : "%04X", groups[i]);
            appendPiece(text, piece.c_str());
        }
        int answer = t.addText(Bits, Mask ? "Address mask" : "Address", text.c_str());
        for (unsigned i = 1; i < N; ++i) answer = t.skipBits(Bits);
        return answer;
    }

    unsigned groups[N] = {};
};

using IeIpv4Address = IeAddressGroups<4, 8, false>;
using IeIpv4AddressMask = IeAddressGroups<4, 8, true>;
using IeIpv6Address = IeAddressGroups<8, 16, false>;
using IeIpv6AddressMask = IeAddressGroups<8, 16, true>;

// Selector octet: 0 no address, 4 IPv4, anything else IPv6.
class IeIpAddress {
public:
    void decode(DecodeData& d);
    int decodeText(DecodeTextData& t) const;

    enum : unsigned { kNoAddress, kIpv4, kIpv6 };
    ChoiceFlags<3> present;
    std::uint8_t selector = 0;
    IeEmpty noAddress;
    IeIpv4Address ipv4;
    IeIpv6Address ipv6;
};

// 16-bit characters, at most 128 and at most maxLength / 2.
class IeWideString {
public:
    void decode(DecodeData& d, unsigned maxLength);
    int decodeText(DecodeTextData& t) const;

    Repeated<std::uint16_t, 128> characters;
};

// Up to 128 BCD digits, set by the owner; digit 15 is the end mark.
class IeBcdNumber {
public:
    void assign(const std::uint8_t* digits, std::size_t n);
    int decodeText(DecodeTextData& t) const;

    Repeated<std::uint8_t, 128> digits;
};

// Up to 256 single bits, at most maxLength.
class IeBitArray {
public:
    void decode(DecodeData& d, unsigned maxLength);
    int decodeText(DecodeTextData& t) const;

    Repeated<std::uint8_t, 256> bits;
};

// Up to 65,536 octets, at most maxLength.
class IeData64k {
public:
    void decode(DecodeData& d, unsigned maxLength);
    int decodeText(DecodeTextData& t) const;

    Repeated<std::uint8_t, 65536> octets;
};

class IeBitPosition {
public:
    int decodeText(DecodeTextData& t) const { return t.addUInt(16, value, "bitPosition"); }

    std::uint16_t value = 0;
};

class IeInt32Text : public ScalarIe {
public:
    const char* valueText(char* buf, int size) const;
    int decodeText(DecodeTextData& t) const { return t.skipBits(32); }

    std::int32_t value = 0;
};

class IeEmptyNoDecode {
public:
    int decodeText(DecodeTextData&) const { return 0; }
};

class IeEmptyNoDecode2 {
public:
    int decodeText(DecodeTextData&) const { return 0; }
};

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
