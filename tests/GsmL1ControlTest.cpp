// GSM/GPRS layer-1 control blocks and channel configuration traces: the
// 184-bit block limit and its layer-2 headers, the timeslot power loop, the
// special values, the two channel configurations and the carrier list.
#include <gtest/gtest.h>

#include <algorithm>

#include "GsmTestKit.h"
#include "messages/GsmL1Control.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace GsmTestKit;

namespace {

// Block type, then errors detected 1 and sub-channel 3 (0xB5: 1, 3), then ARFCN 124.
RecordBuilder ctrlBlock(unsigned type) { return RecordBuilder().u8(type).u8(0xB5).hex("7C 00"); }
// Appends n printable octets, running from A to Z and starting over after 26. The builder is taken
// by value, so the caller's record stays as it was.
RecordBuilder withOctets(RecordBuilder r, unsigned n) {
    for (unsigned i = 0; i < n; ++i) r.u8(0x41 + i % 26);
    return r;
}

// Counts the calls that start with the prefix. Leaving the arguments out of the prefix, as in
// "beginArrayItem(", matches every index.
std::size_t countOf(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; }));
}

TEST(CtrlBlocks, LayerTwoHeaderOnlyForBcchCcchAndSacch) {
    const char* head = "  Block type: %s\n  errorsDetected: 1\n  subChannelNumber: 3\n  ARFCN: 124\n";
    // Builds the whole expected text. The block type fills the %s in head, l2 is empty for types
    // without a layer-2 header, and the data is 48 69, "Hi", in each case.
    auto expected = [&](const char* title, const char* type, const char* l2) {
        char buf[256];
        std::snprintf(buf, sizeof buf, head, type);
        return std::string(title) + "\n" + buf + l2 +
               "  Data string\n    Data string (hex): Hi\n      [0]: 48 (H)\n      [1]: 69 (i)\n";
    };
    // The header octet splits into six bits of length and two spare bits: 05 is 000001 01, giving
    // 1 and 1.
    EXPECT_EQ(decodeWithPlugin(ctrlBlock(0).hex("05 48 69"), 0x9512),
              expected("GSM/GPRS L1 RECV CTRL Blocks", "(0) BCCH", "  L2 Header\n    L2 pseudo length: 1\n    Spare: 1\n"));
    // FE is 111111 10, giving the largest length, 63, and spare 2. The length is only displayed:
    // the data string still holds the two octets that are there.
    EXPECT_EQ(decodeWithPlugin(ctrlBlock(1).hex("FE 48 69"), 0x9513),
              expected("GSM/GPRS L1 SENT CTRL Blocks", "(1) CCCH", "  L2 Header\n    L2 pseudo length: 63\n    Spare: 2\n"));
    // SACCH has a header of three whole octets, so 48 69 begins only after 01 03 09.
    EXPECT_EQ(decodeWithPlugin(ctrlBlock(2).hex("01 03 09 48 69"), 0x9512),
              expected("GSM/GPRS L1 RECV CTRL Blocks", "(2) SACCH",
                       "  L2 Header\n    Address field: 1\n    Control field: 3\n    Length indicator: 9\n"));
    EXPECT_EQ(decodeWithPlugin(ctrlBlock(3).hex("48 69"), 0x9512),
              expected("GSM/GPRS L1 RECV CTRL Blocks", "(3) FACCH", ""));
    EXPECT_EQ(decodeWithPlugin(ctrlBlock(12).hex("48 69"), 0x9513),
              expected("GSM/GPRS L1 SENT CTRL Blocks", "(12) Reserved", ""));
}

TEST(CtrlBlocks, TheBlockHoldsAtMostTwentyThreeOctets) {
    struct {
        unsigned type;
        unsigned octets;     // after the ARFCN
        // The header uses up part of the 23 octets (184 bits). Type 0 leaves 23 - 1 = 22 for data,
        // type 2 leaves 23 - 3 = 20, and type 6 without a header keeps all 23. Of 30 supplied
        // octets, 23 are still the limit.
        std::size_t items;   // octets in the data string
    } const cases[] = {{6, 23, 23}, {0, 23, 22}, {2, 23, 20}, {6, 30, 23}, {11, 30, 23}, {6, 0, 0}};
    for (const auto& c : cases) {
        ErrorInfo errors;
        auto written =
            calls<MsgNokiaGsmSlashGprsL1RecvCtrlBlocks>(withOctets(ctrlBlock(c.type), c.octets), nullptr, errors);
        EXPECT_EQ(countOf(written, "beginArrayItem("), c.items) << c.type << " " << c.octets;
        EXPECT_EQ(countOf(written, "beginGroup(L2 Header"), c.type <= 2 ? 1u : 0u);
        // Octets beyond the block are ignored without any message, and an empty data string (the
        // last case) is no error either.
        EXPECT_FALSE(errors.isErrorOrWarning()) << c.type << " " << c.octets;
    }
    // 0xB5 is 1 011 0101 in binary: one bit of errors detected, three bits of sub-channel, and
    // four low bits that produce no call before the ARFCN group.
    std::vector<std::string> sink = calls<MsgNokiaGsmSlashGprsL1SentCtrlBlocks>(withOctets(ctrlBlock(6), 1));
    EXPECT_EQ(std::vector<std::string>(sink.begin(), sink.begin() + 8),
              (std::vector<std::string>{"beginMessage(GSM/GPRS L1 SENT CTRL Blocks)", "addText(8,Block type,(6) PDTCH)",
                                        "addUInt(1,1,errorsDetected)", "addUInt(3,3,subChannelNumber)",
                                        "beginGroup(ARFCN,124)", "skipBits(16)", "endGroup()",
                                        "beginGroup(Data string,)"}));
}

TEST(CtrlBlocks, RecordEndingInsideTheLayerTwoHeaderLeavesNoOctets) {
    ErrorInfo errors;
    // The record ends after two of the three header octets. The failed third read is shown as
    // length 0, and the data string group is still opened but has no octets.
    EXPECT_EQ(text<MsgNokiaGsmSlashGprsL1RecvCtrlBlocks>(ctrlBlock(2).hex("01 03"), nullptr, errors),
              "GSM/GPRS L1 RECV CTRL Blocks\n  Block type: (2) SACCH\n  errorsDetected: 1\n  subChannelNumber: 3\n"
              "  ARFCN: 124\n  L2 Header\n    Address field: 1\n    Control field: 3\n    Length indicator: 0\n"
              "  Data string\n    Data string (hex)\n");
    // One entry means that the failed header read is reported once and the empty data string adds
    // nothing to it.
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
}

TEST(TxPowerLevel, PairsUntilCapacityOrAFailedRead) {
    ErrorInfo errors;
    // Four octets make two pairs. The third pair has nothing to read, so it is printed with zeros
    // and then ends the loop before a fourth. Power 0xFF has its own text.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("02 05 03 FF"), 0x951A, errors),
              "GSM/GPRS TX Power Level\n  timeSlotArray\n"
              "    [0]\n      Timeslot_number: 2\n      Tx power level: 5\n"
              "    [1]\n      Timeslot_number: 3\n      Tx power level: Timeslot not allocated\n"
              "    [2]\n      Timeslot_number: 0\n      Tx power level: 0\n");
    EXPECT_FALSE(TestKit::errors(errors).empty());
    EXPECT_TRUE(TestKit::warnings(errors).empty());

    RecordBuilder nine;
    // The power is the slot number plus 10, so item 7 must show 17. A ninth pair is supplied to
    // prove that the loop ends at its capacity of eight and not at the end of the record.
    for (unsigned i = 0; i < 9; ++i) nine.u8(i).u8(10 + i);
    std::vector<std::string> sink = calls<MsgNokiaGsmSlashGprsTxPowerLevel>(nine);
    EXPECT_EQ(countOf(sink, "beginArrayItem("), 8u);
    EXPECT_EQ(callsFrom(sink, "beginArrayItem(7,)"),
              (std::vector<std::string>{"beginArrayItem(7,)", "addUInt(8,7,Timeslot_number)",
                                        "addText(8,Tx power level,17)", "endArrayItem(7)", "endArray()",
                                        "endMessage()"}));
    // The two octets of the ninth pair stay unread, and that does not make the decode fail.
    EXPECT_TRUE(decodes<MsgNokiaGsmSlashGprsTxPowerLevel>(nine));
}

TEST(TxPowerLevel, TimeslotAboveSevenWarnsAndIsShown) {
    RecordBuilder body;
    // All eight pairs are supplied, so no read fails and the only thing to report is the number 9
    // in the second pair.
    for (unsigned i = 0; i < 8; ++i) body.u8(i == 1 ? 9 : i).u8(1);
    ErrorInfo errors;
    std::string out = decodeWithPlugin(body, 0x951A, errors);
    EXPECT_NE(out.find("    [1]\n      Timeslot_number: 9\n"), std::string::npos);
    // A pair is 16 bits long, so the second timeslot number occupies bits 16 to 24. The warning
    // leaves the value in the output unchanged.
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field Timeslot_number, value = 9, range = [0, 7], bitpos [16, 24]"});
}

TEST(TaValue, FirstOctetIsReservedAndTwoHundredFiftyFiveUndefined) {
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("00 FF"), 0x951B), "GSM TA Value\n  Timing advance: Not defined\n");
    // The first octet differs from the record above (12 instead of 00) and has no influence on the
    // text. 3F is 63.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("12 3F"), 0x951B), "GSM TA Value\n  Timing advance: 63\n");
    // The reserved octet is not even passed on as skipped bits: the message holds a single field
    // call.
    EXPECT_EQ(calls<MsgNokiaGsmTaValue>(RecordBuilder().hex("12 3F")),
              (std::vector<std::string>{"beginMessage(GSM TA Value)", "addText(8,Timing advance,63)", "endMessage()"}));
}

// The text of a timeslot bitmap group at the given indentation.
std::string bitmapText(const std::string& indent, const char* label, unsigned octet) {
    std::string out = indent + label + "\n" + indent + "  timeslotInUseArray\n";
    for (int i = 0; i < 8; ++i) {
        // Item 0 is the top bit, so the shift falls from 7 to 0. For 0xA0, item 2 shifts by 5 and
        // finds a 1.
        bool inUse = (octet >> (7 - i)) & 1;
        out += indent + "    [" + std::to_string(i) + "]\n" + indent + "      Timeslot In Use: " +
               (inUse ? "(1) In use" : "(0) Not in use") + "\n";
    }
    return out;
}

TEST(ChannelConfig, CarrierTypeAndTheTwoBitmapsAroundAReservedOctet) {
    // After ARFCN, band, BSIC and channel type 04 come the receive bitmap A0, the unshown octet EE
    // and the transmit bitmap 0F. 0F is 0000 1111, so items 4 to 7 are in use.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("7C 00 01 2D 04 A0 EE 0F"), 0x951C),
              "GSM Channel Config\n  ARFCN: 124\n  Band: (1) GSM band 900\n  BSIC: (45) 5-5\n"
              "  Channel type: (4) GSM TCH\n" +
                  bitmapText("  ", "RxTnBitmap", 0xA0) + bitmapText("  ", "TxTnBitmap", 0x0F));
}

TEST(ChannelConfigV2, TwoCarriersUnderTheSameLabels) {
    // Two carriers of four octets each come first, 7C 00 02 2D and 7D 00 01 12, where 0x12 is 18 =
    // 2 * 8 + 2. Then follow type 0x10, mode 0x21 (33) and the bitmaps 80 and 01, here without a
    // reserved octet between them.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("7C 00 02 2D 7D 00 01 12 10 21 80 01"), 0x9521),
              "GSM Channel Config V2\n  ARFCN: 124\n  BCCH band: (2) GSM band 1800\n  BSIC: (45) 5-5\n"
              "  ARFCN: 125\n  TCH band: (1) GSM band 900\n  BSIC: (18) 2-2\n  Channel type: (16) CCCH\n"
              "  Channel mode: (33) GSM EFR\n" +
                  bitmapText("  ", "RxTnBitmap", 0x80) + bitmapText("  ", "TxTnBitmap", 0x01));
    // The record ends right after type 0x11 (17) and mode 2. The bitmaps cannot be read, but the
    // fields before them have already been written and can be looked up.
    std::vector<std::string> sink = calls<MsgNokiaGsmChannelConfigV2>(RecordBuilder().hex("00 00 00 00 00 00 00 00 11 02"));
    EXPECT_EQ(callFor(sink, "Channel type"), "addText(8,Channel type,(17) Channel type not present)");
    EXPECT_EQ(callFor(sink, "Channel mode"), "addText(8,Channel mode,(2) Channel mode not present)");
}

TEST(HoppingParameters, CarriersLittleEndianEachInAnArfcnGroup) {
    // The count 02 is a single octet, and the carriers follow as 01 00 and 7D 00, low octet first,
    // giving 1 and 125.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("01 05 3F 02 01 00 7D 00"), 0x951D),
              "GSM Hopping Parameters\n  Hopping band type: (1) GSM band 900\n  MAIO: 5\n  HSN: 63\n"
              "  NR_of_carriers: 2\n  NR_of_carriers_ARRAY\n    [0]\n      ARFCN: 1\n    [1]\n      ARFCN: 125\n");
}

TEST(HoppingParameters, RangeFaultsAndTheSixtyFourCarrierCap) {
    // 0x40 is 64, one above the limit of 63 for MAIO and HSN. 0x46 is 70, above the limit of 64
    // carriers.
    RecordBuilder body = RecordBuilder().hex("02 40 40 46");
    // Each carrier equals its index, so the item number and the ARFCN can be checked against each
    // other. All 70 are present, so the cap ends the list and not the end of the record.
    for (unsigned i = 0; i < 70; ++i) body.le16(i);
    ErrorInfo errors;
    std::string out = decodeWithPlugin(body, 0x951D, errors);
    EXPECT_NE(out.find("  MAIO: 64\n  HSN: 64\n  NR_of_carriers: 70\n"), std::string::npos);
    EXPECT_NE(out.find("    [63]\n      ARFCN: 63\n"), std::string::npos);
    EXPECT_EQ(out.find("    [64]"), std::string::npos);
    // The count is printed and reported as 70 although the loop is limited to 64. The value on
    // display and the loop bound are therefore separate things.
    EXPECT_EQ(TestKit::warnings(errors),
              (std::vector<std::string>{"Range fault in field MAIO, value = 64, range = [0, 63], bitpos [8, 16]",
                                        "Range fault in field HSN, value = 64, range = [0, 63], bitpos [16, 24]",
                                        "Range fault in field NR_of_carriers, value = 70, range = [0, 64], "
                                        "bitpos [24, 32]"}));
    // The six carriers left over are not treated as an error.
    EXPECT_TRUE(TestKit::errors(errors).empty());
}

}  // namespace
