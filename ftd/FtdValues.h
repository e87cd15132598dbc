// The value types of field-test-display elements. Each decodes the rest of one
// element after its 16-bit id (Length octet and value) and writes what lies
// inside its slot's group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "ie/IeGeneric.h"
#include "ie/IeSupport.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The bits of an element's value: Length counts the id and the Length octet
// too. A Length below 3 bounds nothing, and the value runs to the end of the
// data.
inline unsigned ftdValueBits(unsigned length) { return octetBits(countLess(length, 3)); }

// An element of fixed required Length: the Length octet (a range fault when
// it differs), a limit of Length - 3 octets, the value region, then the
// position moves to the limit.
template <class Region>
void decodeFixedLength(DecodeData& d, unsigned required, unsigned& length, Region region) {
    length = readChecked(d, 8, "Length", required, required);
    IeLimit limit(d, ftdValueBits(length));
    region();
}

// A number after the Length octet: with a value wider than one octet, a
// reserved octet before it and ReservedAfter reserved bits after it.
// Unsigned numbers wider than one octet are shown with their hexadecimal
// form, padded to the width.
template <bool Signed, unsigned Bits, unsigned ReservedAfter>
class IeFtdNumber {
public:
    static constexpr unsigned kReservedBefore = Bits > 8 ? 8 : 0;
    static constexpr unsigned kRequiredLength = 3 + (kReservedBefore + Bits + ReservedAfter) / 8;

    void decode(DecodeData& d) {
        decodeFixedLength(d, kRequiredLength, length, [&] {
            d.jumpBits(kReservedBefore);
            if constexpr (Signed)
                value = d.decodeSignedBits(Bits);
            else
                value = d.decodeUnsignedBits(Bits);
            d.jumpBits(ReservedAfter);
        });
    }
    void decodeText(DecodeTextData& t) const {
        t.skipBits(8);
        if constexpr (Signed)
            t.addInt(Bits, value, "Value");
        else if constexpr (Bits == 8)
            t.addUInt(Bits, value, "Value");
        else {
            ValueText text;
            t.addText(Bits, "Value", text.writer().decimal(value).text(" (hex ").hex(value, Bits / 4).text(")").terminated());
        }
    }

private:
    unsigned length = 0;
    std::conditional_t<Signed, int, unsigned> value = 0;
};
using IeFtdUInt8 = IeFtdNumber<false, 8, 0>;
using IeFtdInt8 = IeFtdNumber<true, 8, 0>;
using IeFtdUInt16 = IeFtdNumber<false, 16, 16>;
using IeFtdInt16 = IeFtdNumber<true, 16, 16>;
using IeFtdUInt32 = IeFtdNumber<false, 32, 0>;
using IeFtdInt32 = IeFtdNumber<true, 32, 0>;

class IeFtdBsic {
public:
    void decode(DecodeData& d) { bsic.decode(d); }
    void decodeText(DecodeTextData& t) const;

private:
    IeFtdUInt8 bsic;
};

// A 16-bit power ratio shown in dB: 10 * log10(value / Divisor).
template <unsigned Divisor>
class IeFtdLog10 {
public:
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;

private:
    unsigned length = 0;
    unsigned hiddenOctet = 0;
    unsigned value = 0;
    unsigned hiddenWord = 0;
};
using IeFtdLog10Value = IeFtdLog10<1>;
using IeFtdLog10Value16 = IeFtdLog10<16>;

class IeFtdSubBlockFailure {
public:
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;

private:
    unsigned length = 0;
    unsigned subBlockId = 0;
    unsigned failureReason = 0;
};

class IeFtdText {
public:
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;

private:
    enum : unsigned { kNoText, kText };
    ChoiceFlags<2> present;
    unsigned length = 0;
    unsigned textFlag = 0;
    unsigned count = 0;
    IeTextByteString text;
};

// The value types in the order of FtdType (ftd/FtdTable.h).
using FtdValue = std::variant<IeFtdUInt8, IeFtdInt8, IeFtdBsic, IeFtdUInt16, IeFtdInt16, IeFtdUInt32, IeFtdInt32,
                              IeFtdLog10Value, IeFtdLog10Value16, IeFtdSubBlockFailure, IeFtdText>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
