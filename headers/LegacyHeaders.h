// The header classes of the legacy header kinds: those built on the legacy
// common header or the product header prefix, plus MsgHeaderNokiaEmpty (no
// header) and MsgHeaderNokiaLayer1TraceUplinkHeader (no header kind).
#pragma once

#include "headers/HeaderShape.h"
#include "headers/HeaderValues.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// GSM RR: the legacy block, the layer-2 header, the layer-3 RR header, each
// its own text. With a CCCH or BCCH layer-2 header the class also answers the
// L2 pseudo length (11) and the downlink header's channel number (15).
template <class Block, class L2Ie>
struct GsmRrLayout {
    Block block;
    L2Ie l2;
    IeL3RrHeader rr;
    void decode(DecodeData& d) {
        block.decode(d);
        l2.decode(d);
        rr.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        block.decodeText(t);
        l2.decodeText(t);
        rr.decodeText(t);
    }
    bool lookup(long id, unsigned& value) const {
        if constexpr (!std::is_same<L2Ie, IeLayer2Header_SACCH>::value) {
            if (id == HeaderIeId::l3Length) return answer(value, l2.pseudoLength());
            if (id == HeaderIeId::arfcn) return answer(value, block.channelNumber);
        }
        return block.lookup(id, value);
    }
};

// GSM SDCCH/FACCH layer 2: the header part, then group "L2 Header".
template <class Head>
struct L2SdcchFacchLayout {
    Head head;
    IeLayer2Header_SDCCH_FACCH l2;
    void decode(DecodeData& d) {
        head.decode(d);
        l2.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        head.decodeText(t);
        showGroup(t, "L2 Header", l2);
    }
    bool lookup(long id, unsigned& value) const {
        return sdcchFacchLookup(l2, id, value) || head.lookup(id, value);
    }
};

// GSM SACCH with a short protocol-discriminator layer-3 header.
template <class Head>
struct SacchShortPdLayout {
    Head head;
    IeLayer1SacchHeader layer1;
    IeRrLayer3ShortPdHeader l3;
    void decode(DecodeData& d) {
        head.decode(d);
        layer1.decode(d);
        l3.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        head.decodeText(t);
        showGroup(t, "Layer1 Header", layer1);
        l3.decodeText(t);
    }
    bool lookup(long id, unsigned& value) const { return head.lookup(id, value); }
};

// The downlink header of the RLC/MAC control messages: read in one of two
// alternatives, chosen by the record's header kind; neither for other kinds.
struct GsmDlHeaderByKind {
    enum : unsigned { kFirst, kSecond };
    ChoiceFlags<2> present;
    NokiaGsmDlHeader first;   // header kind 4299
    NokiaGsmDlHeader second;  // header kind 4294
    void decode(DecodeData& d);
    void decodeText(DecodeTextData& t) const;
    bool lookup(long id, unsigned& value) const;
};

// RLC/MAC control message: the header part, group "MAC header", the layer-3
// start, "Message type".
template <class Head, class MacIe>
struct RlcMacControlLayout {
    Head head;
    MacIe mac;
    unsigned messageType = 0;  // 6 bits
    void decode(DecodeData& d) {
        head.decode(d);
        mac.decode(d);
        d.markL3Start();
        messageType = d.decodeUnsignedBits(6);
    }
    void decodeText(DecodeTextData& t) const {
        head.decodeText(t);
        showGroup(t, "MAC header", mac);
        t.addUInt(6, messageType, "Message type");
    }
    bool lookup(long id, unsigned& value) const { return head.lookup(id, value); }
};

// GAN: "Nokia Header" around the common header, "traceDataLength", the GAN
// header's text. Answers no value.
template <class GanIe>
struct GanLayout {
    NokiaLegacyPrefix<> prefix;
    GanIe gan;
    void decode(DecodeData& d) {
        prefix.decode(d);
        gan.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        showGroup(t, "Nokia Header", prefix.common);
        t.addUInt(16, prefix.traceDataLength, "traceDataLength");
        gan.decodeText(t);
    }
};

// The header of the field-test-display reports; answers the hardware model only.
struct FtdParameterLayout {
    MorvikHeader prefix;
    unsigned unnamed8a = 0;
    unsigned unnamed16 = 0;
    unsigned unnamed8b = 0;
    void decode(DecodeData& d) {
        prefix.decode(d);
        unnamed8a = d.decodeUnsignedBits(8);
        unnamed16 = d.decodeUnsignedBits(16);
        unnamed8b = d.decodeUnsignedBits(8);
        d.jumpBits(8);  // spare
    }
    void decodeText(DecodeTextData& t) const {
        t.skipBits(8);
        t.skipBits(16);
        t.skipBits(8);
    }
    bool lookup(long id, unsigned& value) const { return prefix.lookup(id, value); }
};

using WcdmaInGroup = InNokiaHeaderGroup<NokiaWcdmaHeader>;
template <class RrcIe>
using WcdmaRrcLayout = HeaderThen<WcdmaInGroup, RrcIe, L3Start::notMarked>;

// WCDMA RRC with the RRC message after the header.
using MsgHeaderNokiaRrcCcchDl = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcCcchDl>>;
using MsgHeaderNokiaRrcCcchUl = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcCcchUl>>;
using MsgHeaderNokiaRrcDcchDl = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcDcchDl>>;
using MsgHeaderNokiaRrcDcchUl = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcDcchUl>>;
using MsgHeaderNokiaRrcShcchDl = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcShcchDl>>;
using MsgHeaderNokiaRrcShcchUl = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcShcchUl>>;
using MsgHeaderNokiaRrcPcch = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcPcch>>;
using MsgHeaderNokiaRrcBcchFach = GeneratedHeader<WcdmaRrcLayout<IeL3WcdmaRrcBcchFach>>;
// WCDMA header alone; the layer-3 part starts after it.
using MsgHeaderNokiaRrcBcchBch = GeneratedHeader<HeaderThen<WcdmaInGroup>, ValuesFrom::layout, struct RrcBcchBchTag>;
using MsgHeaderNokiaRrcReport = GeneratedHeader<HeaderThen<WcdmaInGroup>, ValuesFrom::layout, struct RrcReportTag>;

using MsgHeaderNokiaRrSacchUlMsg = GeneratedHeader<GsmRrLayout<NokiaGsmUlHeader, IeLayer2Header_SACCH>>;
using MsgHeaderNokiaRrSacchDlMsg = GeneratedHeader<GsmRrLayout<NokiaGsmDlHeader, IeLayer2Header_SACCH>>;
using MsgHeaderNokiaRrBcchMsg = GeneratedHeader<GsmRrLayout<NokiaGsmDlHeader, IeLayer2Header_BCCH>>;
using MsgHeaderNokiaRrCcchDlMsg = GeneratedHeader<GsmRrLayout<NokiaGsmDlHeader, IeLayer2Header_CCCH>>;

using MsgHeaderNokiaL2SdcchFacchUl = GeneratedHeader<L2SdcchFacchLayout<NokiaGsmUlHeader>>;
using MsgHeaderNokiaL2SdcchFacchDl = GeneratedHeader<L2SdcchFacchLayout<InNokiaHeaderGroup<NokiaGsmDlHeader>>>;
using MsgHeaderNokiaRrSacchShortPdDl = GeneratedHeader<SacchShortPdLayout<InNokiaHeaderGroup<NokiaGsmDlHeader>>>;
using MsgHeaderNokiaRrSacchShortPdUl = GeneratedHeader<SacchShortPdLayout<NokiaGsmUlHeader>>;

using MsgHeaderNokiaRlcMacControlMessageUl = GeneratedHeader<RlcMacControlLayout<NokiaGsmUlHeader, IeMacHeaderUL>>;
using MsgHeaderNokiaRlcMacControlMessageDl = GeneratedHeader<RlcMacControlLayout<GsmDlHeaderByKind, IeMacHeaderDL>>;

// The legacy block alone; the layer-3 part starts after it (for RACH and
// PRACH: at the first of the bits read ahead).
using MsgHeaderNokiaRlcMacPtcch = GeneratedHeader<HeaderThen<NokiaGsmDlHeader>>;
using MsgHeaderNokiaRlcMacPca = GeneratedHeader<HeaderThen<NokiaGsmUlHeader>>;
using MsgHeaderNokiaRrRachMsg = GeneratedHeader<HeaderThen<WithFrameNumber<NokiaRachHeader>>>;
using MsgHeaderNokiaRlcMacPrach = GeneratedHeader<HeaderThen<WithFrameNumber<NokiaPrachHeader>>>;
using MsgHeaderNokiaRlcMacEprach = GeneratedHeader<HeaderThen<NokiaPrachHeader>>;

// Core network: the length-and-direction header is read but not shown.
using MsgHeaderNokiaSmMsg = GeneratedHeader<HeaderThen<NotShown<NokiaLengthDirectionHeader>, IeSmL3Header>>;
using MsgHeaderNokiaGmmMsg = GeneratedHeader<HeaderThen<NotShown<NokiaLengthDirectionHeader>, IeL3GmmHeader>>;

using MsgHeaderNokiaGatGaTcpMsg = GeneratedHeader<GanLayout<IeGatGaTcpHeader>, ValuesFrom::runtime>;
using MsgHeaderNokiaGatGaLlMsg = GeneratedHeader<GanLayout<IeGatGaLlHeader>, ValuesFrom::runtime>;
using MsgHeaderNokiaGatGaUdpMsg = GeneratedHeader<GanLayout<IeGatGaUdpHeader>, ValuesFrom::runtime>;

// The legacy prefix alone.
using MsgHeaderNokiaMeasurementTraceMessage = GeneratedHeader<NokiaLegacyPrefix<>>;
using MsgHeaderNokiaFtdParameterMessage = GeneratedHeader<FtdParameterLayout>;
// The uplink block alone, no layer-3 start; no header kind creates it.
using MsgHeaderNokiaLayer1TraceUplinkHeader = GeneratedHeader<NokiaGsmUlHeader>;
// No trace header at all: the message body starts at bit 0.
using MsgHeaderNokiaEmpty = GeneratedHeader<IeEmpty, ValuesFrom::runtime>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
