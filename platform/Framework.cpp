/*
 * Answers a framework request by passing the item's record to the text interface and storing the
 * reply in the item. The item's request picks the call, preProcess and postProcess run around it,
 * and the latter marks the item done.
 */
#include "platform/Framework.h"

namespace Morvik {
namespace Decoder {
namespace FrameWork {

DecodeItem::~DecodeItem() = default;
Decoder::~Decoder() = default;

}  // namespace FrameWork

namespace Text {

StaticMessageInfoReceiver::~StaticMessageInfoReceiver() = default;
InternalTextDecoderInterface::~InternalTextDecoderInterface() = default;

Decoder::~Decoder() { delete textInterface_; }

void Decoder::preProcess(DecodeItem*) {}
void Decoder::postProcess(DecodeItem* item) { item->done = true; }

bool Decoder::decodeItem(FrameWork::DecodeItem* base) {
    // The text framework only ever hands its own items to a text decoder.
    auto* item = static_cast<DecodeItem*>(base);
    // Refused before the hooks run, so the item is left unchanged.
    if (!item || !textInterface_) return false;
    preProcess(item);
    switch (item->request) {
    case DecodeItem::Request::Text:
        item->text = textInterface_->decodeToString(item->log, item->state, item->errorInfo);
        break;
    case DecodeItem::Request::AdditionalInfo:
        item->text = textInterface_->getAdditionalInfo(item->log, item->state, item->errorInfo);
        break;
    case DecodeItem::Request::StaticInfo:
        item->info = textInterface_->getStaticMessageInfoForLog(item->log);
        break;
    }
    postProcess(item);
    // True means the request was handled; decoding errors are reported through the item's
    // errorInfo.
    return true;
}

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik
