// WCDMA HSPA, power-control and link-quality traces.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::kEmptyHeader;

namespace {

// Decodes whole HSPA, power-control and link-quality records and compares their text. The table
// covers complete layouts, including lists with a zero count and measured values with a special
// invalid code. The two tests after it cover how a list ends: when the record runs out in the
// middle of the declared reports, and when the count is reached while more data follows.
TEST(WcdmaHspa, Layouts) {
    // Power and ratio words are in 1/256 steps: F600 is -10.00 and 0080 is 0.50. FFFF as DPCCH BER
    // is unsigned, 65535/256, and rounds to 256.00, while the TFCI BER treats the same word as not
    // valid. The TrCH count fills the top five bits of its octet, so 08 means one entry. The FF FF
    // after a zero HS SCCH count is left unread.
    const TestKit::TextCase cases[] = {
        {0x9584, "5F FF F6 00 00 80 03 04",
         "WCDMA UL Power Control\n"
         "  Power Control Algorithm: 0\n"
         "  TPC Step size bit: 1\n"
         "  Max power limit bit: 1\n"
         "  Min power limit bit: 1\n"
         "  UL switched off bit: 1\n"
         "  CFN: 255\n"
         "  Filtered power: -10.00\n"
         "  Maximum power: 0.50\n"
         "  Power Up command count: 3\n"
         "  Power Down command count: 4\n"},
        {0x9585, "01 10 00 02 00 03 FF 00",
         "WCDMA DL Power Control\n"
         "  CFN: 272\n"
         "  Power Up command count: 2\n"
         "  Power Down command count: 3\n"
         "  SIR: -1.00\n"},
        {0x9586, "00 05 FF FF", "WCDMA DPCCH BER\n  CFN: 5\n  DPCCH BER: 256.00\n"},
        {0x9587, "00 07 FF FF", "WCDMA TrCH BLER\n  TrCH Count: 0\n  CFN: 7\n  TFCI BER: (65535) Ber not valid\n  blerData_ARRAY\n"},
        {0x9587, "08 07 01 80 00 03 02 00",
         "WCDMA TrCH BLER\n"
         "  TrCH Count: 1\n"
         "  CFN: 7\n"
         "  TFCI BER: (384) 1.50\n"
         "  blerData_ARRAY\n"
         "    [0]\n"
         "      blerData\n"
         "        TrCH ID: 3\n"
         "        Filtered BLER: 2.00\n"},
        {0x9587, "00 07 00 00", "WCDMA TrCH BLER\n  TrCH Count: 0\n  CFN: 7\n  TFCI BER: (0) 0.00\n  blerData_ARRAY\n"},
        {0x9580, "00 09 FF FF", "WCDMA HS SCCH\n  Sub frame count: 0\n  CFN: 9\n  Sub_frame_count_ARRAY\n"},
        {0x9581, "01 09 00 00 00 00 00 00",
         "WCDMA HS DPCCH\n"
         "  Frame count: 1\n"
         "  CFN: 9\n"
         "  Frame_count_ARRAY\n"
         "    [0]\n"
         "      Frame\n"
         "        Status5\n          Status: (0) ACK\n"
         "        Status4\n          Status: (0) ACK\n"
         "        Status3\n          Status: (0) ACK\n"
         "        Status2\n          Status: (0) ACK\n"
         "        Status1\n          Status: (0) ACK\n"
         "        Cqi3\n          CQI: 0\n"
         "        Cqi2\n          CQI: 0\n"
         "        Cqi1\n          CQI: 0\n"
         "        Cqi5\n          CQI: 0\n"
         "        Cqi4\n          CQI: 0\n"},
    };
    TestKit::expectTexts(cases);
}

TEST(WcdmaHspa, HsScchCutShortCountsTheReportThatFailed) {
    Plugin plugin;
    ErrorInfo errors;
    // The count is 3, but the record holds a single 32-bit report after the two leading octets.
    // Its first octet, 0B, is 0000 10 11 in bits, which gives index 2 and the reserved status 3.
    std::string text = plugin.decode(RecordBuilder().hex("03 05 0B 4C 8E 58").log(kEmptyHeader, 0x9580), errors);
    // The second report fails for lack of bits but keeps its place in the text; the third is never
    // begun.
    EXPECT_NE(text.find("    [1]\n      SubFrame\n"), std::string::npos);
    EXPECT_EQ(text.find("    [2]\n"), std::string::npos);
    EXPECT_NE(text.find("HS SCCH sub frame status: (3) Reserved\n"), std::string::npos);
    EXPECT_FALSE(TestKit::errors(errors).empty());
}

TEST(WcdmaHspa, TrchBlerCountStopsTheList) {
    // 31 is the largest value of the five-bit count. One entry more than that is present, so the
    // end of the list can come from the count and not from the end of the record.
    RecordBuilder record = RecordBuilder().bits(5, 31).bits(3, 0).u8(1).u16(0);
    for (int i = 0; i < 32; ++i) record.u32(i);
    std::string text = Plugin().decode(record.log(kEmptyHeader, 0x9587));
    EXPECT_NE(text.find("    [30]\n"), std::string::npos);
    EXPECT_EQ(text.find("    [31]\n"), std::string::npos);
}

}  // namespace
