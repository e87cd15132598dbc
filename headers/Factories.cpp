#include "headers/Factories.h"

#include <cstddef>

#include "headers/LegacyHeaders.h"
#include "headers/V3Headers.h"
#include "plugin/catalogue/IdIndex.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

using Create = Runtime::MessageHeaderDecodeText* (*)();

struct HeaderKindRow {
    unsigned kind;
    Create create;
};

template <class Header>
Runtime::MessageHeaderDecodeText* create() {
    return new Header;
}

template <class Header>
constexpr HeaderKindRow row(unsigned kind) {
    return HeaderKindRow{kind, &create<Header>};
}

const HeaderKindRow kNokiaKinds[] = {
    row<MsgHeaderNokiaEmpty>(4156), row<MsgHeaderNokiaEmpty>(4282),
    row<MsgHeaderNokiaMeasurementTraceMessage>(4167), row<MsgHeaderNokiaMeasurementTraceMessage>(4168),
    row<MsgHeaderNokiaMeasurementTraceMessage>(4169), row<MsgHeaderNokiaMeasurementTraceMessage>(4286),
    row<MsgHeaderNokiaMeasurementTraceMessage>(4287), row<MsgHeaderNokiaMeasurementTraceMessage>(4288),
    row<MsgHeaderNokiaMeasurementTraceMessage>(4289), row<MsgHeaderNokiaMeasurementTraceMessage>(4290),
    row<MsgHeaderNokiaMeasurementTraceMessage>(4291), row<MsgHeaderNokiaMeasurementTraceMessage>(4312),
    row<MsgHeaderNokiaFtdParameterMessage>(4170), row<MsgHeaderNokiaFtdParameterMessage>(4292),
    row<MsgHeaderNokiaFtdParameterMessage>(4293),
    row<MsgHeaderNokiaRrcReport>(4171),
    row<MsgHeaderNokiaV3RlcModeReports>(4453), row<MsgHeaderNokiaV3RlcModeReports>(4456),
    row<MsgHeaderNokiaV3RlcModeReports>(4482), row<MsgHeaderNokiaV3RlcModeReports>(4484),
    row<MsgHeaderNokiaV3WcdmaMode>(4454), row<MsgHeaderNokiaV3WcdmaMode>(4455),
    row<MsgHeaderNokiaV3WcdmaMode>(4483),
    row<MsgHeaderNokiaV3SuppFtdMsg>(4463),
    row<MsgHeaderNokiaV3Rrc>(4472),
};

const HeaderKindRow kL2L3Kinds[] = {
    row<MsgHeaderNokiaGmmMsg>(4155),
    row<MsgHeaderNokiaRrcBcchBch>(4157),
    row<MsgHeaderNokiaRrcBcchFach>(4158),
    row<MsgHeaderNokiaRrcCcchDl>(4159),
    row<MsgHeaderNokiaRrcDcchDl>(4160),
    row<MsgHeaderNokiaRrcShcchDl>(4161),
    row<MsgHeaderNokiaRrcPcch>(4162),
    row<MsgHeaderNokiaRrcCcchUl>(4163),
    row<MsgHeaderNokiaRrcDcchUl>(4164),
    row<MsgHeaderNokiaRrcShcchUl>(4165),
    row<MsgHeaderNokiaSmMsg>(4166),
    row<MsgHeaderNokiaRrBcchMsg>(4280),
    row<MsgHeaderNokiaRrCcchDlMsg>(4281),
    row<MsgHeaderNokiaRlcMacEprach>(4283),
    row<MsgHeaderNokiaL2SdcchFacchDl>(4284), row<MsgHeaderNokiaL2SdcchFacchDl>(4310),
    row<MsgHeaderNokiaL2SdcchFacchUl>(4285), row<MsgHeaderNokiaL2SdcchFacchUl>(4311),
    row<MsgHeaderNokiaRlcMacControlMessageDl>(4294), row<MsgHeaderNokiaRlcMacControlMessageDl>(4297),
    row<MsgHeaderNokiaRlcMacControlMessageDl>(4299),
    row<MsgHeaderNokiaEmpty>(4295), row<MsgHeaderNokiaEmpty>(4298),
    row<MsgHeaderNokiaEmpty>(4304), row<MsgHeaderNokiaEmpty>(4305),
    row<MsgHeaderNokiaRlcMacPca>(4296),
    row<MsgHeaderNokiaRlcMacControlMessageUl>(4300),
    row<MsgHeaderNokiaRlcMacPrach>(4301),
    row<MsgHeaderNokiaRlcMacPtcch>(4302),
    row<MsgHeaderNokiaRrRachMsg>(4303),
    row<MsgHeaderNokiaRrSacchDlMsg>(4306),
    row<MsgHeaderNokiaRrSacchShortPdDl>(4307),
    row<MsgHeaderNokiaRrSacchShortPdUl>(4308),
    row<MsgHeaderNokiaRrSacchUlMsg>(4309),
    row<MsgHeaderNokiaGatGaLlMsg>(4313), row<MsgHeaderNokiaGatGaLlMsg>(4314),
    row<MsgHeaderNokiaGatGaUdpMsg>(4315),
    row<MsgHeaderNokiaGatGaTcpMsg>(4316),
    row<MsgHeaderNokiaV3GsmRr>(4441),
    row<MsgHeaderNokiaV3GsmRrShort>(4442),
    row<MsgHeaderNokiaV3GsmRrRach>(4443),
    row<MsgHeaderNokiaV3GsmRrEPRach>(4444),
    row<MsgHeaderNokiaV3GsmMacPrach>(4445),
    row<MsgHeaderNokiaV3GsmMac>(4446), row<MsgHeaderNokiaV3GsmMac>(4447), row<MsgHeaderNokiaV3GsmMac>(4448),
    row<MsgHeaderNokiaV3GsmL2>(4449), row<MsgHeaderNokiaV3GsmL2>(4450),
    row<MsgHeaderNokiaV3GsmL2>(4451), row<MsgHeaderNokiaV3GsmL2>(4452),
    row<MsgHeaderNokiaV3SmsMsg>(4457),
    row<MsgHeaderNokiaV3SsMsg>(4458),
    row<MsgHeaderNokiaV3CcMsg>(4459),
    row<MsgHeaderNokiaV3SmMsg>(4460),
    row<MsgHeaderNokiaV3MmMsg>(4461),
    row<MsgHeaderNokiaV3GmmMsg>(4462),
    row<MsgHeaderNokiaV3RrcCcchDl>(4464),
    row<MsgHeaderNokiaV3RrcCcchUl>(4465),
    row<MsgHeaderNokiaV3RrcDcchDl>(4466),
    row<MsgHeaderNokiaV3RrcDcchUl>(4467),
    row<MsgHeaderNokiaV3RrcPcch>(4468),
    row<MsgHeaderNokiaV3RrcBcchFach>(4469),
    row<MsgHeaderNokiaV3RrcBcchBch>(4470), row<MsgHeaderNokiaV3RrcBcchBch>(4476),
    row<MsgHeaderNokiaV3GsmRlcData>(4471),
    row<MsgHeaderNokiaRrcReport>(4475),
};

template <std::size_t N>
Decoder::Text::IdIndex<HeaderKindRow> kindIndex(const HeaderKindRow (&rows)[N]) {
    Decoder::Text::IdIndex<HeaderKindRow> index;
    index.add(rows, N, [](const HeaderKindRow& row) { return row.kind; });
    return index;
}

Runtime::MessageHeaderDecodeText* createFrom(const Decoder::Text::IdIndex<HeaderKindRow>& index, unsigned headerKind) {
    const HeaderKindRow* row = index.find(headerKind);
    return row ? row->create() : nullptr;
}

}  // namespace

MessageHeaderFactoryNokia::MessageHeaderFactoryNokia() = default;
MessageHeaderFactoryNokia::~MessageHeaderFactoryNokia() = default;
Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokia::createHeader(unsigned headerKind) {
    static const auto index = kindIndex(kNokiaKinds);
    return createFrom(index, headerKind);
}

MessageHeaderFactoryNokiaL2L3::MessageHeaderFactoryNokiaL2L3() = default;
MessageHeaderFactoryNokiaL2L3::~MessageHeaderFactoryNokiaL2L3() = default;
Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokiaL2L3::createHeader(unsigned headerKind) {
    static const auto index = kindIndex(kL2L3Kinds);
    return createFrom(index, headerKind);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
