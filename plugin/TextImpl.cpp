#include "plugin/TextImpl.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "decode/DecodeData.h"
#include "platform/l3/L3.h"
#include "plugin/AdditionalInfo.h"
#include "plugin/catalogue/Catalogue.h"
#include "plugin/Dispatch.h"

using namespace Morvik::Zibrel::Runtime;

namespace Morvik {
namespace Decoder {
namespace Text {

const int kRecordTypes[15] = {4087, 4086, 4084, 4085, 4088, 4091, 4094, 8201,
                              8203, 8212, 8220, 8221, 8207, 4081, 4080};

InternalTextDecoderInterfaceImpl::InternalTextDecoderInterfaceImpl() = default;
InternalTextDecoderInterfaceImpl::~InternalTextDecoderInterfaceImpl() = default;

std::string InternalTextDecoderInterfaceImpl::decodeToString(const Log& log, const LogDecoderState& state,
                                                             ErrorInfo& errorInfo) {
    TextHierFormatData formatter(log.getDirection());
    if (decodeToSink(log, state, errorInfo, &formatter)) return std::move(formatter).getText();
    return std::string();
}

TextImpl::TextImpl() {
    initStaticMessageInfos(catalogue);
    DllL3StaticMessageInfoInit(catalogue);
}

TextImpl::~TextImpl() = default;

bool TextImpl::decodeToSink(const Log& log, const LogDecoderState& state, ErrorInfo& errorInfo, TextSink* sink) {
    const std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(log.getHeaderKind());
    if (!header) return false;
    DecodeTextData textData(sink, &errorInfo);
    if (Zibrel::GeneratedCode::decodeNokiaMessageText(log, header.get(), textData, state)) return true;
    DecodeTextData fallbackData(sink, &errorInfo);
    return DllL3ZibrelDecodeText(log, header.get(), fallbackData, state);
}

std::string TextImpl::getAdditionalInfo(const Log& log, const LogDecoderState& state, ErrorInfo& errorInfo) {
    const std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(log.getHeaderKind());
    if (!header) return std::string();
    // The usual answer, layer 3's, is made in the caller's string.
    std::string text = Zibrel::GeneratedCode::nokiaAdditionalInfo(log, header.get(), state, errorInfo);
    if (!text.empty()) return text;
    return DllL3MessageAdditionalInfo(log, header.get(), state, errorInfo);
}

StaticMessageInfo TextImpl::getStaticMessageInfoForLog(const Log& log) {
    return catalogue.getStaticMessageInfo(log.getMessageId());
}

// The receiver gets every entry once: the plug-in's own entries, then the
// layer-3 library's. The catalogue already ends with the layer-3 entries, so
// only the plug-in's leading entries are taken from it and the layer-3 ones
// come from a freshly filled manager.
void TextImpl::collectStaticMessageInfos(StaticMessageInfoReceiver& receiver) {
    std::vector<StaticMessageInfo> own;
    catalogue.getVector(own);
    std::vector<StaticMessageInfo> infos(own.begin(),
                                         own.begin() + static_cast<std::ptrdiff_t>(std::min(own.size(), catalogueSize())));
    StaticMessageInfoManager layer3;
    DllL3StaticMessageInfoInit(layer3);
    layer3.getVector(infos);
    receiver.setStaticMessageInfos(infos);
}

NokiaDecoder::NokiaDecoder() : Decoder(new TextImpl) {}
NokiaDecoder::~NokiaDecoder() = default;

void NokiaDecoder::registerRecordTypes(FrameWork::DecoderMap& map) {
    for (int type : kRecordTypes) map.insert(FrameWork::DecoderMap::value_type(type, this));
}

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik

extern "C" bool MORVIK_Decoder(Morvik::Decoder::FrameWork::Decoder** out) {
    *out = nullptr;
    *out = new Morvik::Decoder::Text::NokiaDecoder;
    return true;
}
