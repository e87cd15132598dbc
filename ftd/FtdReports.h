// The field-test-display reports: each is a count octet and one parameter
// table (the GSM report: one of three GSM parameter sets, chosen by the
// phone's hardware model), followed in all but the GSM network parameters
// report by the unhandled items.
#pragma once

#include <cstddef>
#include <memory>

#include "decode/Recycled.h"
#include "ftd/FtdTable.h"
#include "ftd/FtdTables.h"
#include "ftd/FtdUnhandled.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The label of a report's unhandled-items group, or none when the report has
// no unhandled step.
enum class FtdUnhandledLabel { None, Spaced, OneWord };
constexpr const char* unhandledLabelText(FtdUnhandledLabel label) {
    return label == FtdUnhandledLabel::OneWord ? "unhandledItems" : "Unhandled items";
}

// The body of a report over one parameter table.
template <const FtdParameterTable& (*Table)(), FtdUnhandledLabel Unhandled>
struct FtdTableBody {
    unsigned numberOfParameters = 0;
    FtdSlots slots{Table()};
    FtdUnhandledStep unhandled{unhandledLabelText(Unhandled)};

    void decode(DecodeData& d) {
        slots.clear();
        unhandled.clear();
        numberOfParameters = d.decodeUnsignedBits(8);
        slots.decode(d);
        if (Unhandled != FtdUnhandledLabel::None) unhandled.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, numberOfParameters, "Number of parameters");
        slots.decodeText(t);
        unhandled.decodeText(t);
    }
};
template <unsigned Id, const FtdParameterTable& (*Table)(), FtdUnhandledLabel Unhandled>
using FtdTableReport = BodyMessage<Id, FtdTableBody<Table, Unhandled>>;

using MsgNokiaFtdGsmNetworkParameters1Report =
    FtdTableReport<0x8340, gsmNetworkParametersTable, FtdUnhandledLabel::None>;
using MsgNokiaFtdGprsReport = FtdTableReport<0x8342, gprsTable, FtdUnhandledLabel::Spaced>;
using MsgNokiaFtdFerAmrReport = FtdTableReport<0x8343, ferAmrTable, FtdUnhandledLabel::Spaced>;
using MsgNokiaFtdWcdmaGroup4ParametersReport = FtdTableReport<0x42F0, wcdmaGroup4Table, FtdUnhandledLabel::OneWord>;
using MsgNokiaFtdWcdmaGroup5ParametersReport = FtdTableReport<0x42F1, wcdmaGroup5Table, FtdUnhandledLabel::OneWord>;
using MsgNokiaWlanInformationMessage = FtdTableReport<0x5F02, wlanInformationTable, FtdUnhandledLabel::Spaced>;

// A GSM parameter set: its table's slots, without count or unhandled step.
// Made afresh for each record: its memory is kept for the next.
template <const FtdParameterTable& (*Table)()>
class IeFtdGsmParameters {
public:
    MORVIK_RECYCLED_OBJECT
    IeFtdGsmParameters() : slots(Table()) {}

    void decode(DecodeData& d) {
        slots.clear();
        slots.decode(d);
    }
    void decodeText(DecodeTextData& t) const { slots.decodeText(t); }

private:
    FtdSlots slots;
};
using IeFtdGsmParametersA = IeFtdGsmParameters<gsmParametersATable>;
using IeFtdGsmParametersB = IeFtdGsmParameters<gsmParametersBTable>;
using IeFtdGsmParametersC = IeFtdGsmParameters<gsmParametersCTable>;

enum class FtdGsmSet { A, B, C };
// 64 and 32 take set B, 16, 72 and 8 set A, every other model set C.
FtdGsmSet gsmSetForModel(unsigned hwModel);

// The body of the GSM report: the count, the parameter set of the phone's
// hardware model (the one its flag shows, made afresh), then the unhandled
// items.
struct FtdGsmReportBody {
    enum : unsigned { kSetB, kSetA, kSetC };
    ChoiceFlags<3> present;
    unsigned numberOfParameters = 0;
    std::unique_ptr<IeFtdGsmParametersB> setB;
    std::unique_ptr<IeFtdGsmParametersA> setA;
    std::unique_ptr<IeFtdGsmParametersC> setC;
    FtdUnhandledStep unhandled{unhandledLabelText(FtdUnhandledLabel::Spaced)};

    void decode(DecodeData& d, MessageDecodeText& message);
    void decodeText(DecodeTextData& t) const;
};
using MsgNokiaFtdGsmReport = BodyMessage<0x8341, FtdGsmReportBody, HeaderValues::asked>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
