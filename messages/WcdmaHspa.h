// WCDMA HSPA, power-control and link-quality traces.
#pragma once

#include "ie/WcdmaIes.h"
#include "messages/MessageShape.h"

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// A count, the CFN and that many reports (HS-SCCH and HS-DPCCH).
template <class Report, class Labels>
struct CountedReportsBody {
    unsigned count = 0, cfn = 0;
    // An 8-bit count reaches at most 255, so the 256 places are enough for any count.
    Repeated<Report, 256> reports;
    void decode(DecodeData& d) {
        count = d.decodeUnsignedBits(8);
        cfn = d.decodeUnsignedBits(8);
        // Runs last because the reports follow both leading octets and their number is known only
        // from the first.
        decodeRepeated(d, reports, counted(count));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(8, count, Labels::count);
        t.addUInt(8, cfn, "CFN");
        showArrayOfGroups(t, Labels::array, Labels::item, reports);
    }
};

// The two label structs are all that differs in the text of the HS-SCCH and HS-DPCCH messages,
// apart from the report type. A new one needs the same three names: count, array and item.
struct HsScchLabels {
    static constexpr const char* count = "Sub frame count";
    static constexpr const char* array = "Sub_frame_count_ARRAY";
    static constexpr const char* item = "SubFrame";
};
struct HsDpcchLabels {
    static constexpr const char* count = "Frame count";
    static constexpr const char* array = "Frame_count_ARRAY";
    static constexpr const char* item = "Frame";
};

// Five single-bit flags share the first octet with three skipped bits: 2 skipped, 2 flags, 1
// skipped, 3 flags. The CFN therefore starts on the second octet.
struct UlPowerControlBody {
    unsigned algorithm = 0, tpcStepSize = 0, maxPowerLimit = 0, minPowerLimit = 0, ulSwitchedOff = 0, cfn = 0;
    IeFixedS16Q8 filteredPower;
    IeFixedS16Q8 maximumPower;
    unsigned powerUpCount = 0, powerDownCount = 0;

    void decode(DecodeData& d) {
        d.jumpBits(2);
        algorithm = d.decodeUnsignedBits(1);
        tpcStepSize = d.decodeUnsignedBits(1);
        // This gap lies between flags; without the jump the three limit and switch-off bits would
        // each be read one bit early.
        d.jumpBits(1);
        maxPowerLimit = d.decodeUnsignedBits(1);
        minPowerLimit = d.decodeUnsignedBits(1);
        ulSwitchedOff = d.decodeUnsignedBits(1);
        cfn = d.decodeUnsignedBits(8);
        // The two powers sit between the CFN and the command counts, and each reads its own bits,
        // so this order must match the record.
        filteredPower.decode(d);
        maximumPower.decode(d);
        powerUpCount = d.decodeUnsignedBits(8);
        powerDownCount = d.decodeUnsignedBits(8);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(1, algorithm, "Power Control Algorithm");
        t.addUInt(1, tpcStepSize, "TPC Step size bit");
        t.addUInt(1, maxPowerLimit, "Max power limit bit");
        t.addUInt(1, minPowerLimit, "Min power limit bit");
        t.addUInt(1, ulSwitchedOff, "UL switched off bit");
        t.addUInt(8, cfn, "CFN");
        showGroup(t, "Filtered power", filteredPower);
        showGroup(t, "Maximum power", maximumPower);
        t.addUInt(8, powerUpCount, "Power Up command count");
        t.addUInt(8, powerDownCount, "Power Down command count");
    }
};

struct DlPowerControlBody {
    unsigned cfn = 0, powerUpCount = 0, powerDownCount = 0;
    IeFixedS16Q8 sir;
    void decode(DecodeData& d) {
        // The CFN and both counts are 16 bits wide here, against 8 in the uplink report, so the
        // two bodies can't share their reads.
        cfn = d.decodeUnsignedBits(16);
        powerUpCount = d.decodeUnsignedBits(16);
        powerDownCount = d.decodeUnsignedBits(16);
        sir.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, cfn, "CFN");
        t.addUInt(16, powerUpCount, "Power Up command count");
        t.addUInt(16, powerDownCount, "Power Down command count");
        showGroup(t, "SIR", sir);
    }
};

struct DpcchBerBody {
    // Like the downlink power report, this one holds the CFN in 16 bits, ahead of the fixed-point
    // value.
    unsigned cfn = 0;
    IeFixedU16Q8 ber;
    void decode(DecodeData& d) {
        cfn = d.decodeUnsignedBits(16);
        ber.decode(d);
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(16, cfn, "CFN");
        showGroup(t, "DPCCH BER", ber);
    }
};

struct TrchBlerBody {
    unsigned trchCount = 0, cfn = 0, tfciBer = 0;
    // The 5-bit count goes up to 31, so the 32 places always suffice.
    Repeated<IeTrchBler, 32> blerData;
    void decode(DecodeData& d) {
        trchCount = d.decodeUnsignedBits(5);
        // Fills up the octet begun by the 5-bit count, so that the CFN starts on an octet
        // boundary.
        d.jumpBits(3);
        cfn = d.decodeUnsignedBits(8);
        tfciBer = d.decodeUnsignedBits(16);
        decodeRepeated(d, blerData, counted(trchCount));
    }
    void decodeText(DecodeTextData& t) const {
        t.addUInt(5, trchCount, "TrCH Count");
        t.addUInt(8, cfn, "CFN");
        // 0xFFFF marks a BER that is not valid and must be tested before scaling, or it would
        // print as 256.00. Other values are in steps of 1/256: a raw 384 shows as "(384) 1.50".
        if (tfciBer == 0xFFFF)
            showFormat(t, 16, "TFCI BER", "(%d) Ber not valid", static_cast<int>(tfciBer));
        else
            showFormat(t, 16, "TFCI BER", "(%d) %.2f", static_cast<int>(tfciBer), tfciBer / 256.0);
        showArrayOfGroups(t, "blerData_ARRAY", "blerData", blerData);
    }
};

using MsgNokiaWcdmaHsScch = BodyMessage<0x9580, CountedReportsBody<IeHsScchInfo, HsScchLabels>>;
using MsgNokiaWcdmaHsDpcch = BodyMessage<0x9581, CountedReportsBody<IeHsDpcchReport, HsDpcchLabels>>;
using MsgNokiaWcdmaUlPowerControl = BodyMessage<0x9584, UlPowerControlBody>;
using MsgNokiaWcdmaDlPowerControl = BodyMessage<0x9585, DlPowerControlBody>;
using MsgNokiaWcdmaDpcchBer = BodyMessage<0x9586, DpcchBerBody>;
using MsgNokiaWcdmaTrchBler = BodyMessage<0x9587, TrchBlerBody>;

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
