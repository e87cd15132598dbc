// WCDMA channel-status, RACH and transmission-gap traces.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::kEmptyHeader;

namespace {

// Checks the text printed for small channel-state records and the warning raised when a value
// leaves its range. A table of message id, hex octets and expected text covers the fixed layouts
// through one helper. The other tests decode through a Plugin so that they can inspect ErrorInfo
// too, and the RACH test feeds one record to two message ids to show where their layouts part.
TEST(WcdmaChannelStatus, StatesGapAndChannelLost) {
    // In the gap case 9D is 10 011 101 in bits: status 2, sequence 3, purpose 5. In the V2 case AA
    // is not printed and 02 9B gives 667. The five octets of Channel Lost add nothing to its
    // title.
    const TestKit::TextCase cases[] = {
        {0x958C, "02", "WCDMA SCCPCH Channel Status\n  RRC SCCPCH State: (2) DRX ( PCH-SCCPCH)\n"},
        {0x958C, "07", "WCDMA SCCPCH Channel Status\n  RRC SCCPCH State: (7) Reserved\n"},
        {0x958E, "01", "WCDMA DPCH Channel Status\n  RRC DPCH State: (1) ON\n"},
        {0x958B, "03", "WCDMA PCCPCH Channel Status\n  RRC PCCPCH State: (3) Reserved\n"},
        {0x958D, "00", "WCDMA RACH Channel Status\n  RRC RACH State: (0) OFF\n"},
        {0x958F, "01", "WCDMA HS SCCH Channel Status\n  RRC HS SCCH State: (1) ON\n"},
        {0x95A3, "01 AA 02 9B 01 FF",
         "WCDMA PCCPCH Channel Status V2\n"
         "  RRC PCCPCH State: (1) ON\n"
         "  Uarfcn DL: 667\n"
         "  Primary Scrambling Code: 511\n"},
        {0x9593, "01 02 03 04 05", "WCDMA Channel Lost\n"},
        {0x9589, "9D 40",
         "WCDMA Transmission Gap Status\n"
         "  Gap Status: (2) Reserved\n"
         "  Transmission Gap Pattern Sequence Indicator: 3\n"
         "  Transmission Gap Pattern Measurement Purpose: (5) Multi-carrier measurement\n"
         "  CFN Frame in which status changed: 64\n"},
    };
    TestKit::expectTexts(cases);
}

TEST(WcdmaChannelStatus, PrimaryScramblingCodeAbove511Warns) {
    Plugin plugin;
    ErrorInfo errors;
    // 02 00 is 512, one above the limit. The value is still printed as read, so a range fault does
    // not stop decoding.
    EXPECT_NE(plugin.decode(RecordBuilder().hex("01 AA 02 9B 02 00").log(kEmptyHeader, 0x95A3), errors)
                  .find("  Primary Scrambling Code: 512\n"),
              std::string::npos);
    // The code starts at bit 32, after the state octet, the unprinted octet and the 16-bit
    // frequency.
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field PrimarySC, value = 512, range = [0, 511], bitpos [32, 48]"});
    EXPECT_TRUE(TestKit::errors(errors).empty());
}

TEST(WcdmaChannelStatus, RachStatusV2ReadsTwoMoreFields) {
    // The RSCP word is signed with 1/256 steps: E200 is -7680, which prints as -30.00. FF9C is a
    // plain signed -100.
    RecordBuilder body = RecordBuilder().bits(2, 0).bits(2, 0).bits(12, 5).u16(0xE200).u16(0xFF9C);
    // The first six octets end the part shared by both ids; the last two, 10 and 4, belong to V2.
    body.u8(2).u8(0).u8(0xEC).u8(10).u8(15).u8(8).u8(10).u8(4);
    const std::string contents =
        "  rachContents\n"
        "    RACH status: (0) No ACK\n"
        "    SFN: 5\n"
        "    RSCP (dBm): -30.00\n"
        "    Open Loop Power Offset: (-100) -100 dB\n"
        "    Preamble Step Size: (2) 2 dB\n"
        "    Message Offset: (0) 0 dB\n"
        "    Initial Power: (-20) -20 dBm\n"
        "    PreambleCount: 10\n"
        "    MessageControlPartWeight: 15\n"
        "    MessageDataPartWeight: 8\n";
    Plugin plugin;
    ErrorInfo errors;
    // The first id leaves the two extra octets unread, and that raises no warning.
    EXPECT_EQ(plugin.decode(body.log(kEmptyHeader, 0x9588), errors), "WCDMA RACH Status\n" + contents);
    EXPECT_EQ(plugin.decode(body.log(kEmptyHeader, 0x95A2), errors),
              "WCDMA RACH Status V2\n" + contents + "    Message Power: (10) 10 dBm\n    MaxRetransmission: 4\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

}  // namespace
