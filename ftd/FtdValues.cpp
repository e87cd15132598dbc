/*
 * Decodes and shows the field-test-display values that are more than a plain number: dB ratios,
 * sub-block failures and optional text. Each decode here reads the Length octet first and sets a
 * limit from it; decodeText then takes the stored fields in the same order, passing hidden ones as
 * skipped widths.
 */
#include "ftd/FtdValues.h"

#include <cmath>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

void IeFtdBsic::decodeText(DecodeTextData& t) const {
    showGroupOf(t, "bsic", [&] { bsic.decodeText(t); });
}

template <unsigned Divisor>
void IeFtdLog10<Divisor>::decode(DecodeData& d) {
    // Length 8 leaves 5 octets after the id and Length: 8 + 16 + 16 bits.
    decodeFixedLength(d, 8, length, [&] {
        hiddenOctet = d.decodeUnsignedBits(8);
        value = d.decodeUnsignedBits(16);
        hiddenWord = d.decodeUnsignedBits(16);
    });
}
template <unsigned Divisor>
void IeFtdLog10<Divisor>::decodeText(DecodeTextData& t) const {
    t.skipBits(8);
    t.skipBits(8);
    const int shown = static_cast<int>(value);
    // log10(0) is not finite, hence the separate text. Value 160 gives 22.04 dB with Divisor 1 and
    // 10.00 dB with 16.
    if (value == 0)
        showFormat(t, 16, "Value", "(%d) - Invalid", shown);
    else
        showFormat(t, 16, "Value", "(%d) %.02f dB", shown, 10.0 * std::log10(value / static_cast<double>(Divisor)));
    t.skipBits(16);
}
// The member bodies are visible in this source only, so another Divisor needs its own
// instantiation here to link.
template class IeFtdLog10<1>;
template class IeFtdLog10<16>;

void IeFtdSubBlockFailure::decode(DecodeData& d) {
    decodeFixedLength(d, 8, length, [&] {
        d.jumpBits(8);
        subBlockId = d.decodeUnsignedBits(16);
        failureReason = d.decodeUnsignedBits(8);
        d.jumpBits(8);
    });
}
void IeFtdSubBlockFailure::decodeText(DecodeTextData& t) const {
    t.skipBits(8);
    ValueText text;
    const char* shown = text.writer().decimal(subBlockId).text(" (").hex(subBlockId, 4).text("h)").terminated();
    t.addText(16, "Sub block ID", shown);
    showEnum(t, 8, "Failure reason", failureReason, ftdFailureReasonText);
}

void IeFtdText::decode(DecodeData& d) {
    present.clear();
    text.string.octets.clear();
    length = d.decodeUnsignedBits(8);
    IeLimit limit(d, ftdValueBits(length));
    textFlag = d.decodeUnsignedBits(1);
    count = d.decodeUnsignedBits(7);
    if (textFlag == 1) {
        present.choose(kNoText);
    } else {
        // Count includes its own octet: Count 5 reads 4 octets of text.
        present.choose(kText);
        // Count 0 bounds nothing: up to 256 octets.
        text.decode(d, countLess(count, 1));
    }
}
void IeFtdText::decodeText(DecodeTextData& t) const {
    t.skipBits(8);
    t.skipBits(1);
    t.skipBits(7);
    if (!present.has(kText)) return;
    // At most 255 octets, ended by the first zero octet.
    showGroup(t, "Value", text);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
