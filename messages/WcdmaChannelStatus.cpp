// WCDMA channel-status, RACH and transmission-gap traces.
#include "ie/WcdmaIes.h"
#include "messages/Families.h"
#include "messages/WcdmaShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// One 8-bit channel state; Labels gives the label and its value names.
template <class Labels>
struct ChannelStateBody {
    unsigned state = 0;
    void decode(DecodeData& d, MessageDecodeText&) { state = d.decodeUnsignedBits(8); }
    void decodeText(DecodeTextData& t) const { showEnum(t, 8, Labels::label, state, Labels::names); }
};

MORVIK_ENUM_FIELD(PccpchState, "RRC PCCPCH State", rrcChannelStateText)
MORVIK_ENUM_FIELD(SccpchState, "RRC SCCPCH State", rrcSccpchStateText)
MORVIK_ENUM_FIELD(RachState, "RRC RACH State", rrcChannelStateText)
MORVIK_ENUM_FIELD(DpchState, "RRC DPCH State", rrcChannelStateText)
MORVIK_ENUM_FIELD(HsScchState, "RRC HS SCCH State", rrcChannelStateText)

struct PccpchChannelStatusV2Body {
    ChannelStateBody<PccpchState> state;
    unsigned uarfcnDl = 0, primaryScramblingCode = 0;
    void decode(DecodeData& d, MessageDecodeText& message) {
        state.decode(d, message);
        d.jumpBits(8);
        uarfcnDl = d.decodeUnsignedBits(16);
        primaryScramblingCode = readChecked(d, 16, "PrimarySC", 0, 511);
    }
    void decodeText(DecodeTextData& t) const {
        state.decodeText(t);
        t.addUInt(16, uarfcnDl, "Uarfcn DL");
        t.addUInt(16, primaryScramblingCode, "Primary Scrambling Code");
    }
};

struct TransmissionGapStatusBody {
    unsigned gapStatus = 0, patternSequence = 0, measurementPurpose = 0, cfn = 0;
    void decode(DecodeData& d, MessageDecodeText&) {
        gapStatus = d.decodeUnsignedBits(2);
        patternSequence = d.decodeUnsignedBits(3);
        measurementPurpose = d.decodeUnsignedBits(3);
        cfn = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        showEnum(t, 2, "Gap Status", gapStatus, gapStatusText);
        t.addUInt(3, patternSequence, "Transmission Gap Pattern Sequence Indicator");
        showEnum(t, 3, "Transmission Gap Pattern Measurement Purpose", measurementPurpose,
                 transmissionGapMeasurementPurposeText);
        t.addUInt(8, cfn, "CFN Frame in which status changed");
    }
};

// The RACH status block reads its trailing fields for one of the two ids.
template <unsigned Id>
struct RachStatusBody {
    IeRachStatus rachContents;
    void decode(DecodeData& d, MessageDecodeText&) { rachContents.decode(d, Id); }
    void decodeText(DecodeTextData& t) const { showGroup(t, "rachContents", rachContents); }
};

using MsgNokiaWcdmaPccpchChannelStatus = BodyMessage<0x958B, ChannelStateBody<PccpchState>>;
using MsgNokiaWcdmaSccpchChannelStatus = BodyMessage<0x958C, ChannelStateBody<SccpchState>>;
using MsgNokiaWcdmaRachChannelStatus = BodyMessage<0x958D, ChannelStateBody<RachState>>;
using MsgNokiaWcdmaDpchChannelStatus = BodyMessage<0x958E, ChannelStateBody<DpchState>>;
using MsgNokiaWcdmaHsScchChannelStatus = BodyMessage<0x958F, ChannelStateBody<HsScchState>>;
using MsgNokiaWcdmaPccpchChannelStatusV2 = BodyMessage<0x95A3, PccpchChannelStatusV2Body>;
using MsgNokiaWcdmaChannelLost = HeaderOnlyMessage<0x9593>;
using MsgNokiaWcdmaTransmissionGapStatus = BodyMessage<0x9589, TransmissionGapStatusBody>;
using MsgNokiaWcdmaRachStatus = BodyMessage<0x9588, RachStatusBody<0x9588>>;
using MsgNokiaWcdmaRachStatusV2 = BodyMessage<0x95A2, RachStatusBody<0x95A2>>;

static_assert(0x95A2 == IeRachStatus::kRachStatusV2Id, "the RACH status V2 id selects the trailing fields");

const DispatchRow kRows[] = {
    dispatchRow<MsgNokiaWcdmaPccpchChannelStatus>(),   dispatchRow<MsgNokiaWcdmaSccpchChannelStatus>(),
    dispatchRow<MsgNokiaWcdmaRachChannelStatus>(),     dispatchRow<MsgNokiaWcdmaDpchChannelStatus>(),
    dispatchRow<MsgNokiaWcdmaHsScchChannelStatus>(),   dispatchRow<MsgNokiaWcdmaPccpchChannelStatusV2>(),
    dispatchRow<MsgNokiaWcdmaChannelLost>(),           dispatchRow<MsgNokiaWcdmaTransmissionGapStatus>(),
    dispatchRow<MsgNokiaWcdmaRachStatus>(),            dispatchRow<MsgNokiaWcdmaRachStatusV2>(),
};

}  // namespace

DispatchRows wcdmaChannelStatusRows() { return dispatchRows(kRows); }

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
