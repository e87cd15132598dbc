#include "plugin/TextImpl.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>
#include <string_view>
#include <type_traits>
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

namespace {

constexpr std::string_view kOutOfMemory = "out of memory";

// Gives what a request of the suite gives; when anything is thrown in it, a
// value-initialised result (false, null, empty) instead, and the failure is
// added to the request's collector where it has one. Put in line, so that
// a request costs no more than its own code.
template <class Request>
#if defined(__GNUC__)
[[gnu::always_inline]]
#endif
inline auto unlessItFails(ErrorInfo* errors, Request&& request) noexcept -> decltype(request()) {
    try {
        return request();
    } catch (const std::bad_alloc&) {
        if (errors) errors->addFailure(kOutOfMemory);
    } catch (const std::exception& e) {
        if (errors) errors->addFailure(e.what());
    } catch (...) {
        if (errors) errors->addFailure("unknown exception");
    }
    return {};
}

}  // namespace

InternalTextDecoderInterfaceImpl::InternalTextDecoderInterfaceImpl() = default;
InternalTextDecoderInterfaceImpl::~InternalTextDecoderInterfaceImpl() = default;

std::string InternalTextDecoderInterfaceImpl::decodeToString(const Log& log, const LogDecoderState& state,
                                                             ErrorInfo& errorInfo) {
    return unlessItFails(&errorInfo, [&] {
        TextHierFormatData formatter(log.getDirection());
        if (decodeToSink(log, state, errorInfo, &formatter)) return std::move(formatter).getText();
        return std::string();
    });
}

TextImpl::TextImpl() {
    initStaticMessageInfos(catalogue);
    DllL3StaticMessageInfoInit(catalogue);
}

TextImpl::~TextImpl() = default;

bool TextImpl::decodeToSink(const Log& log, const LogDecoderState& state, ErrorInfo& errorInfo, TextSink* sink) {
    return unlessItFails(&errorInfo, [&] {
        const std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(log.getHeaderKind());
        if (!header) return false;
        DecodeTextData textData(sink, &errorInfo);
        if (Zibrel::GeneratedCode::decodeNokiaMessageText(log, header.get(), textData, state)) return true;
        DecodeTextData fallbackData(sink, &errorInfo);
        return DllL3ZibrelDecodeText(log, header.get(), fallbackData, state);
    });
}

std::string TextImpl::getAdditionalInfo(const Log& log, const LogDecoderState& state, ErrorInfo& errorInfo) {
    return unlessItFails(&errorInfo, [&] {
        const std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(log.getHeaderKind());
        if (!header) return std::string();
        // The usual answer, layer 3's, is made in the caller's string.
        std::string text = Zibrel::GeneratedCode::nokiaAdditionalInfo(log, header.get(), state, errorInfo);
        if (!text.empty()) return text;
        return DllL3MessageAdditionalInfo(log, header.get(), state, errorInfo);
    });
}

StaticMessageInfo TextImpl::getStaticMessageInfoForLog(const Log& log) {
    return unlessItFails(nullptr, [&] { return catalogue.getStaticMessageInfo(log.getMessageId()); });
}

// The receiver gets every entry once: the plug-in's own entries, then the
// layer-3 library's. The catalogue already ends with the layer-3 entries, so
// only the plug-in's leading entries are taken from it and the layer-3 ones
// come from a freshly filled manager. The receiver, the suite's, runs after.
void TextImpl::collectStaticMessageInfos(StaticMessageInfoReceiver& receiver) {
    std::vector<StaticMessageInfo> infos;
    const bool collected = unlessItFails(nullptr, [&] {
        std::vector<StaticMessageInfo> own;
        catalogue.getVector(own);
        infos.assign(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(std::min(own.size(), catalogueSize())));
        StaticMessageInfoManager layer3;
        DllL3StaticMessageInfoInit(layer3);
        layer3.getVector(infos);
        return true;
    });
    if (collected) receiver.setStaticMessageInfos(infos);
}

NokiaDecoder::NokiaDecoder() : Decoder(new TextImpl) {}
NokiaDecoder::~NokiaDecoder() = default;

void NokiaDecoder::registerRecordTypes(FrameWork::DecoderMap& map) {
    constexpr std::size_t types = sizeof kRecordTypes / sizeof kRecordTypes[0];
    bool added[types] = {};
    const bool registered = unlessItFails(nullptr, [&] {
        for (std::size_t i = 0; i < types; ++i)
            added[i] = map.insert(FrameWork::DecoderMap::value_type(kRecordTypes[i], this)).second;
        return true;
    });
    if (registered) return;
    for (std::size_t i = 0; i < types; ++i)
        if (added[i]) map.erase(kRecordTypes[i]);
}

bool NokiaDecoder::decodeItem(FrameWork::DecodeItem* base) {
    auto* item = static_cast<DecodeItem*>(base);
    if (!item) return Decoder::decodeItem(base);
    if (item->request == DecodeItem::Request::StaticInfo) return catalogueEntry(*item);
    return carriedOut(*item);
}

bool NokiaDecoder::carriedOut(DecodeItem& item) {
    ErrorInfo& errors = item.errorInfo;
    const unsigned failures = errors.failures();
    return unlessItFails(&errors, [&] { return Decoder::decodeItem(&item); }) && errors.failures() == failures;
}

// The entry is made in an item of its own and moved into the caller's only
// once it is whole, so that a request that fails leaves the caller's entry
// as it was.
static_assert(std::is_nothrow_move_assignable_v<StaticMessageInfo>, "an entry moves in without throwing");
bool NokiaDecoder::catalogueEntry(DecodeItem& item) {
    DecodeItem own(DecodeItem::Request::StaticInfo, item.log, item.errorInfo);
    if (!carriedOut(own)) return false;
    // The entry's look-up has no collector to tell that it failed.
    if (own.info.getName().empty()) {
        item.errorInfo.addFailure(kOutOfMemory);
        return false;
    }
    item.info = std::move(own.info);
    item.done = own.done;
    return true;
}

}  // namespace Text
}  // namespace Decoder
}  // namespace Morvik

extern "C" bool MORVIK_Decoder(Morvik::Decoder::FrameWork::Decoder** out) {
    using namespace Morvik::Decoder;
    *out = Text::unlessItFails(nullptr, []() -> FrameWork::Decoder* { return new Text::NokiaDecoder; });
    return *out != nullptr;
}
