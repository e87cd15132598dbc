// GSM, GPRS and WCDMA measurement and cell information traces: the C/I
// scale, neighbour and scan loops with their counts, range faults and the
// special values of the serving channel.
#include <gtest/gtest.h>

#include <algorithm>

#include "GsmTestKit.h"
#include "messages/GsmMeasurements.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace GsmTestKit;

namespace {

// The value is 10 * log10(raw / 16): 160 / 16 = 10 gives 10.00, 16 / 16 = 1 gives 0.00, and 1 / 16
// gives -12.04. Zero and negative inputs have no logarithm and print Invalid, without the blank
// that follows a number.
TEST(CIAverage, TenLogOfSixteenthsWithATrailingBlank) {
    const struct {
        // Written as 16 bits but read as signed: 0xFFF0 becomes -16, while 0x7FFF is the largest
        // positive value, 32767 / 16 or about 2048, hence 33.11.
        unsigned raw;
        const char* text;
    } cases[] = {
        {160, "C/I: (160) 10.00 "}, {16, "C/I: (16) 0.00 "},       {1, "C/I: (1) -12.04 "},
        {0, "C/I: (0) Invalid"},    {0x7FFF, "C/I: (32767) 33.11 "}, {0xFFF0, "C/I: (-16) Invalid"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeWithPlugin(RecordBuilder().u16(c.raw), 0x9503), std::string("C/I Average\n  ") + c.text + "\n")
            << c.raw;
}

// The ten octets of one measured cell, shared by the tests below. Its length fixes where the
// neighbour count starts, at bit 80.
const char* const kServingCell = "7C 00 01 2D AB FF 00 70 FE FF";
const char* const kServingCellText = "  ServingCellMeasurementData\n"
                                     "    ARFCN: 124\n"
                                     "    Band: (1) GSM band 900\n"
                                     "    BSIC: (45) 5-5\n"
                                     "    RxLev: (-85) -85 dBm\n"
                                     "    RxQual: Not present\n"
                                     "    C1: Not present\n"
                                     "    C2: -2\n";

TEST(GsmMeasurements, ServingCellThenCountedNeighboursWithoutGroups) {
    // The count is two octets, low first, and each neighbour uses the same ten-octet layout as the
    // serving cell. Here C4 is 196 - 256 = -60, and BSIC 08 is 1 * 8 + 0, shown as 1-0.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex(kServingCell).hex("01 00 01 00 02 08 C4 03 05 00 06 00"), 0x9514),
              std::string("GSM Measurements\n") + kServingCellText +
                  "  Number of neighbors: 1\n"
                  "  Neighbors\n"
                  "    [0]\n"
                  "      ARFCN: 1\n"
                  "      Band: (2) GSM band 1800\n"
                  "      BSIC: (8) 1-0\n"
                  "      RxLev: (-60) -60 dBm\n"
                  "      RxQual: 3\n"
                  "      C1: 5\n"
                  "      C2: 6\n");
    // With a count of zero the Neighbors heading is still written, just without items.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex(kServingCell).hex("00 00"), 0x9514),
              std::string("GSM Measurements\n") + kServingCellText + "  Number of neighbors: 0\n  Neighbors\n");
}

TEST(GsmMeasurements, CountAboveSixtyFourWarnsAndDecodesSixtyFour) {
    // 41 00 is 65, one more than the decoder will loop over.
    RecordBuilder body = RecordBuilder().hex(kServingCell).hex("41 00");
    // All 65 neighbours are really there, so a missing item 64 can only be due to the cap.
    for (int i = 0; i < 65; ++i) body.hex("01 00 02 08 C4 03 05 00 06 00");
    ErrorInfo errors;
    std::string out = decodeWithPlugin(body, 0x9514, errors);
    EXPECT_NE(out.find("  Number of neighbors: 65\n"), std::string::npos);
    EXPECT_NE(out.find("    [63]\n"), std::string::npos);
    EXPECT_EQ(out.find("    [64]\n"), std::string::npos);
    // The serving cell takes ten octets, so the 16-bit count lies at bits 80 to 96. The warning
    // and the text both keep 65.
    EXPECT_EQ(TestKit::warnings(errors), std::vector<std::string>{"Range fault in field Number_of_neighbors, value = 65, "
                                                                  "range = [0, 64], bitpos [80, 96]"});
    // The unread 65th neighbour causes no error, only the warning for the count.
    EXPECT_TRUE(TestKit::errors(errors).empty());
}

TEST(GsmMeasurements, MissingNeighbourIsPrintedWithFailedReadsAndDecodeFails) {
    // The count promises three neighbours, but only two follow.
    RecordBuilder body = RecordBuilder().hex(kServingCell).hex("03 00");
    body.hex("01 00 02 08 C4 03 05 00 06 00").hex("02 00 02 08 C4 03 05 00 06 00");
    ErrorInfo errors;
    std::string out = decodeWithPlugin(body, 0x9514, errors);
    // Item 2 consists wholly of failed reads. They give 0, which each field then words in its
    // usual way, such as "GSM band not present" for band 0, so these lines look like data although
    // nothing was received.
    EXPECT_NE(out.find("    [2]\n      ARFCN: 0\n      Band: (0) GSM band not present\n      BSIC: (0) 0-0\n"
                       "      RxLev: (0) 0 dBm\n      RxQual: 0\n      C1: 0\n      C2: 0\n"),
              std::string::npos);
    EXPECT_FALSE(TestKit::errors(errors).empty());
    // Unlike a count above the cap, a count that runs past the end of the record makes the whole
    // decode fail.
    EXPECT_FALSE(decodes<MsgNokiaGsmMeasurements>(body));
}

TEST(GprsMeasurements, BothReportsShowTheCellUnderTheServingLabel) {
    // E2 is 226 - 256 = -30 and 55 is the octet the GPRS layout skips. F6 FF and 0A 00 are signed
    // with the low octet first: -10 and 10.
    RecordBuilder body = RecordBuilder().hex("7C 00 04 3F E2 55 F6 FF 0A 00");
    const char* cell = "  ServingCellMeasurementData\n"
                       "    ARFCN: 124\n"
                       "    Band: (4) GSM band 850\n"
                       "    BSIC: (63) 7-7\n"
                       "    RxLev: (-30) -30 dBm\n"
                       "    C31: -10\n"
                       "    C32: 10\n";
    EXPECT_EQ(decodeWithPlugin(body, 0x9515), std::string("GPRS Measurements\n") + cell);
    // The neighbour report takes the same record and differs only in its title: its cell also
    // appears under the serving cell label.
    EXPECT_EQ(decodeWithPlugin(body, 0x9516), std::string("GPRS Neighbor Measurements\n") + cell);
}

TEST(WcdmaMeasurements, MissingArfcnAndScramblingCodeRange) {
    ErrorInfo errors;
    // 00 04 is 1024, which counts as not present, and 00 02 is 512, one above the highest code
    // 511. The octet EE before ECNO is passed over, so 50 gives 80.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("00 04 00 02 30 40 EE 50"), 0x9517, errors),
              "WCDMA Measurements\n  ARFCN: ARFCN not present\n  PSC: 512\n  UARFCN_RSSI: 48\n  RSCP: 64\n"
              "  ECNO: 80\n");
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field PSC, value = 512, range = [0, 511], bitpos [16, 32]"});
    // FF FF is also shown as not present, so ARFCN has more than one such value. FF 01 is 511, the
    // upper limit, and is accepted.
    std::vector<std::string> sink = calls<MsgNokiaWcdmaMeasurements>(RecordBuilder().hex("FF FF FF 01 00 00 00 00"));
    EXPECT_EQ(callFor(sink, "ARFCN"), "beginGroup(ARFCN,ARFCN not present)");
    EXPECT_EQ(callFor(sink, "PSC"), "addUInt(16,511,PSC)");
    // Nine calls are the begin and end of the message, three for ARFCN, and one each for PSC,
    // UARFCN_RSSI, RSCP and ECNO.
    EXPECT_EQ(sink.size(), 9u);  // the reserved octet is not passed on
}

TEST(GsmCellInfoReports, ServingAndNeighbourLabels) {
    // LAC and Cell_ID are high octet first, so 00 01 and 00 02 are 1 and 2, while the ARFCN 7C 00
    // in the same record is low octet first.
    RecordBuilder body = RecordBuilder().hex("7C 00 01 2D 05 0A 00 EE 00 01 00 02");
    const char* fields = "    ARFCN: 124\n    Band: (1) GSM band 900\n    BSIC: (45) 5-5\n    MS_TXPWR_MAX_CCH: 5\n"
                         "    RXLEV_ACCESS_MIN: 10\n    CELL_BAR_ACCESS: 0\n    LAC: 1\n    Cell_ID: 2\n";
    EXPECT_EQ(decodeWithPlugin(body, 0x9518), std::string("GSM Serving Cell Info\n  GsmServingCellInfo\n") + fields);
    EXPECT_EQ(decodeWithPlugin(body, 0x9519), std::string("GSM Neighbor Cell Info\n  GsmNeighborCellInfo\n") + fields);
}

TEST(GsmAdjacentChannelMeasurements, HoppingAndNotMeasuredTexts) {
    // After channel, type and band come five strengths in the order serving, upper, upper plus
    // one, lower, lower plus one: 7E, C4, 7F, 7D, 00. C4 is -60. The last octet AA is reserved
    // but, unlike in other reports, is shown as 170.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("FF FF 04 03 7E C4 7F 7D 00 AA"), 0x951E),
              "GSM Adjacent Channel Measurements\n"
              "  Serving channel number: (65535) Not valid. Freq hopping in use.\n"
              "  Serving channel type: (4) PDTCH\n"
              "  Serving_band: (3) GSM band 1900\n"
              "  Serving channel signal strength\n"
              "    Signal strength: (126) Not measured. More than 30 neighbors allocated.\n"
              "  Upper adjacent channel signal strength\n    Signal strength: -60\n"
              "  Upper adjacent plus one channel signal strength\n"
              "    Signal strength: (127) Not measured. Freq hopping in use.\n"
              "  Lower adjacent channel signal strength\n"
              "    Signal strength: (125) Not measured. Serving channel does not allow measurement.\n"
              "  Lower adjacent plus one channel signal strength\n    Signal strength: 0\n"
              "  Reserved_byte: 170\n");
    std::vector<std::string> adjacent =
        calls<MsgNokiaGsmAdjacentChannelMeasurements>(RecordBuilder().hex("7C 00 09 09 00 00 00 00 00 00"));
    // An ordinary channel number prints bare. Only the special value 65535 above carries its raw
    // number in parentheses together with an explanation.
    EXPECT_EQ(callFor(adjacent, "Serving channel number"), "addText(16,Serving channel number,124)");
    EXPECT_EQ(callFor(adjacent, "Serving_band"), "addText(8,Serving_band,(9) Reserved)");
}

TEST(GsmScanResult, CountedEntriesEachInADataGroup) {
    // Band and count take one octet each, then every entry takes four: ARFCN, unsigned level,
    // BSIC. The second entry, 00 04 10 40, has both an ARFCN (1024) and a BSIC (64) just past
    // their valid ranges.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("02 02 7C 00 AB 2D 00 04 10 40"), 0x951F),
              "GSM Scan Result\n  band: 2\n  NrOfResults: 2\n  ScannedCarrierData_ARRAY\n"
              "    [0]\n      data\n        ARFCN: 124\n        RxLev: (171) 171 dBm\n        BSIC: (45) 5-5\n"
              "    [1]\n      data\n        ARFCN: ARFCN not present\n        RxLev: (16) 16 dBm\n"
              "        BSIC: Invalid\n");
    // The count decides, not the amount of data: four octets of a possible entry follow, but a
    // count of 0 lists none of them.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("01 00 7C 00 AB 2D"), 0x951F),
              "GSM Scan Result\n  band: 1\n  NrOfResults: 0\n  ScannedCarrierData_ARRAY\n");

    // 255 is the most a one-octet count can express, and this list is decoded in full with no
    // lower cap.
    RecordBuilder full = RecordBuilder().hex("01 FF");
    // Each carrier number equals its index, so the last entry must show ARFCN 254. BSIC 9 is 1 * 8
    // + 1, shown as 1-1.
    for (int i = 0; i < 255; ++i) full.le16(static_cast<unsigned>(i)).u8(20).u8(9);
    std::vector<std::string> sink = calls<MsgNokiaGsmScanResult>(full);
    EXPECT_EQ(std::count(sink.begin(), sink.end(), "beginGroup(data,)"), 255);
    // Checks the closing order as well: the data group ends before its array item, then the array,
    // then the message.
    EXPECT_EQ(callsFrom(sink, "beginArrayItem(254,)"),
              (std::vector<std::string>{"beginArrayItem(254,)", "beginGroup(data,)", "beginGroup(ARFCN,254)",
                                        "skipBits(16)", "endGroup()", "addText(8,RxLev,(20) 20 dBm)",
                                        "beginGroup(BSIC,(9) 1-1)", "skipBits(8)", "endGroup()", "endGroup()",
                                        "endArrayItem(254)", "endArray()", "endMessage()"}));
    EXPECT_TRUE(decodes<MsgNokiaGsmScanResult>(full));
}

}  // namespace
