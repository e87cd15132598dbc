/*
 * Fills containers of fixed capacity with octets, characters, digits or bits and turns them into
 * text. The contents come from the message through decodeValues or from the owner through assign.
 * The text goes one of three ways: an array with an item for each element, an array whose heading
 * is the whole text, or valueText, which fills the caller's buffer. The address type reads a
 * selector first, and that decides how many bits follow.
 */
#include "ie/IeGeneric.h"

#include <cstring>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Replaces the contents with the first elements of data, as many as appendUpTo grants; the loop
// runs to that count and not to n, so a longer input is cut at the capacity.
template <class T, std::size_t Capacity>
void assignElements(Repeated<T, Capacity>& r, const std::uint8_t* data, std::size_t n) {
    r.clear();
    const std::size_t kept = r.appendUpTo(n);
    for (std::size_t i = 0; i < kept; ++i) r[i] = data[i];
}

bool printable(std::uint8_t octet) { return octet >= 0x20 && octet <= 0x7F; }

// An array whose items each hold one field written by showItem(element).
template <class Container, class ShowItem>
int showPlainArray(DecodeTextData& t, const char* label, const Container& elements, ShowItem showItem) {
    // showArray also passes an index, which is dropped here so that showItem takes the element
    // alone.
    return showArray(t, label, elements, [&](const auto& e, int) { showItem(e); });
}

// A negative size becomes 0, which leaves the buffer alone; cast directly, -1 would turn into a
// huge size.
const char* stringValueText(const IeByteString& string, char* buf, int size) {
    return byteStringToCString(string, buf, size > 0 ? static_cast<std::size_t>(size) : 0);
}

}  // namespace

void IeByteString::decode(DecodeData& d, unsigned maxLength) { decodeValues(d, octets, counted(maxLength), 8); }

int IeByteString::decodeText(DecodeTextData& t) const {
    return showPlainArray(t, "String", octets, [&t](std::uint8_t o) { t.addUInt(8, o, "Char"); });
}

void IeByteString::assign(const std::uint8_t* data, std::size_t n) { assignElements(octets, data, n); }

const char* byteStringToCString(const IeByteString& string, char* buf, std::size_t size) {
    // The test for 0 has to come before size - 1 below, which would wrap round to the largest
    // size_t.
    if (!buf || size == 0) return buf;
    std::size_t n = string.octets.size() < 255 ? string.octets.size() : 255;
    // Keeps room for the zero: 40 octets into a buffer of 16 give n = 15, and the zero goes to
    // buf[15].
    if (n > size - 1) n = size - 1;
    for (std::size_t i = 0; i < n; ++i) buf[i] = static_cast<char>(string.octets[i]);
    buf[n] = 0;
    return buf;
}

void IeHexDataString::decode(DecodeData& d, unsigned maxLength) { decodeValues(d, octets, counted(maxLength), 8); }

// The preview holds one character per octet, up to 254 (a text is kept
// below 255 characters); an item reads "41 (A)", or "00 (_)" for an octet
// that does not print.
int IeHexDataString::decodeText(DecodeTextData& t) const {
    ValueText preview;
    constexpr std::size_t kShown = ValueText::size - 2;
    char* const shown = preview.data();
    const std::size_t n = octets.size() < kShown ? octets.size() : kShown;
    for (std::size_t i = 0; i < n; ++i) shown[i] = printable(octets[i]) ? static_cast<char>(octets[i]) : '_';
    shown[n] = 0;
    return showAccountedArray(t, "Data string (hex)", preview.c_str(), octets, 8, [](ValueText& item, std::uint8_t o) {
        char* const text = item.data();
        // The fixed places below rely on hexOctet filling exactly text[0] and text[1].
        hexOctet(text, o);
        text[2] = ' ';
        text[3] = '(';
        text[4] = printable(o) ? static_cast<char>(o) : '_';
        text[5] = ')';
        text[6] = 0;
        // The text lies in the caller's item, so the pointer outlives this call.
        return item.c_str();
    });
}

const char* IeTextByteString::valueText(char* buf, int size) const { return stringValueText(string, buf, size); }

const char* IeTextByteStringNoDecode::valueText(char* buf, int size) const {
    return stringValueText(string, buf, size);
}

void IeLengthString::decode(DecodeData& d) {
    length = static_cast<std::uint8_t>(d.decodeUnsignedBits(8));
    // length is at most 255, so the string's capacity of 256 never cuts it.
    string.decode(d, length);
}

const char* IeLengthString::valueText(char* buf, int size) const { return stringValueText(string, buf, size); }

void IeIpAddress::decode(DecodeData& d) {
    // decodeText tests each flag by itself, so a flag left from an earlier decode could show a
    // second address.
    present.clear();
    selector = static_cast<std::uint8_t>(d.decodeUnsignedBits(8));
    if (selector == 0) {
        present.choose(kNoAddress);
        noAddress.decode(d);
    } else if (selector == 4) {
        present.choose(kIpv4);
        ipv4.decode(d);
    } else {
        // Takes 128 bits where IPv4 takes 32, so the choice also fixes where the next element
        // starts.
        present.choose(kIpv6);
        ipv6.decode(d);
    }
}

int IeIpAddress::decodeText(DecodeTextData& t) const {
    // Accounts the selector octet, which is not shown, and gives the answer when no flag is set.
    int answer = t.skipBits(8);
    if (present.has(kNoAddress)) answer = showGroup(t, "No IP Address", noAddress);
    if (present.has(kIpv4)) answer = showGroup(t, "IP v4 Address", ipv4);
    if (present.has(kIpv6)) answer = showGroup(t, "IP v6 Address", ipv6);
    return answer;
}

void IeWideString::decode(DecodeData& d, unsigned maxLength) {
    // maxLength counts octets and a character takes two: 7 allows 3 characters.
    decodeValues(d, characters, counted(maxLength / 2), 16);
}

// A character the narrow set cannot hold (above 0x7F) shows as '?'; the
// character 0 adds nothing.
int IeWideString::decodeText(DecodeTextData& t) const {
    ValueText text;
    for (std::uint16_t c : characters) {
        const char piece[2] = {c < 0x80 ? static_cast<char>(c) : '?', 0};
        appendPiece(text, piece);
    }
    // The characters become the array's heading; no items follow.
    t.beginArray("Text string", text.c_str());
    return t.endArray();
}

// Each octet of data is one digit, not a packed pair, so n counts digits.
void IeBcdNumber::assign(const std::uint8_t* data, std::size_t n) { assignElements(digits, data, n); }

int IeBcdNumber::decodeText(DecodeTextData& t) const {
    ValueText text;
    for (std::uint8_t digit : digits)
        if (digit != 15) appendPiece(text, bcdDigitText(digit));
    t.beginArray("Number", text.c_str());
    return t.endArray();
}

void IeBitArray::decode(DecodeData& d, unsigned maxLength) { decodeValues(d, bits, counted(maxLength), 1); }

int IeBitArray::decodeText(DecodeTextData& t) const {
    // The heading stays empty; each item accounts one bit and reads "0" or "1".
    return showAccountedArray(t, "Bit Array", "", bits, 1,
                              [](ValueText& item, std::uint8_t bit) { return item.format("%d", bit); });
}

void IeData64k::decode(DecodeData& d, unsigned maxLength) { decodeValues(d, octets, counted(maxLength), 8); }

int IeData64k::decodeText(DecodeTextData& t) const {
    return showPlainArray(t, "Data", octets, [&t](std::uint8_t o) { t.addUInt(8, o, "byte"); });
}

// The longest text is "-2147483648", which needs 12 octets with its zero.
const char* IeInt32Text::valueText(char* buf, int size) const { return formatInto(buf, size, "%d", value); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
