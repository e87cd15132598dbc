#include "ftd/FtdUnhandled.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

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

void IeFtdUnhandledList::decodeText(DecodeTextData& t) const {
    showAccountedArray(t, "Unhandled", "", items, 16, [](ValueText& text, const Item& item) {
        return text.format("IE %d (%04Xh) - length %d", static_cast<int>(item.ieId), item.ieId,
                           static_cast<int>(item.data.getLength()));
    });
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
