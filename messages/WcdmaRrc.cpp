// WCDMA RRC and radio-link messages.
#include "messages/WcdmaRrc.h"

#include "messages/Families.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

class MsgNokiaWcdmaRrcState : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x958A;
    explicit MsgNokiaWcdmaRrcState(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] { rrcState = d.decodeUnsignedBits(8); });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] { showEnum(t, 8, "RRC State", rrcState, rrcStateText); });
    }

private:
    unsigned rrcState = 0;
};

class MsgNokiaWcdmaL3TimerExpiry : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x9590;
    explicit MsgNokiaWcdmaL3TimerExpiry(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            timerId = d.decodeUnsignedBits(16);
            instance = d.decodeUnsignedBits(8);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            showEnum(t, 16, "Timer ID", timerId, wcdmaL3TimerText);
            t.addUInt(8, instance, "Instance");
        });
    }

private:
    unsigned timerId = 0;
    unsigned instance = 0;
};

constexpr char kT313Expired[] = "Timer T313 has expired";
using MsgNokiaWcdmaRadioLinkFailure = BodyMessage<0x4203, OneIeBody<IeEmpty, kT313Expired>>;

using MsgNokiaWcdmaRadioLinkFailureV3 = HeaderOnlyMessage<0x9591>;

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaRrcReport>(),        dispatchRow<MsgNokiaWcdmaRrcPeerMessage>(),
    dispatchRow<MsgNokiaWcdmaRrcState>(),         dispatchRow<MsgNokiaWcdmaL3TimerExpiry>(),
    dispatchRow<MsgNokiaWcdmaRadioLinkFailure>(), dispatchRow<MsgNokiaWcdmaRadioLinkFailureV3>(),
};

}  // namespace

DispatchRows wcdmaRrcRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
