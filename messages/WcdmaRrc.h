// The two WCDMA RRC carriers: a layer-3 container chosen by the header's
// channel type. Also used on their own by the additional-information text.
#pragma once

#include <memory>

#include "messages/MessageShape.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// FirstChannelType selects the handover command; the next two select the
// capability and the inter-RAT information.
template <unsigned Id, unsigned FirstChannelType>
class WcdmaRrcCarrier : public MessageDecodeText {
public:
    static constexpr unsigned kId = Id;
    explicit WcdmaRrcCarrier(MessageHeaderDecodeText* header) : MessageDecodeText(header) {}

    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            handoverPresent = capabilityPresent = interRatPresent = 0;
            const unsigned channelType = channelTypeOf(*this);
            if (channelType == FirstChannelType) decodeContainer(d, handoverPresent, handover);
            if (channelType == FirstChannelType + 1) decodeContainer(d, capabilityPresent, capability);
            if (channelType == FirstChannelType + 2) decodeContainer(d, interRatPresent, interRat);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, Id, t, [&] {
            showContainer(t, "handoverToUtranCommand", handoverPresent, handover);
            showContainer(t, "racInfo", capabilityPresent, capability);
            showContainer(t, "hoInfo", interRatPresent, interRat);
        });
    }

    bool handoverCommandPresent() const { return handoverPresent == 1; }
    bool capabilityInfoPresent() const { return capabilityPresent == 1; }
    bool interRatInfoPresent() const { return interRatPresent == 1; }
    // Containers stay allocated (unshown) until replaced or destroyed.
    bool handoverCommandAllocated() const { return handover != nullptr; }
    bool capabilityInfoAllocated() const { return capability != nullptr; }
    bool interRatInfoAllocated() const { return interRat != nullptr; }

private:
    template <class Container>
    static void decodeContainer(DecodeData& d, std::uint8_t& present, std::unique_ptr<Container>& container) {
        present = 1;
        container.reset(new Container);
        container->decode(d);
    }
    template <class Container>
    static void showContainer(DecodeTextData& t, const char* label, std::uint8_t present,
                              const std::unique_ptr<Container>& container) {
        if (present == 1 && container) showGroup(t, label, *container);
    }

    std::uint8_t handoverPresent = 0;
    std::uint8_t capabilityPresent = 0;
    std::uint8_t interRatPresent = 0;
    std::unique_ptr<IeHandoverToUTRANCommand> handover;
    std::unique_ptr<IeUE_RadioAccessCapabilityInfo> capability;
    std::unique_ptr<IeInterRATHandoverInfo> interRat;
};

using MsgNokiaWcdmaRrcReport = WcdmaRrcCarrier<0x4201, 39>;
using MsgNokiaWcdmaRrcPeerMessage = WcdmaRrcCarrier<0x959C, 46>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
