// WCDMA measurement, cell-list and scan traces.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::kEmptyHeader;

using WcdmaTest::occurrences;

namespace {

// Decodes measurement reports, neighbour cell lists and scan results, and compares either the full
// text or the number of items in it. The table fixes each layout, with empty lists beside filled
// ones. The later tests build longer records and make the declared count disagree with the list
// capacity or with the data present. Whichever limit is reached first ends the list: the count,
// the capacity or the end of the record.
TEST(WcdmaMeasurements, Layouts) {
    // A scan result nests a pilot list in each frequency, so the second frequency starts where the
    // first one's pilots end. Its frequency number is stored low octet first: 2C 01 is 300, and FF
    // FF prints as not present. In the FDD case 00 64 holds a four-bit count of 0 and a 12-bit
    // time stamp of 100. In the GSM case 80 2D is a signed ten-bit -512, printed in quarter steps
    // as -128.00, followed by the six-bit value 45.
    const TestKit::TextCase cases[] = {
        {0x9597, "00 08 02 9B 00 02 00 10 01 FF",
         "WCDMA Intra Frequency Cell List\n"
         "  Cell info size: 8\n"
         "  DL UARFCN: 667\n"
         "  Cell count: 2\n"
         "  Intra Cell Info\n"
         "    [0]\n      Primary Scrambling Code: 16\n"
         "    [1]\n      Primary Scrambling Code: 511\n"},
        {0x9598, "00 04 00 00 FF FF", "WCDMA Inter Frequency Cell List\n  Cell info size: 4\n  Cell count: 0\n  Inter Cell Info\n"},
        {0x9598, "00 04 00 01 29 1A 00 10",
         "WCDMA Inter Frequency Cell List\n"
         "  Cell info size: 4\n"
         "  Cell count: 1\n"
         "  Inter Cell Info\n"
         "    [0]\n"
         "      cellInfo\n"
         "        DL UARFCN: 10522\n"
         "        Primary Scrambling Code: 16\n"},
        {0x9599, "00 04 00 00", "WCDMA Inter RAT Cell List\n  Cell info size: 4\n  Cell count: 0\n  Inter RAT Cell Info\n"},
        {0x9599, "00 04 00 01 00 2D 00 7C",
         "WCDMA Inter RAT Cell List\n"
         "  Cell info size: 4\n"
         "  Cell count: 1\n"
         "  Inter RAT Cell Info\n"
         "    [0]\n"
         "      cellInfo\n"
         "        BSIC: 45\n"
         "        ARFCN: 124\n"},
        {0x959F, "00 00", "Wcdma Scan Results\n  NumberOfFrequencies: 0\n  Frequency_ARRAY\n"},
        {0x959F, "00 02 2C 01 00 00 FF FF 00 01 01 62 F2 10 01 2C 28 14",
         "Wcdma Scan Results\n"
         "  NumberOfFrequencies: 2\n"
         "  Frequency_ARRAY\n"
         "    [0]\n"
         "      SubFrame\n"
         "        ARFCN: 300\n"
         "        NumberOfPilots: 0\n"
         "        ScanPilotInfo_ARRAY\n"
         "    [1]\n"
         "      SubFrame\n"
         "        ARFCN: ARFCN not present\n"
         "        NumberOfPilots: 1\n"
         "        ScanPilotInfo_ARRAY\n"
         "          [0]\n"
         "            scanPilotInfo\n"
         "              PlmnValidity: 1\n"
         "              PlmnIdentity: 6484496\n"
         "              Scr: 300\n"
         "              Rscp: 40\n"
         "              Ecno: 20\n"},
        {0x9582, "00 64", "WCDMA FDD Measurements\n  Frequency count: 0\n  CFN/SFN Timestamp: 100\n  Frequency Data\n"},
        {0x9583, "00 07 00 01 50 7C 80 2D",
         "WCDMA GSM Measurements\n"
         "  SFN/CFN time stamp: 7\n"
         "  Cell count: 1\n"
         "  GSM Measurement Data\n"
         "    [0]\n"
         "      GSM Measurement\n"
         "        BSIC status: (0) BSIC not verified\n"
         "        GSM band: (1) PCS 1900\n"
         "        BCCH ARFCN: 124\n"
         "        RSSI: (-512) -128.00 \n"
         "        BSIC: 45\n"},
    };
    TestKit::expectTexts(cases);
}

// Builds a time stamp, a declared cell count and then 32 bits for each cell present. Both numbers
// are parameters so that the count and the data can be varied apart from each other. The cell
// contents are just the index, as the tests count cells and ignore their values.
RecordBuilder gsmMeasurements(unsigned declared, unsigned present) {
    RecordBuilder r = RecordBuilder().u16(1).u16(declared);
    for (unsigned i = 0; i < present; ++i) r.u32(i);
    return r;
}

TEST(WcdmaMeasurements, GsmCellCountRangeAndCapacity) {
    Plugin plugin;
    ErrorInfo errors;
    // Seventy cells are really there, so missing data cannot be what stops the list at 64.
    std::string text = plugin.decode(gsmMeasurements(70, 70).log(kEmptyHeader, 0x9583), errors);
    // The count line keeps the declared 70 even though fewer cells follow it.
    EXPECT_NE(text.find("  Cell count: 70\n"), std::string::npos);
    EXPECT_EQ(occurrences(text, "GSM Measurement\n"), 64u);
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field Cell_count, value = 70, range = [0, 64], bitpos [16, 32]"});

    ErrorInfo clean;
    // 64 is the upper edge of the range: every cell is kept and no warning appears. A new
    // ErrorInfo keeps the warning from the first decode out of this check.
    EXPECT_EQ(occurrences(plugin.decode(gsmMeasurements(64, 64).log(kEmptyHeader, 0x9583), clean), "GSM Measurement\n"), 64u);
    EXPECT_FALSE(clean.isErrorOrWarning());
}

TEST(WcdmaMeasurements, FrequencyCountStopsTheFrequencies) {
    // The count shares its 16 bits with the time stamp, and its four bits cannot exceed 15.
    RecordBuilder record = RecordBuilder().bits(4, 15).bits(12, 0);
    // Each frequency takes 48 bits. The sixteenth is there to show that the count ends the list
    // before the record does.
    for (int i = 0; i < 16; ++i) record.u16(10562).u16(0).u8(1).u8(0);  // no cells each
    std::string text = Plugin().decode(record.log(kEmptyHeader, 0x9582));
    EXPECT_EQ(occurrences(text, "      Frequency\n"), 15u);
}

TEST(WcdmaMeasurements, DeclaredCountsBeyondTheRecordStopAtItsEnd) {
    Plugin plugin;
    ErrorInfo errors;
    // 65535 frequencies are declared but 24 bits remain. The first one reads its 16-bit number and
    // then fails on the pilot count, so a single item is printed and the rest are never started.
    std::string scan = plugin.decode(RecordBuilder().hex("FF FF 00 00 00").log(kEmptyHeader, 0x959F), errors);
    EXPECT_EQ(occurrences(scan, "      SubFrame\n"), 1u);
    EXPECT_FALSE(TestKit::errors(errors).empty());
    ErrorInfo listErrors;
    // The 32 bits after the head are one whole cell, and the second finds nothing to read.
    std::string list = plugin.decode(RecordBuilder().hex("00 02 FF FF 00 01 00 02").log(kEmptyHeader, 0x9598), listErrors);
    EXPECT_EQ(occurrences(list, "cellInfo\n"), 2u);  // the cell cut short is counted
    EXPECT_FALSE(TestKit::errors(listErrors).empty());
}

}  // namespace
