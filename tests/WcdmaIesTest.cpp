// The WCDMA information elements on their own: layouts, special values,
// range checks and element loops.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"
#include "ie/IeScalar.h"
#include "ie/WcdmaIes.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace Morvik::Zibrel::Runtime;
using TestKit::RecordBuilder;
using TestKit::ieCalls;
using TestKit::ieText;
using TestKit::kEmptyHeader;

using WcdmaTest::occurrences;

namespace {

// Decodes single information elements without a message around them and compares either the
// recorded sink calls or the printed text. The records are built field by field in bits, often
// with ones in the positions that the element must leave out, so a shifted read changes the
// result. Small builder functions supply shared record heads whose counts or trailing fields vary
// from case to case. Tests that care about ranges or truncation pass in an ErrorInfo and look at
// its warnings and errors separately.
TEST(WcdmaIes, ScalarMemberIsAGroupWithItsBitsSkipped) {
    // A scaled value appears as a group whose label carries the number, and its 16 bits are then
    // skipped inside it so that the position still advances. 0180 is 384/256 = 1.50. The 11
    // leading ones leave no entry in the list.
    std::vector<std::string> expected = {"addUInt(5,7,TrCH ID)", "beginGroup(Filtered BLER,1.50)", "skipBits(16)",
                                         "endGroup()"};
    EXPECT_EQ(ieCalls<IeTrchBler>(RecordBuilder().bits(11, 0x7FF).bits(5, 7).u16(0x0180)), expected);
}

TEST(WcdmaIes, FddMeasuredCellWithPathlossAndItsInvalidValue) {
    // The three bits set to 7 are not printed; they pad the head so that the nine-bit code ends on
    // a 16-bit boundary. FF80 is -128/256 = -0.50.
    RecordBuilder cell = RecordBuilder().bits(2, 1).bits(2, 0).bits(3, 7).bits(9, 300).u16(0xF600).u16(0xFF80);
    // The builder methods extend the object they are called on, so each case works on a copy of
    // the shared head. 7296/256 gives 28.50.
    EXPECT_EQ(ieText<IeFddMeasuredCell>(RecordBuilder(cell).u16(7296)),
              "Open loop TX diversity status: (1) On\n"
              "Cell set: (0) Active set\n"
              "Primary scrambling code: 300\n"
              "Ec/No (dB): -10.00\n"
              "RSCP (dBm): -0.50\n"
              "Pathloss: 28.50 dB\n");
    // FFFF must be caught before scaling, or it would print as a pathloss of about 256 dB.
    EXPECT_NE(ieText<IeFddMeasuredCell>(RecordBuilder(cell).u16(0xFFFF)).find("Pathloss: Invalid\n"),
              std::string::npos);
}

// Builds the 40-bit head of a frequency followed by cells of 64 bits. The declared count and the
// number of cells present are separate, so a test can let them disagree. The count is written as
// one octet and the level EC00 is -5120/256 = -20.00.
RecordBuilder fddFrequency(unsigned declaredCells, unsigned cellsPresent) {
    RecordBuilder r;
    r.u16(10562).u16(0xEC00).bits(6, 0).bits(2, 1).u8(declaredCells);
    for (unsigned i = 0; i < cellsPresent; ++i) r.bits(16, i).u16(0).u16(0).u16(0);
    return r;
}

TEST(WcdmaIes, FddFrequencyCellCountIsCappedAndChecked) {
    ErrorInfo errors;
    // All 40 declared cells are present, so the stop at 32 comes from the capacity and not from
    // missing data.
    std::string text = ieText<IeFddFrequencyMeasurement>(fddFrequency(40, 40), errors);
    EXPECT_EQ(occurrences(text, "    Cell\n"), 32u);
    // The count is printed as it was read, not as it was capped.
    EXPECT_NE(text.find("Cell Count: 40\n"), std::string::npos);
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field Cell_count, value = 40, range = [0, 32], bitpos [40, 48]"});
    // Exceeding the range gives a warning alone; leaving eight cells unread is no error.
    EXPECT_TRUE(TestKit::errors(errors).empty());

    // With a zero count the cell that follows is ignored, but the empty list still gets its
    // heading.
    EXPECT_EQ(ieText<IeFddFrequencyMeasurement>(fddFrequency(0, 1)),
              "UARFCN: 10562\n"
              "RSSI (dBm): -20.00\n"
              "Frequency type: (1) Intra\n"
              "Cell Count: 0\n"
              "Cell Data\n");
}

TEST(WcdmaIes, GsmCellMeasurementRssi) {
    // Both two-bit fields are filled with ones and neither is printed; the single bits between
    // them are the BSIC status and the band.
    RecordBuilder head = RecordBuilder().bits(2, 3).bits(1, 1).bits(1, 0).bits(2, 3).bits(10, 124);
    // The level is a signed ten-bit number in quarter steps: 200 hex is -512, and -512/4 is
    // -128.00.
    EXPECT_EQ(ieText<IeWcdmaGsmCellMeasurement>(RecordBuilder(head).bits(10, 0x200).bits(6, 45)),
              "BSIC status: (1) BSIC verified\n"
              "GSM band: (0) DCS 1800\n"
              "BCCH ARFCN: 124\n"
              "RSSI: (-512) -128.00 \n"
              "BSIC: 45\n");
    // 1FF hex, the largest positive ten-bit value, is reserved as a marker and must not print as
    // 127.75.
    EXPECT_NE(ieText<IeWcdmaGsmCellMeasurement>(RecordBuilder(head).bits(10, 0x1FF).bits(6, 45))
                  .find("RSSI: (511) RSSI invalid\n"),
              std::string::npos);
}

// Builds the 96 bits common to both RACH layouts. The offset and the preamble step sit just
// outside their ranges on purpose, so a decode yields two known warnings. The second two-bit field
// holds ones that must not reach the text.
RecordBuilder rachBody() {
    return RecordBuilder()
        .bits(2, 1)
        .bits(2, 3)
        .bits(12, 100)
        .u16(0xB000)
        .u16(0xFF64)  // -156
        .u8(0)
        .u8(0xFB)  // -5
        .u8(0xC4)  // -60
        .u8(1)
        .u8(15)
        .u8(0);
}

// Expected text for rachBody, shared by both ids; the second id appends its two lines to it.
const char* const kRachText =
    "RACH status: (1) ACK\n"
    "SFN: 100\n"
    "RSCP (dBm): -80.00\n"
    "Open Loop Power Offset: (-156) -156 dB\n"
    "Preamble Step Size: (0) 0 dB\n"
    "Message Offset: (-5) -5 dB\n"
    "Initial Power: (-60) -60 dBm\n"
    "PreambleCount: 1\n"
    "MessageControlPartWeight: 15\n"
    "MessageDataPartWeight: 0\n";

TEST(WcdmaIes, RachStatusTrailingFieldsOnlyForTheSecondId) {
    ErrorInfo errors;
    // The id is passed in because it decides whether the trailing fields are read. 38280 is 9588
    // hex and 38306 is 95A2 hex, the two RACH messages.
    EXPECT_EQ(ieText<IeRachStatus>(rachBody(), errors, 38280u), kRachText);
    // Reading on would run past the end of the record and leave an error here.
    EXPECT_TRUE(TestKit::errors(errors).empty());  // 96 bits exactly
    EXPECT_EQ(TestKit::warnings(errors),
              (std::vector<std::string>{
                  "Range fault in field OpenLoopPowerOffset, value = -156, range = [-155, -30], bitpos [32, 48]",
                  "Range fault in field PreambleStepSize, value = 0, range = [1, 8], bitpos [48, 56]"}));

    ErrorInfo v2Errors;
    // Bits 96 to 104 hold the message power, which puts the retransmission count at bit 104. Its
    // value 65 is one above the limit.
    EXPECT_EQ(ieText<IeRachStatus>(rachBody().u8(33).u8(65), v2Errors, 38306u),
              std::string(kRachText) + "Message Power: (33) 33 dBm\nMaxRetransmission: 65\n");
    EXPECT_TRUE(TestKit::errors(v2Errors).empty());
    // The warnings come in reading order, so the last one belongs to the last field; the two from
    // the shared part precede it.
    EXPECT_EQ(TestKit::warnings(v2Errors).back(),
              "Range fault in field MaxRetransmission, value = 65, range = [1, 64], bitpos [104, 112]");
}

TEST(WcdmaIes, HsChannelReports) {
    // The four leading and three trailing bits are not printed; together with the fields they fill
    // 32 bits.
    EXPECT_EQ(ieText<IeHsScchInfo>(RecordBuilder()
                                       .bits(4, 0)
                                       .bits(2, 2)
                                       .bits(2, 1)
                                       .bits(3, 5)
                                       .bits(4, 9)
                                       .bits(1, 1)
                                       .bits(6, 33)
                                       .bits(3, 6)
                                       .bits(3, 3)
                                       .bits(1, 1)
                                       .bits(3, 0)),
              "HS SCCH index: 2\n"
              "HS SCCH sub frame status: (1) Decoded incorrectly\n"
              "CodeGroupIndicator: 5\n"
              "CodeOffsetIndicator: 9\n"
              "HS DSCH modulation: (1) 16 QAM\n"
              "TB size info: 33\n"
              "HARQ process: 6\n"
              "Redundancy version: 3\n"
              "New data indicator bits: (1) HS_DSCH contains new data\n");

    RecordBuilder report;
    // Statuses run from 5 down to 1 with values 0 to 4, so two swapped slots would show in the
    // text. The single one-bits before and after them are padding.
    report.bits(1, 1).bits(3, 0).bits(3, 1).bits(3, 2).bits(3, 3).bits(3, 4).bits(1, 1);
    // The CQI order is 3, 2, 1, then six unprinted bits, then 5 and 4. Only 31 has a special text;
    // 30 prints as a number.
    report.bits(5, 3).bits(5, 2).bits(5, 1).bits(6, 0x3F).bits(5, 31).bits(5, 30);
    EXPECT_EQ(ieText<IeHsDpcchReport>(report),
              "Status5\n  Status: (0) ACK\n"
              "Status4\n  Status: (1) NACK\n"
              "Status3\n  Status: (2) DTX\n"
              "Status2\n  Status: (3) HS PRE\n"
              "Status1\n  Status: (4) HS POST\n"
              "Cqi3\n  CQI: 3\n"
              "Cqi2\n  CQI: 2\n"
              "Cqi1\n  CQI: 1\n"
              "Cqi5\n  CQI: (31) CQI not sent\n"
              "Cqi4\n  CQI: 30\n");
}

TEST(WcdmaIes, BearerThroughputListTakesWholeEntriesOnly) {
    // The list has no count, so the bits left decide how many 48-bit entries are read. The four
    // spare bits at the end are too few for a third entry.
    RecordBuilder two = RecordBuilder().u32(7).u8(5).u8(1).u32(1000).u8(6).u8(2).u32(2000).bits(4, 0xF);
    EXPECT_EQ(ieText<IeBearerThroughputList>(two),
              "Timestamp: 7\n"
              "BearerThroughput_Array\n"
              "  [0]\n"
              "    bearerThroughputInfo\n"
              "      Radio bearer ID: 5\n"
              "      Direction: (1) Downlink\n"
              "      RLC Throughput: 1000\n"
              "  [1]\n"
              "    bearerThroughputInfo\n"
              "      Radio bearer ID: 6\n"
              "      Direction: (2) Reserved\n"
              "      RLC Throughput: 2000\n");
    // 40 bits are eight short of an entry: the heading prints without items.
    EXPECT_EQ(ieText<IeBearerThroughputList>(RecordBuilder().u32(7).zeros(40)),
              "Timestamp: 7\nBearerThroughput_Array\n");

    RecordBuilder many = RecordBuilder().u32(0);
    // Forty entries are present, but the list holds at most 32.
    for (int i = 0; i < 40; ++i) many.u8(i).u8(0).u32(0);
    EXPECT_EQ(occurrences(ieText<IeBearerThroughputList>(many), "bearerThroughputInfo\n"), 32u);
}

TEST(WcdmaIes, ScanPilotList) {
    // The frequency is stored low octet first while the count after it is high octet first. 1024
    // prints as not present, as does 10700 below.
    EXPECT_EQ(ieText<IeScanPilotList>(RecordBuilder().le16(1024).u16(0)),
              "ARFCN: ARFCN not present\nNumberOfPilots: 0\nScanPilotInfo_ARRAY\n");
    // The network identity is a plain 24-bit number here: 62F210 hex is 6484496.
    EXPECT_EQ(ieText<IeScanPilotList>(RecordBuilder().le16(10700).u16(1).u8(1).u24(0x62F210).u16(300).u8(40).u8(20)),
              "ARFCN: ARFCN not present\n"
              "NumberOfPilots: 1\n"
              "ScanPilotInfo_ARRAY\n"
              "  [0]\n"
              "    scanPilotInfo\n"
              "      PlmnValidity: 1\n"
              "      PlmnIdentity: 6484496\n"
              "      Scr: 300\n"
              "      Rscp: 40\n"
              "      Ecno: 20\n");
}

TEST(WcdmaIes, ScanPilotStorageFollowsTheRecordNotTheDeclaredCount) {
    ErrorInfo errors;
    // A pilot takes 64 bits, so the two 32-bit words make exactly one, against 65535 declared.
    Log log = RecordBuilder().le16(100).u16(65535).u32(1).u32(2).log(kEmptyHeader, 0);
    DecodeData d(log, errors);
    IeScanPilotList list;
    // Decoded directly rather than through the text helpers, because the number of stored pilots
    // is what is being checked.
    list.decode(d);
    EXPECT_EQ(list.pilotCount(), 2u);  // one whole pilot, one cut short by the record's end
    EXPECT_FALSE(TestKit::errors(errors).empty());
}

// Four identical octets go through six elements that differ in their labels and in whether the
// first value is named. Swapped or copied labels would otherwise be easy to miss.
TEST(WcdmaIes, TwoFieldEntriesAndAmrRate) {
    RecordBuilder pair = RecordBuilder().u16(1).u16(7);
    EXPECT_EQ(ieText<IeGsmCellBsicArfcn>(pair), "BSIC: 1\nGSM ARFCN: 7\n");
    EXPECT_EQ(ieText<IeInterRatGsmCell>(pair), "BSIC: 1\nARFCN: 7\n");
    EXPECT_EQ(ieText<IeWcdmaCellScramblingCode>(pair), "DL UARFCN: 1\nScrambling code: 7\n");
    EXPECT_EQ(ieText<IeWcdmaCellPsc>(pair), "DL UARFCN: 1\nPrimary Scrambling Code: 7\n");
    EXPECT_EQ(ieText<IeWcdmaCellRxTxTimeDifference>(pair), "Rx-Tx Time Difference: 1\nScrambling code: 7\n");
    EXPECT_EQ(ieText<IeTrchTypeAndId>(pair), "TrCH Type: (1) WCDMA DCH\nTrCH ID: 7\n");
    // The second 16 bits are set to ones and must leave no line in the text.
    EXPECT_EQ(ieText<IeTrchId>(RecordBuilder().u16(9).u16(0xFFFF)), "TrCH ID: 9\n");
    EXPECT_EQ(ieText<IeAmrRateConfig>(RecordBuilder().u8(0xFF)), "Direction: (1) Downlink\nConfiguration Rate Bitmask: 127\n");
}

}  // namespace
