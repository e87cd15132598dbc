/*
 * Creates the header object that matches a numeric header kind, through one table for each of two
 * factories. The rows pair kinds with creator functions, and at compile time they are spread into
 * arrays indexed by kind. At run time createHeader turns the kind into an index and calls the
 * entry found there. The result is a new object or, for a kind without a row, null, so callers
 * have to test it. The tables are constant, and the factories share no changeable state.
 */
#include "headers/Factories.h"

#include <algorithm>
#include <cstddef>

#include "headers/LegacyHeaders.h"
#include "headers/V3Headers.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

using Create = Runtime::MessageHeaderDecodeText* (*)();

// One source row: a kind and the function that makes its header. Rows are used only to fill a
// KindTable, not searched at run time.
struct HeaderKindRow {
    unsigned kind;
    Create create;
};

// Gives every header class a creator of the same signature, so that one array can hold them all.
// The object comes from a plain new and nothing here keeps or deletes it: ownership goes to the
// caller.
template <class Header>
Runtime::MessageHeaderDecodeText* create() {
    return new Header;
}

// The entry of the kinds a factory does not know.
Runtime::MessageHeaderDecodeText* none() { return nullptr; }

// The class is named in the row itself; one that does not convert to MessageHeaderDecodeText fails
// to compile.
template <class Header>
constexpr HeaderKindRow row(unsigned kind) {
    return HeaderKindRow{kind, &create<Header>};
}

// Several kinds may share a class, as 4156 and 4282 do. The rows need no sorting, and a new kind
// takes just one more row.
constexpr HeaderKindRow kNokiaKinds[] = {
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

// No kind here is also in kNokiaKinds, so a kind such as 4156 gets null from this factory although
// it lies within the table's range.
constexpr HeaderKindRow kL2L3Kinds[] = {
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

// Gives the table's First. It starts from the first row, so the array must have at least one,
// which a C++ array reference ensures.
template <std::size_t N>
constexpr unsigned lowestKind(const HeaderKindRow (&rows)[N]) {
    unsigned kind = rows[0].kind;
    for (const HeaderKindRow& r : rows) kind = std::min(kind, r.kind);
    return kind;
}

template <std::size_t N>
constexpr unsigned highestKind(const HeaderKindRow (&rows)[N]) {
    unsigned kind = rows[0].kind;
    for (const HeaderKindRow& r : rows) kind = std::max(kind, r.kind);
    return kind;
}

// A factory's rows as one entry per kind from First to Last, and one more,
// the last, for every kind outside them; a kind without a row, inside or
// outside, has none(). Filled at compile time; the first row of a kind wins.
// A lookup is a clamp and a call, without a branch of its own.
template <unsigned First, unsigned Last>
class KindTable {
public:
    // First and Last must come from the same rows. A kind outside them would index past the array,
    // which the compiler rejects while evaluating the constant.
    template <std::size_t N>
    constexpr explicit KindTable(const HeaderKindRow (&rows)[N]) : creates_{} {
        // Fills the gaps and the extra last entry too, so every index holds a callable function
        // and create needs no null test before the call.
        for (Create& c : creates_) c = &none;
        for (const HeaderKindRow& r : rows)
            if (creates_[r.kind - First] == &none) creates_[r.kind - First] = r.create;
    }
    // In the first table, First is 4156 and kOutside 329. Kind 4170 gives index 14, the FTD
    // parameter header; 4157 gives index 1, a gap, so null; 4485 gives 329, the outside entry.
    // Kind 4155 wraps to the largest unsigned value and is clamped to 329 as well.
    Runtime::MessageHeaderDecodeText* create(unsigned headerKind) const {
        // Kinds below First wrap round to large values.
        return creates_[std::min(headerKind - First, kOutside)]();
    }

private:
    static constexpr unsigned kOutside = Last - First + 1;
    Create creates_[kOutside + 1];
};

// The bounds follow the rows by themselves: a new lowest or highest kind resizes the table. One
// entry is stored per kind in the span, so a kind far from the others makes it much larger.
constexpr KindTable<lowestKind(kNokiaKinds), highestKind(kNokiaKinds)> kNokiaTable(kNokiaKinds);
constexpr KindTable<lowestKind(kL2L3Kinds), highestKind(kL2L3Kinds)> kL2L3Table(kL2L3Kinds);

}  // namespace

Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokia::createHeader(unsigned headerKind) {
    return kNokiaTable.create(headerKind);
}

// Differs from the other factory only in its table.
Runtime::MessageHeaderDecodeText* MessageHeaderFactoryNokiaL2L3::createHeader(unsigned headerKind) {
    return kL2L3Table.create(headerKind);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
