#include "ftd/FtdUnhandled.h"

#include <charconv>
#include <cstring>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

template <std::size_t N>
char* appendChars(char* p, const char (&chars)[N]) {
    std::memcpy(p, chars, N - 1);
    return p + N - 1;
}

}  // namespace

void IeFtdUnhandledData::decode(DecodeData& d) {
    length = d.decodeUnsignedBits(8);
    skipValues<8>(d, kOctetCapacity, counted(countLess(length, 3)));
}

void IeFtdUnhandledList::decode(DecodeData& d) {
    decodeRepeated(d, items, untilEnd(32), [&d](Item& item) {
        item.ieId = d.decodeUnsignedBits(16);
        item.data.decode(d);
    });
}

// "IE 4660 (1234h) - length 6": the id (16 bits) in decimal and in four hex
// digits, the Length octet in decimal.
const char* IeFtdUnhandledList::itemText(ValueText& text, const Item& item) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    char* p = text.data();
    char* const end = p + ValueText::size;
    p = appendChars(p, "IE ");
    p = std::to_chars(p, end, item.ieId).ptr;
    p = appendChars(p, " (");
    for (unsigned shift = 16; shift > 0;) {
        shift -= 4;
        *p++ = kHex[(item.ieId >> shift) & 0xFu];
    }
    p = appendChars(p, "h) - length ");
    p = std::to_chars(p, end, item.data.getLength()).ptr;
    *p = 0;
    return text.c_str();
}

void IeFtdUnhandledList::decodeText(DecodeTextData& t) const {
    showAccountedArray(t, "Unhandled", "", items, 16, itemText);
}

void FtdUnhandledStep::decode(DecodeData& d) {
    if (d.getNofBitsLeft() < 32) return;
    present_.choose(kList);
    decodeFresh(d, list_);
}

void FtdUnhandledStep::decodeText(DecodeTextData& t) const {
    if (present_.has(kList)) showGroupOf(t, label_, [&] { list_->decodeText(t); });
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
