// WCDMA AMR messages.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"
#include "messages/WcdmaAmr.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::kEmptyHeader;

namespace {

// Decodes short hand-built AMR records and compares the printed text, whole or by substring,
// together with the faults gathered in ErrorInfo. One three-octet record serves two messages that
// stop for different reasons: one takes its length from the trace header, the other runs to the
// end of the record. Each octet splits into one direction bit and seven rate bits, so 87 gives
// direction 1 and rate 7. The MAC update tests use records led by an element count instead.
const RecordBuilder kThreeOctets = RecordBuilder().hex("87 0E FF");

TEST(WcdmaAmr, ConfigurationChangesFillTheTraceDataLength) {
    ErrorInfo errors;
    // Two octets make a limit of 16 bits, so 87 and 0E become entries and FF stays unread.
    TestKit::TestHeader twoOctets({{3, 2}});  // the trace data length
    EXPECT_EQ(TestKit::text<MsgNokiaWcdmaAmrConfiguration>(kThreeOctets, &twoOctets, errors),
              "WCDMA AMR Configuration\n"
              "  AMR configuration changes\n"
              "    [0]\n"
              "      Direction: (1) Downlink\n"
              "      New bitrate: (7) 12.2\n"
              "    [1]\n"
              "      Direction: (0) Uplink\n"
              "      New bitrate: (14) Undefined value\n");
    // Rate 14 has no name in this message, yet printing it as undefined counts as neither an error
    // nor a warning.
    EXPECT_FALSE(errors.isErrorOrWarning());
    // A header without a trace data length: a limit of 0 bits.
    EXPECT_EQ(Plugin().decode(kThreeOctets.log(kEmptyHeader, 0x4205)), "WCDMA AMR Configuration\n  AMR configuration changes\n");
    // Longer than the record: the record's octets.
    TestKit::TestHeader hundredOctets({{3, 100}});
    EXPECT_EQ(TestKit::text<MsgNokiaWcdmaAmrConfiguration>(kThreeOctets, &hundredOctets, errors).find("    [3]"),
              std::string::npos);
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(WcdmaAmr, ConfigurationV3ReadsToTheEnd) {
    Plugin plugin;
    ErrorInfo errors;
    // The 0E octet that was an undefined bitrate above is a plain bitmask of 14 here, and FF is
    // now read as well.
    EXPECT_EQ(plugin.decode(kThreeOctets.log(kEmptyHeader, 0x959B), errors),
              "WCDMA AMR Configuration V3\n"
              "  AmrConfiguration_Array\n"
              "    [0]\n"
              "      amrConfig\n"
              "        Direction: (1) Downlink\n"
              "        Configuration Rate Bitmask: 7\n"
              "    [1]\n"
              "      amrConfig\n"
              "        Direction: (0) Uplink\n"
              "        Configuration Rate Bitmask: 14\n"
              "    [2]\n"
              "      amrConfig\n"
              "        Direction: (1) Downlink\n"
              "        Configuration Rate Bitmask: 127\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
    RecordBuilder many;
    // With 45 octets the record outruns the list's capacity of 40: the last entry is [39] although
    // five octets remain.
    for (int i = 0; i < 45; ++i) many.u8(i);
    std::string text = plugin.decode(many.log(kEmptyHeader, 0x959B));
    EXPECT_NE(text.find("    [39]\n"), std::string::npos);
    EXPECT_EQ(text.find("    [40]\n"), std::string::npos);
}

TEST(WcdmaAmr, MacRateUpdate) {
    Plugin plugin;
    ErrorInfo errors;
    // The FF after the count shows up nowhere in the text; two-octet elements start at the third
    // octet.
    EXPECT_EQ(plugin.decode(RecordBuilder().hex("02 FF 00 07 01 10").log(kEmptyHeader, 0x95A1), errors),
              "WCDMA MAC AMR Update\n"
              "  Rate Change Count: 2\n"
              "  Rate Change Array\n"
              "    [0]\n"
              "      Direction: (0) Uplink\n"
              "      MAC AMR Rate: (7) AMR_1220\n"
              "    [1]\n"
              "      Direction: (1) Downlink\n"
              "      MAC AMR Rate: (16) WBAMR_2385\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
    // Direction 2 and rate 17 lie one past the last named values and must still print with a
    // fallback name.
    EXPECT_NE(plugin.decode(RecordBuilder().hex("01 00 02 11").log(kEmptyHeader, 0x95A1))
                  .find("      Direction: (2) Reserved\n      MAC AMR Rate: (17) Invalid\n"),
              std::string::npos);
}

TEST(WcdmaAmr, MacRateUpdateCutShortPrintsTheElementThatFailed) {
    Plugin plugin;
    ErrorInfo errors;
    // Count 3 is backed by two whole elements. The third finds no bits left, prints with zero
    // values and leaves an error.
    std::string text = plugin.decode(RecordBuilder().hex("03 00 00 07 01 10").log(kEmptyHeader, 0x95A1), errors);
    EXPECT_NE(text.find("    [2]\n      Direction: (0) Uplink\n      MAC AMR Rate: (0) AMR_475\n"), std::string::npos);
    EXPECT_FALSE(TestKit::errors(errors).empty());
}

}  // namespace
