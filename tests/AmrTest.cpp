// AMR traces of a GSM call through the plug-in (empty header kind).
#include <gtest/gtest.h>

#include "TestKit.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

// The record is 176 bits: four mode octets, three pairs of 16-bit threshold and hysteresis, then
// three 16-bit words. The pairs are fixed-point values in steps of 1/1024 shown with two decimals,
// so the largest raw value 0xFFFF (63.999) rounds up to 64.00 and the smallest step, 0x0001, shows
// as 0.00.
TEST(Amr, ModeSetShowsModesThresholdGroupsAndIndicators) {
    Plugin plugin;
    ErrorInfo errors;
    Log log = RecordBuilder()
                  .hex("00 03 05 07")
                  .u16(0x1400)  // 5120 / 1024
                  .u16(0x0200)  // 0.5
                  .u16(0xFFFF)  // 63.999
                  .u16(0)
                  .u16(0x0001)  // 0.00098
                  .u16(0x0C00)  // 3
                  .u16(1)
                  .u16(300)
                  .u16(8)
                  .log(kEmptyHeader, 0x9505);
    EXPECT_EQ(plugin.decode(log, errors),
              "AMR Mode Set\n"
              "  AMR mode set 1: (0) 4.75\n"
              "  AMR mode set 2: (3) 6.7\n"
              "  AMR mode set 3: (5) 7.95\n"
              "  AMR mode set 4: (7) 12.2\n"
              "  Threshold 1: 5.00\n"
              "  Hysteresis 1: 0.50\n"
              "  Threshold 2: 64.00\n"
              "  Hysteresis 2: 0.00\n"
              "  Threshold 3: 0.00\n"
              "  Hysteresis 3: 3.00\n"
              "  ICMI: (1) signaled\n"
              "  RATSCCH count: 300\n"
              "  ICM: (8) Invalid\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

// The converted value goes into the group's own title, so the 16 raw bits behind it have to be
// accounted for by a skipBits call inside the group. Without that call the count of shown bits
// would fall short of the record's 176.
TEST(Amr, ModeSetThresholdIsAGroupThatAccountsSixteenBits) {
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    plugin.record(RecordBuilder().zeros(176).log(kEmptyHeader, 0x9505), sink, errors);
    std::vector<std::string> group = TestKit::callsFrom(sink.calls, "beginGroup(Threshold 1,0.00)");
    group.resize(3);  // the group, what it holds and its end
    EXPECT_EQ(group, (std::vector<std::string>{"beginGroup(Threshold 1,0.00)", "skipBits(16)", "endGroup()"}));
    EXPECT_EQ(sink.bitsShown(), 176u);
}

// Builds the expected text of one history. Indices start at 0 and each mode sits one level below
// its index, which gives the indents of two, four and six spaces.
std::string history(const char* label, const std::vector<std::string>& modes) {
    std::string text = std::string("  ") + label + "\n";
    for (std::size_t i = 0; i < modes.size(); ++i)
        text += "    [" + std::to_string(i) + "]\n      AMR mode: " + modes[i] + "\n";
    return text;
}

// Each history packs twelve 4-bit modes into six octets, high half first: 01 23 gives modes 0, 1,
// 2, 3, and 9F gives 9 and then 15. The first history runs through 0 to 11 to cover the named
// modes, the invalid 8 and reserved values. The last one ends in 78, so a swap of the two halves
// would show up in its final entries.
TEST(Amr, ModeControlReadsThreeHistoriesOfTwelveModes) {
    Plugin plugin;
    ErrorInfo errors;
    Log log = RecordBuilder()
                  .hex("07 02")
                  .hex("01 23 45 67 89 AB")
                  .hex("9F 00 00 00 00 00")
                  .hex("77 77 77 77 77 78")
                  .log(kEmptyHeader, 0x9506);
    const std::vector<std::string> second = {"(9) Reserved", "(15) Reserved", "(0) 4.75", "(0) 4.75",
                                             "(0) 4.75",     "(0) 4.75",      "(0) 4.75", "(0) 4.75",
                                             "(0) 4.75",     "(0) 4.75",      "(0) 4.75", "(0) 4.75"};
    std::vector<std::string> third(11, "(7) 12.2");
    third.push_back("(8) Invalid");
    EXPECT_EQ(plugin.decode(log, errors),
              "AMR Mode Control\n"
              "  AMR UL mode: (7) 12.2\n"
              "  AMR DL mode: (2) 5.9\n" +
                  history("AMR_mode_cmd_history_ARRAY",
                          {"(0) 4.75", "(1) 5.15", "(2) 5.9", "(3) 6.7", "(4) 7.4", "(5) 7.95", "(6) 10.2",
                           "(7) 12.2", "(8) Invalid", "(9) Reserved", "(10) Reserved", "(11) Reserved"}) +
                  history("AMR_dl_mode_ind_history_ARRAY", second) + history("AMR_mode_req_history_ARRAY", third));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

// The record stops right after the two mode octets. The first history still opens item 0 and shows
// the failed read as 0, hence the text (0) 4.75, and then closes properly. The two later histories
// open and close without items.
TEST(Amr, ModeControlEndingAfterTheModesHasOneFailedItemAndTwoEmptyHistories) {
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    plugin.record(RecordBuilder().hex("07 02").log(kEmptyHeader, 0x9506), sink, errors);
    EXPECT_EQ(TestKit::callsFrom(sink.calls, "beginArray(AMR_mode_cmd_history_ARRAY,)"),
              (std::vector<std::string>{"beginArray(AMR_mode_cmd_history_ARRAY,)", "beginArrayItem(0,)",
                                        "addText(4,AMR mode,(0) 4.75)", "endArrayItem(0)", "endArray()",
                                        "beginArray(AMR_dl_mode_ind_history_ARRAY,)", "endArray()",
                                        "beginArray(AMR_mode_req_history_ARRAY,)", "endArray()", "endMessage()"}));
    // Only the first failed read is reported; the histories that follow add no errors of their
    // own.
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
}

// The quality is in 1/1024 steps, so 0x0400 (1024) shows as 1.00. The FER value 70000 does not fit
// in 16 bits and so proves that the field is read with its full 32.
TEST(Amr, LqeIsAGroupFollowedByFer) {
    Plugin plugin;
    ErrorInfo errors;
    EXPECT_EQ(plugin.decode(RecordBuilder().u16(0x0400).u32(70000).log(kEmptyHeader, 0x9507), errors),
              "AMR LQE\n  AMR LQE: 1.00\n  FER: 70000\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

}  // namespace
