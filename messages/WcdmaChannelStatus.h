// WCDMA channel-status, RACH and transmission-gap traces.
#pragma once

#include "ie/WcdmaIes.h"
#include "messages/FieldsMessage.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// One 8-bit channel state each.
inline constexpr FieldRow kPccpchState{"RRC PCCPCH State", 8, rrcChannelStateText};
// SCCPCH has its own table of state names; the other four channels share rrcChannelStateText.
inline constexpr FieldRow kSccpchState{"RRC SCCPCH State", 8, rrcSccpchStateText};
inline constexpr FieldRow kRachState{"RRC RACH State", 8, rrcChannelStateText};
inline constexpr FieldRow kDpchState{"RRC DPCH State", 8, rrcChannelStateText};
inline constexpr FieldRow kHsScchState{"RRC HS SCCH State", 8, rrcChannelStateText};

// The longer PCCPCH report: the same state octet as the short one, then a skipped octet and two
// 16-bit values, 48 bits in all.
struct PccpchChannelStatusV2Body {
    unsigned state = 0, uarfcnDl = 0, primaryScramblingCode = 0;
    void decode(DecodeData& d) {
        // Uses the row of the short report for reading here and for showing below, so width, label
        // and state names stay the same in both messages.
        state = readField(d, kPccpchState);
        d.jumpBits(8);
        uarfcnDl = d.decodeUnsignedBits(16);
        // The field is 16 bits wide and could hold up to 65535, but scrambling codes run from 0 to
        // 511, so the range is passed along with the read.
        primaryScramblingCode = readChecked(d, 16, "PrimarySC", 0, 511);
    }
    void decodeText(DecodeTextData& t) const {
        showField(t, kPccpchState, state);
        t.addUInt(16, uarfcnDl, "Uarfcn DL");
        t.addUInt(16, primaryScramblingCode, "Primary Scrambling Code");
    }
};

// The four gap rows are read in the order FieldsMessage lists them: 2 + 3 + 3 bits fill the first
// octet and the CFN takes the second. Changing a width or the order shifts every field after it.
inline constexpr FieldRow kGapStatus{"Gap Status", 2, gapStatusText};
inline constexpr FieldRow kGapPatternSequence{"Transmission Gap Pattern Sequence Indicator", 3};
inline constexpr FieldRow kGapMeasurementPurpose{"Transmission Gap Pattern Measurement Purpose", 3,
                                                 transmissionGapMeasurementPurposeText};
inline constexpr FieldRow kGapCfn{"CFN Frame in which status changed", 8};

// The RACH status block reads its trailing fields for one of the two ids.
template <unsigned Id>
struct RachStatusBody {
    IeRachStatus rachContents;
    // The message id is passed as a compile-time constant, so one body type serves both layouts
    // without asking the header which message this is.
    void decode(DecodeData& d) { rachContents.decode(d, Id); }
    void decodeText(DecodeTextData& t) const { showGroup(t, "rachContents", rachContents); }
};

using MsgNokiaWcdmaPccpchChannelStatus = FieldsMessage<0x958B, kPccpchState>;
using MsgNokiaWcdmaSccpchChannelStatus = FieldsMessage<0x958C, kSccpchState>;
using MsgNokiaWcdmaRachChannelStatus = FieldsMessage<0x958D, kRachState>;
using MsgNokiaWcdmaDpchChannelStatus = FieldsMessage<0x958E, kDpchState>;
using MsgNokiaWcdmaHsScchChannelStatus = FieldsMessage<0x958F, kHsScchState>;
using MsgNokiaWcdmaPccpchChannelStatusV2 = BodyMessage<0x95A3, PccpchChannelStatusV2Body>;
using MsgNokiaWcdmaChannelLost = HeaderOnlyMessage<0x9593>;
using MsgNokiaWcdmaTransmissionGapStatus =
    FieldsMessage<0x9589, kGapStatus, kGapPatternSequence, kGapMeasurementPurpose, kGapCfn>;
using MsgNokiaWcdmaRachStatus = BodyMessage<0x9588, RachStatusBody<0x9588>>;
using MsgNokiaWcdmaRachStatusV2 = BodyMessage<0x95A2, RachStatusBody<0x95A2>>;

// Ties the literal id in the V2 alias to the constant of IeRachStatus; if either changes alone,
// the build stops instead of the wrong trailing fields being read.
static_assert(0x95A2 == IeRachStatus::kRachStatusV2Id, "the RACH status V2 id selects the trailing fields");

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
