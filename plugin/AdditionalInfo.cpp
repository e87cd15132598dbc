#include "plugin/AdditionalInfo.h"

#include "messages/WcdmaRrc.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Decodes the carrier on the stack; names its container only after a clean
// decode. Kept out of line: most records are no carrier, and their way
// through nokiaAdditionalInfo stays short.
template <class Carrier>
[[gnu::noinline]] std::string carrierTag(MessageHeaderDecodeText* header, DecodeData& d, const LogDecoderState& state) {
    Carrier message(header);
    if (!message.decode(d, state)) return "";
    if (message.body().handoverCommandPresent()) return "HO G2U";
    if (message.body().capabilityInfoPresent()) return "RA Cap";
    if (message.body().interRatInfoPresent()) return "IHO Info";
    return "Unknown Block";
}

}  // namespace

std::string nokiaAdditionalInfo(const Runtime::Log& log, Runtime::MessageHeaderDecodeText* header,
                                const Runtime::LogDecoderState& state, Runtime::ErrorInfo& errorInfo) {
    std::string text;
    const unsigned id = log.getMessageId();
    // Only the two carriers are decoded; the error test reads the caller's
    // collector, whichever id it is.
    if (id == MsgNokiaWcdmaRrcReport::kId || id == MsgNokiaWcdmaRrcPeerMessage::kId) {
        DecodeData decodeData(log, errorInfo);
        text = id == MsgNokiaWcdmaRrcReport::kId ? carrierTag<MsgNokiaWcdmaRrcReport>(header, decodeData, state)
                                                 : carrierTag<MsgNokiaWcdmaRrcPeerMessage>(header, decodeData, state);
    }
    if (errorInfo.isError()) return "Error in Message";
    return text;
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
