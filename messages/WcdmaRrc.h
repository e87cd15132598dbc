// WCDMA RRC and radio-link messages. The two RRC carriers (a layer-3
// container chosen by the header's channel type) are also used on their own
// by the additional-information text.
#pragma once

#include <memory>

#include "messages/FieldsMessage.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// A layer-3 container chosen by the header's channel type: FirstChannelType
// selects the handover command, the next two the capability and the
// inter-RAT information. The containers are held on the heap and stay
// allocated (unshown) until replaced or destroyed.
template <unsigned FirstChannelType>
struct RrcContainerBody {
    enum : unsigned { kHandover, kCapability, kInterRat };
    ChoiceFlags<3> present;
    std::unique_ptr<IeHandoverToUTRANCommand> handover;
    std::unique_ptr<IeUE_RadioAccessCapabilityInfo> capability;
    std::unique_ptr<IeInterRATHandoverInfo> interRat;

    void decode(DecodeData& d, MessageDecodeText& message) {
        present.clear();
        const unsigned channelType = channelTypeOf(message);
        if (channelType == FirstChannelType) decodeContainer(d, kHandover, handover);
        if (channelType == FirstChannelType + 1) decodeContainer(d, kCapability, capability);
        if (channelType == FirstChannelType + 2) decodeContainer(d, kInterRat, interRat);
    }
    void decodeText(DecodeTextData& t) const {
        showContainer(t, "handoverToUtranCommand", kHandover, handover);
        showContainer(t, "racInfo", kCapability, capability);
        showContainer(t, "hoInfo", kInterRat, interRat);
    }

    bool handoverCommandPresent() const { return present.has(kHandover); }
    bool capabilityInfoPresent() const { return present.has(kCapability); }
    bool interRatInfoPresent() const { return present.has(kInterRat); }
    bool handoverCommandAllocated() const { return handover != nullptr; }
    bool capabilityInfoAllocated() const { return capability != nullptr; }
    bool interRatInfoAllocated() const { return interRat != nullptr; }

private:
    template <class Container>
    void decodeContainer(DecodeData& d, unsigned branch, std::unique_ptr<Container>& container) {
        present.choose(branch);
        decodeFresh(d, container);
    }
    template <class Container>
    void showContainer(DecodeTextData& t, const char* label, unsigned branch,
                       const std::unique_ptr<Container>& container) const {
        if (present.has(branch) && container) showGroup(t, label, *container);
    }
};

using MsgNokiaWcdmaRrcReport = BodyMessage<0x4201, RrcContainerBody<39>, HeaderValues::asked>;
using MsgNokiaWcdmaRrcPeerMessage = BodyMessage<0x959C, RrcContainerBody<46>, HeaderValues::asked>;

inline constexpr FieldRow kRrcState{"RRC State", 8, rrcStateText};
inline constexpr FieldRow kTimerId{"Timer ID", 16, wcdmaL3TimerText};
inline constexpr FieldRow kInstance{"Instance", 8};

using MsgNokiaWcdmaRrcState = FieldsMessage<0x958A, kRrcState>;
using MsgNokiaWcdmaL3TimerExpiry = FieldsMessage<0x9590, kTimerId, kInstance>;

inline constexpr char kT313Expired[] = "Timer T313 has expired";
using MsgNokiaWcdmaRadioLinkFailure = BodyMessage<0x4203, OneIeBody<IeEmpty, kT313Expired>>;

using MsgNokiaWcdmaRadioLinkFailureV3 = HeaderOnlyMessage<0x9591>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
