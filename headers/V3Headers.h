// The header classes of the V3 header kinds: the V3 header, then
// class-specific fields and mostly a layer-2 or layer-3 header.
#pragma once

#include "headers/HeaderShape.h"
#include "headers/HeaderValues.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// V3 WCDMA RRC: the V3 header, "ChannelType", "RRC_MSG_Length". Answers 7, 11
// and the V3 header's values.
struct V3RrcFields {
    NokiaV3Header header;
    unsigned channelType = 0;   // 16 bits
    unsigned rrcMsgLength = 0;  // 16 bits
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

// V3 WCDMA RRC with the RRC message in group "l3h". Answers no value.
template <class RrcIe>
struct V3RrcLayout {
    V3RrcFields fields;
    RrcIe rrc;
    void decode(DecodeData& d) {
        fields.decode(d);
        rrc.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        fields.decodeText(t);
        showGroup(t, "l3h", rrc);
    }
};

// V3 GSM RR: the carrier-and-BSIC extension only for EntityID 2, GroupID 10,
// TraceID 1; then the layer-3 RR header.
struct V3GsmRrLayout {
    enum : unsigned { kExtension };
    ChoiceFlags<1> present;
    NokiaV3Header header;
    unsigned carrier = 0;  // 16 bits
    IeGsmBsic_6bit bsic;
    IeL3RrHeader rr;
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

// The V3 header, then the class's own fields (Tail). The values are the
// tail's, which answers with the V3 header at hand: lookup(header, id, value).
template <class Tail>
struct V3HeaderThen {
    NokiaV3Header header;
    Tail tail;
    void decode(DecodeData& d) {
        header.decode(d);
        tail.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        header.decodeText(t);
        tail.decodeText(t);
    }
    bool lookup(long id, unsigned& value) const { return tail.lookup(header, id, value); }
};

// Nothing after the V3 header; the timestamp (5) and the V3 header's values.
struct WcdmaModeTail {
    void decode(DecodeData&) {}
    void decodeText(DecodeTextData&) const {}
    bool lookup(const NokiaV3Header& header, long id, unsigned& value) const;
};

// Starting Time (its text), answering the frame number (20) and the V3 header's values.
struct RrRachTail {
    IeStartingTime startingTime;
    void decode(DecodeData& d) { startingTime.decode(d); }
    void decodeText(DecodeTextData& t) const { startingTime.decodeText(t); }
    bool lookup(const NokiaV3Header& header, long id, unsigned& value) const;
};

// Starting Time (its text) and "TrainingSequence"; answers the frame number only.
struct RrEPRachTail {
    IeStartingTime startingTime;
    unsigned trainingSequence = 0;  // 8 bits
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(const NokiaV3Header& header, long id, unsigned& value) const;
};

// Group "Starting time" and "BlockType"; answers access-burst size and frame number only.
struct MacPrachTail {
    IeStartingTime startingTime;
    unsigned blockType = 0;  // 8 bits
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(const NokiaV3Header& header, long id, unsigned& value) const;
};

struct MacTail {
    unsigned messageType = 0;  // 6 bits
    void decode(DecodeData& d) { messageType = d.decodeUnsignedBits(6); }
    void decodeText(DecodeTextData& t) const { t.addUInt(6, messageType, "MessageType"); }
};

// V3 GSM layer 2: answers the V3 header's values and the layer-2 header's.
struct V3GsmL2Layout {
    NokiaV3GsmL2Header header;
    IeLayer2Header_SDCCH_FACCH l2;
    void decode(DecodeData& d) {
        header.decode(d);
        l2.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        header.decodeText(t);
        l2.decodeText(t);
    }
    bool lookup(long id, unsigned& value) const {
        bool fromHeader = header.lookup(id, value);
        bool fromL2 = sdcchFacchLookup(l2, id, value);
        return fromHeader || fromL2;
    }
};

// Supplementary field-test-display fields, after the layer-3 start.
struct SuppFtdFields {
    unsigned source = 0;         // 8 bits
    unsigned messageLength = 0;  // 16 bits
    unsigned messageId = 0;      // 8 bits
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
};

template <class RrcIe>
using V3RrcHeader = GeneratedHeader<V3RrcLayout<RrcIe>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3RrcCcchDl = V3RrcHeader<IeL3WcdmaRrcCcchDl>;
using MsgHeaderNokiaV3RrcCcchUl = V3RrcHeader<IeL3WcdmaRrcCcchUl>;
using MsgHeaderNokiaV3RrcDcchDl = V3RrcHeader<IeL3WcdmaRrcDcchDl>;
using MsgHeaderNokiaV3RrcDcchUl = V3RrcHeader<IeL3WcdmaRrcDcchUl>;
using MsgHeaderNokiaV3RrcPcch = V3RrcHeader<IeL3WcdmaRrcPcch>;
using MsgHeaderNokiaV3RrcBcchFach = V3RrcHeader<IeL3WcdmaRrcBcchFach>;
// Same text; BcchBch marks the layer-3 start and answers nothing.
using MsgHeaderNokiaV3RrcBcchBch = GeneratedHeader<HeaderThen<V3RrcFields>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3Rrc = GeneratedHeader<V3RrcFields>;

using MsgHeaderNokiaV3GsmRr = GeneratedHeader<V3GsmRrLayout>;
using MsgHeaderNokiaV3GsmRrShort = GeneratedHeader<V3HeaderThen<IeRrLayer3ShortPdHeader>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3GsmRrRach = GeneratedHeader<V3HeaderThen<RrRachTail>>;
using MsgHeaderNokiaV3GsmRrEPRach = GeneratedHeader<V3HeaderThen<RrEPRachTail>>;
using MsgHeaderNokiaV3GsmMacPrach = GeneratedHeader<V3HeaderThen<MacPrachTail>>;
using MsgHeaderNokiaV3GsmMac = GeneratedHeader<V3HeaderThen<MacTail>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3GsmL2 = GeneratedHeader<V3GsmL2Layout>;

// The V3 header alone.
using MsgHeaderNokiaV3GsmRlcData = GeneratedHeader<V3HeaderThen<IeEmpty>, ValuesFrom::runtime, struct V3GsmRlcDataTag>;
using MsgHeaderNokiaV3RlcModeReports = GeneratedHeader<V3HeaderThen<IeEmpty>, ValuesFrom::runtime, struct V3RlcModeReportsTag>;
using MsgHeaderNokiaV3WcdmaMode = GeneratedHeader<V3HeaderThen<WcdmaModeTail>>;

// Core network: "Nokia Header", the layer-3 start, the layer-3 header.
using MsgHeaderNokiaV3CcMsg = GeneratedHeader<HeaderThen<NokiaV3HeaderGroup, IeL3CcHeader>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3SmsMsg = GeneratedHeader<HeaderThen<NokiaV3HeaderGroup, IeSmsL3Header>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3SmMsg = GeneratedHeader<HeaderThen<NokiaV3HeaderGroup, IeSmL3Header>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3SsMsg = GeneratedHeader<HeaderThen<NokiaV3HeaderGroup, IeSsL3Header>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3MmMsg = GeneratedHeader<HeaderThen<NokiaV3HeaderGroup, IeMmL3Header>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3GmmMsg = GeneratedHeader<HeaderThen<NokiaV3HeaderGroup, IeL3GmmHeader>, ValuesFrom::runtime>;
using MsgHeaderNokiaV3SuppFtdMsg = GeneratedHeader<HeaderThen<NokiaV3HeaderGroup, SuppFtdFields>, ValuesFrom::runtime>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
