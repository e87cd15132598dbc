// Core-network protocol entity traces (0x9558 to 0x956F): SMS, CC, SM and
// GMM states and timers, RRLP PDUs and the network-registration summary.
#include "messages/Families.h"
#include "messages/FieldsMessage.h"
#include "platform/l3/L3.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

constexpr FieldRow kSmsState{"SMS State", 16, smsStateText};
constexpr FieldRow kSmsTimer{"SMS Timer", 16, smsTimerText};
constexpr FieldRow kTi{"TI", 16};
constexpr FieldRow kCcState{"CC State", 16, ccStateText};
constexpr FieldRow kCcTimer{"CC Timer", 16, ccTimerText};
constexpr FieldRow kContextId{"Context ID", 16};
constexpr FieldRow kSmState{"SM State", 16, smStateText};
constexpr FieldRow kGmmState{"GMM State", 16, gmmStateText};
constexpr FieldRow kGmmTimer{"GMM Timer", 16, gmmTimerText};

}  // namespace

using MsgNokiaCnSmsState = FieldsMessage<0x9558, kSmsState>;
using MsgNokiaCnSmsTimer = FieldsMessage<0x9559, kSmsTimer>;
using MsgNokiaCnCcState = FieldsMessage<0x955C, kTi, kCcState>;
using MsgNokiaCnSmState = FieldsMessage<0x955F, kContextId, kSmState>;
using MsgNokiaCnRrlpPduSent = HeaderOnlyMessage<0x9569>;
using MsgNokiaCnRrlpPduReceived = HeaderOnlyMessage<0x956A>;
using MsgNokiaCnCcTimerStart = FieldsMessage<0x956B, kTi, kCcTimer>;
using MsgNokiaCnCcTimerStop = FieldsMessage<0x956C, kTi, kCcTimer>;
using MsgNokiaCnCcTimerExpiry = FieldsMessage<0x956D, kTi, kCcTimer>;
using MsgNokiaCnGmmState = FieldsMessage<0x956E, kGmmState>;
using MsgNokiaCnGmmTimerExpiry = FieldsMessage<0x956F, kGmmTimer>;

class MsgNokiaCnNtmInformation : public MessageDecodeText {
public:
    static constexpr unsigned kId = 0x9566;
    explicit MsgNokiaCnNtmInformation(MessageHeaderDecodeText* h) : MessageDecodeText(h) {}
    bool decode(DecodeData& d, const LogDecoderState&) {
        return decodeMessage(*this, d, [&] {
            currentCellId = d.decodeUnsignedBits(32);
            plmnIdentity.decode(d);
            registrationStatus = d.decodeUnsignedBits(8);
            currentLac = d.decodeUnsignedBits(16);
            gsmBandInfo = d.decodeUnsignedBits(8);
            rac = d.decodeUnsignedBits(8);
        });
    }
    int decodeText(DecodeData& d, DecodeTextData& t, const LogDecoderState& s) {
        decode(d, s);
        return writeMessage(*this, kId, t, [&] {
            t.addUInt(32, currentCellId, "Current Cell ID");
            plmnIdentity.decodeText(t);
            showEnum(t, 8, "Registration Status", registrationStatus, ntmRegistrationStatusText);
            t.addUInt(16, currentLac, "Current LAC");
            showEnum(t, 8, "GSM Band Info", gsmBandInfo, gsmBandInfoText);
            t.addUInt(8, rac, "RAC");
        });
    }

private:
    unsigned currentCellId = 0;
    IePlmnIdentity plmnIdentity;
    unsigned registrationStatus = 0;
    unsigned currentLac = 0;
    unsigned gsmBandInfo = 0;
    unsigned rac = 0;
};

DispatchRows coreNetworkRows() {
    static constexpr DispatchRow rows[] = {
        dispatchRow<MsgNokiaCnSmsState>(),        dispatchRow<MsgNokiaCnSmsTimer>(),
        dispatchRow<MsgNokiaCnCcState>(),         dispatchRow<MsgNokiaCnSmState>(),
        dispatchRow<MsgNokiaCnNtmInformation>(),  dispatchRow<MsgNokiaCnRrlpPduSent>(),
        dispatchRow<MsgNokiaCnRrlpPduReceived>(), dispatchRow<MsgNokiaCnCcTimerStart>(),
        dispatchRow<MsgNokiaCnCcTimerStop>(),     dispatchRow<MsgNokiaCnCcTimerExpiry>(),
        dispatchRow<MsgNokiaCnGmmState>(),        dispatchRow<MsgNokiaCnGmmTimerExpiry>(),
    };
    return dispatchRows(rows);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
