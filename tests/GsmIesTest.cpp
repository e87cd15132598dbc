// The GSM and GPRS information elements: special raw values, signedness,
// the two coding-scheme numberings and the timeslot flag loop.
#include <gtest/gtest.h>

#include "GsmTestKit.h"
#include "ie/GsmIes.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace GsmTestKit;

namespace {

// Pairs one input octet with the full text expected for it. The text includes the closing newline,
// because the comparison covers the whole printed output.
struct OctetCase {
    unsigned octet;
    const char* text;
};

TEST(GsmSignalStrength, SpecialValuesCarryTheRawValueOthersAreSigned) {
    // 0x7D to 0x7F are the octets with their own wording, and only they show the raw number in
    // parentheses. 0x7C (124) is the neighbour just below them and prints as a plain number. From
    // 0x80 up the octet is negative: 0xAB is 171 - 256 = -85.
    const OctetCase cases[] = {
        {0x7F, "Signal strength: (127) Not measured. Freq hopping in use.\n"},
        {0x7E, "Signal strength: (126) Not measured. More than 30 neighbors allocated.\n"},
        {0x7D, "Signal strength: (125) Not measured. Serving channel does not allow measurement.\n"},
        {0x7C, "Signal strength: 124\n"},
        {0x80, "Signal strength: -128\n"},
        {0xAB, "Signal strength: -85\n"},
        {0x00, "Signal strength: 0\n"},
    };
    for (const OctetCase& c : cases)
        EXPECT_EQ(ieText<IeGsmSignalStrength>(RecordBuilder().u8(c.octet)), c.text) << c.octet;
    // The recorded call also shows the field width (8 bits) and that a plain value goes out
    // through addText, which the printed text alone would not reveal.
    EXPECT_EQ(ieCalls<IeGsmSignalStrength>(RecordBuilder().u8(0x80)),
              std::vector<std::string>{"addText(8,Signal strength,-128)"});
}

TEST(TxPowerValue, OnlyTwoHundredFiftyFiveIsInvalid) {
    EXPECT_EQ(ieText<IeTxPowerValue>(RecordBuilder().u8(255)), "TxPower value: 255 (invalid)\n");
    // 254 sits next to the special value, so a check written as a range instead of an equality
    // would fail here.
    EXPECT_EQ(ieText<IeTxPowerValue>(RecordBuilder().u8(254)), "TxPower value: 254\n");
    EXPECT_EQ(ieCalls<IeTxPowerValue>(RecordBuilder().u8(0)),
              std::vector<std::string>{"addText(8,TxPower value,0)"});
}

TEST(GprsCodingScheme, TheTwoNumberingsNameTheSameOctetDifferently) {
    // One record feeds both numberings, so the differing names can only come from the element
    // type: 5 is MCS-1 in one and MCS-5 in the other.
    RecordBuilder five = RecordBuilder().u8(5);
    EXPECT_EQ(ieText<IeGprsCodingSchemeA>(five), "Coding Scheme: (5) MCS-1\n");
    EXPECT_EQ(ieText<IeGprsCodingSchemeB>(five), "Coding Scheme: (5) MCS-5\n");
    EXPECT_EQ(ieText<IeGprsCodingSchemeA>(RecordBuilder().u8(0)), "Coding Scheme: (0) Invalid\n");
    EXPECT_EQ(ieText<IeGprsCodingSchemeB>(RecordBuilder().u8(1)), "Coding Scheme: (1) (M)CS-1\n");
    EXPECT_EQ(ieCalls<IeGprsCodingSchemeB>(five), std::vector<std::string>{"addText(8,Coding Scheme,(5) MCS-5)"});
}

TEST(TimeslotInUseArray, EightFlagsMostSignificantFirst) {
    // 0xA0 is 1010 0000 in binary. Reading from the top bit gives 1, 0, 1 and then five zeros, so
    // items 0 and 2 are in use.
    std::string expected = "timeslotInUseArray\n"
                           "  [0]\n    Timeslot In Use: (1) In use\n"
                           "  [1]\n    Timeslot In Use: (0) Not in use\n"
                           "  [2]\n    Timeslot In Use: (1) In use\n";
    for (int i = 3; i < 8; ++i) expected += "  [" + std::to_string(i) + "]\n    Timeslot In Use: (0) Not in use\n";
    EXPECT_EQ(ieText<IeTimeslotInUseArray>(RecordBuilder().u8(0xA0)), expected);

    std::vector<std::string> calls = {"beginArray(timeslotInUseArray,)"};
    // The mirror case: 0x01 sets just the lowest bit, which is read last and so lands in item 7.
    // Each flag is a text field of width 1 inside its own array item.
    for (int i = 0; i < 8; ++i) {
        calls.push_back("beginArrayItem(" + std::to_string(i) + ",)");
        calls.push_back(i < 7 ? "addText(1,Timeslot In Use,(0) Not in use)" : "addText(1,Timeslot In Use,(1) In use)");
        calls.push_back("endArrayItem(" + std::to_string(i) + ")");
    }
    calls.push_back("endArray()");
    EXPECT_EQ(ieCalls<IeTimeslotInUseArray>(RecordBuilder().u8(0x01)), calls);
}

TEST(TimeslotInUseArray, StopsAfterTheFlagWhoseReadFailed) {
    ErrorInfo errors;
    // Nothing to read: the first flag fails, is counted and stops the loop.
    EXPECT_EQ(ieText<IeTimeslotInUseArray>(RecordBuilder(), errors),
              "timeslotInUseArray\n  [0]\n    Timeslot In Use: (0) Not in use\n");
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
}

TEST(GsmMeasuredCell, GsmVariantSignedValuesAndNotPresentTexts) {
    // Octet by octet: 7C 00 is ARFCN 124 with the low octet first, 01 the band, 2D the BSIC (45 =
    // 5 * 8 + 5), AB the signed level -85, FF an RxQual that is not present, 00 70 the C1 value
    // 0x7000 that means not present, and FE FF is -2.
    RecordBuilder cell = RecordBuilder().hex("7C 00 01 2D AB FF 00 70 FE FF");
    EXPECT_EQ(ieText<IeGsmMeasuredCell>(cell, 0),
              "ARFCN: 124\nBand: (1) GSM band 900\nBSIC: (45) 5-5\nRxLev: (-85) -85 dBm\nRxQual: Not present\n"
              "C1: Not present\nC2: -2\n");
    // ARFCN and BSIC put their text in a group label and then skip their own width, 16 and 8 bits.
    // The other fields pass width and text in one addText call.
    EXPECT_EQ(ieCalls<IeGsmMeasuredCell>(cell, 0),
              (std::vector<std::string>{"beginGroup(ARFCN,124)", "skipBits(16)", "endGroup()",
                                        "addText(8,Band,(1) GSM band 900)", "beginGroup(BSIC,(45) 5-5)", "skipBits(8)",
                                        "endGroup()", "addText(8,RxLev,(-85) -85 dBm)", "addText(8,RxQual,Not present)",
                                        "addText(16,C1,Not present)", "addText(16,C2,-2)"}));
    // BSIC 0x40 is 64, one above the highest valid value 63. C1 is 70 00, which is 0x0070 = 112
    // and not special, while C2 is 00 70, which is 0x7000. Swapping the octet order would exchange
    // the two results.
    EXPECT_EQ(ieText<IeGsmMeasuredCell>(RecordBuilder().hex("FF FF 09 40 1E 07 70 00 00 70"), 0),
              "ARFCN: ARFCN not present\nBand: (9) Reserved\nBSIC: Invalid\nRxLev: (30) 30 dBm\nRxQual: 7\n"
              "C1: 112\nC2: Not present\n");
}

TEST(GsmMeasuredCell, GprsVariantSkipsAnOctetAndShowsC31C32) {
    RecordBuilder cell = RecordBuilder().hex("7C 00 02 3F 80 99 FE FF 10 00");
    // Both 1 and 7 give the GPRS form, so the variant is not matched against 1 alone.
    for (int variant : {1, 7}) {
        std::vector<std::string> calls = ieCalls<IeGsmMeasuredCell>(cell, variant);
        // Ten calls are three for ARFCN, one for the band, three for BSIC and one each for RxLev,
        // C31 and C32. The skipped octet 99 adds none.
        ASSERT_EQ(calls.size(), 10u) << variant;
        EXPECT_EQ(callFor(calls, "RxLev"), "addText(8,RxLev,(-128) -128 dBm)");
        EXPECT_EQ(callFor(calls, "C31"), "addInt(16,-2,C31)");
        EXPECT_EQ(callFor(calls, "C32"), "addInt(16,16,C32)");
    }
}

TEST(GsmScanEntry, RxLevIsUnsignedHere) {
    // 00 04 is 1024, the first value past the largest ARFCN shown, 1023. The level AB prints as
    // 171 here, where the measured cell prints -85 for the same octet.
    EXPECT_EQ(ieText<IeGsmScanEntry>(RecordBuilder().hex("00 04 AB 40")),
              "ARFCN: ARFCN not present\nRxLev: (171) 171 dBm\nBSIC: Invalid\n");
    EXPECT_EQ(ieText<IeGsmScanEntry>(RecordBuilder().hex("FF 03 10 3F")), "ARFCN: 1023\nRxLev: (16) 16 dBm\nBSIC: (63) 7-7\n");
}

TEST(GsmCellInfo, RangeFaultsWarnAndKeepTheValue) {
    const char* fields = "ARFCN: 1\nBand: (2) GSM band 1800\nBSIC: (0) 0-0\n";
    struct {
        // ARFCN is low octet first (01 00 is 1), but LAC and Cell_ID are high octet first: 12 34
        // is 4660 and AB CD is 43981. The octet EE before them is not shown.
        const char* payload;
        const char* shown;
        // Expected in field order. The bit positions count from the start of the element: four
        // octets precede MS_TXPWR_MAX_CCH, so it occupies bits 32 to 40.
        std::vector<std::string> warnings;
    } const cases[] = {
        {"01 00 02 00 1F 3F 01 EE 12 34 AB CD", "MS_TXPWR_MAX_CCH: 31\nRXLEV_ACCESS_MIN: 63\nCELL_BAR_ACCESS: 1\n", {}},
        {"01 00 02 00 20 3F 01 EE 12 34 AB CD", "MS_TXPWR_MAX_CCH: 32\nRXLEV_ACCESS_MIN: 63\nCELL_BAR_ACCESS: 1\n",
         {"Range fault in field MS_TXPWR_MAX_CCH, value = 32, range = [0, 31], bitpos [32, 40]"}},
        {"01 00 02 00 00 40 02 EE 12 34 AB CD", "MS_TXPWR_MAX_CCH: 0\nRXLEV_ACCESS_MIN: 64\nCELL_BAR_ACCESS: 2\n",
         {"Range fault in field RXLEV_ACCESS_MIN, value = 64, range = [0, 63], bitpos [40, 48]",
          "Range fault in field CELL_BAR_ACCESS, value = 2, range = [0, 1], bitpos [48, 56]"}},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so that warnings from one payload do not count towards the
        // next.
        ErrorInfo errors;
        EXPECT_EQ(ieText<IeGsmCellInfo>(RecordBuilder().hex(c.payload), errors),
                  std::string(fields) + c.shown + "LAC: 4660\nCell_ID: 43981\n")
            << c.payload;
        EXPECT_EQ(TestKit::warnings(errors), c.warnings) << c.payload;
    }
}

}  // namespace
