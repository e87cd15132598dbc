#include "ftd/FtdUnhandled.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

void IeFtdUnhandledData::decode(DecodeData& d) {
    length = d.decodeUnsignedBits(8);
    octets.decode(d, countLess(length, 3));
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
    return text.writer()
        .text("IE ")
        .decimal(item.ieId)
        .text(" (")
        .hex(item.ieId, 4)
        .text("h) - length ")
        .decimal(item.data.getLength())
        .terminated();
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
