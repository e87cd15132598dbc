#include "plugin/AdditionalInfo.h"

#include "messages/WcdmaRrc.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Decodes the carrier on the stack; names its container only after a clean
// decode, else null. Kept out of line with its decode context: most records
// are no carrier, and their way through nokiaAdditionalInfo stays short.
template <class Carrier>
[[gnu::noinline]] const char* carrierTag(const Runtime::Log& log, MessageHeaderDecodeText* header,
                                         Runtime::ErrorInfo& errorInfo, const LogDecoderState& state) {
    DecodeData decodeData(log, errorInfo);
    Carrier message(header);
    if (!message.decode(decodeData, state)) return nullptr;
    if (message.body().handoverCommandPresent()) return "HO G2U";
    if (message.body().capabilityInfoPresent()) return "RA Cap";
    if (message.body().interRatInfoPresent()) return "IHO Info";
    return "Unknown Block";
}

}  // namespace

std::string nokiaAdditionalInfo(const Runtime::Log& log, Runtime::MessageHeaderDecodeText* header,
                                const Runtime::LogDecoderState& state, Runtime::ErrorInfo& errorInfo) {
    const char* text = nullptr;
    // Only the two carriers are decoded; the error test reads the caller's
    // collector, whichever id it is.
    switch (log.getMessageId()) {
    case MsgNokiaWcdmaRrcReport::kId:
        text = carrierTag<MsgNokiaWcdmaRrcReport>(log, header, errorInfo, state);
        break;
    case MsgNokiaWcdmaRrcPeerMessage::kId:
        text = carrierTag<MsgNokiaWcdmaRrcPeerMessage>(log, header, errorInfo, state);
        break;
    default:
        break;
    }
    if (errorInfo.isError()) text = "Error in Message";
    // Most records have no text: an empty string made in place.
    return text ? std::string(text) : std::string();
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
