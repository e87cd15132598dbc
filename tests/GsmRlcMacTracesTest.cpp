// GSM RLC/MAC and timer traces through the plug-in's entry point, with the
// empty header: the body starts at bit 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestKit.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

// Runs one record through a new Plugin, so nothing carries over between cases, and gives back the
// text. What the decode reports stays in the caller's errors and is not judged here, so tests that
// expect failed reads must use this form.
std::string decodeText(unsigned id, const std::string& hex, ErrorInfo& errors) {
    Plugin plugin;
    return plugin.decode(RecordBuilder().hex(hex).log(kEmptyHeader, id), errors);
}

// For bodies that should decode without complaint: an error or warning fails the test, with the
// decoded text as the message. The check is an EXPECT, so the text still goes back to the caller
// and its own comparison runs too.
std::string decodeText(unsigned id, const std::string& hex) {
    ErrorInfo errors;
    std::string text = decodeText(id, hex, errors);
    EXPECT_FALSE(errors.isErrorOrWarning()) << text;
    return text;
}

// Returns the sink calls in the order the decoder made them. They carry what the plain text drops:
// the bit width of a field, the skipped bits and the group boundaries.
std::vector<std::string> sinkCalls(unsigned id, const std::string& hex) {
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    plugin.record(RecordBuilder().hex(hex).log(kEmptyHeader, id), sink, errors);
    EXPECT_FALSE(errors.isErrorOrWarning());
    return sink.calls;
}

TEST(GsmRlcMacTraces, EveryMessageShowsItsWholeBodyWithoutFaults) {
    // Body size by message id, in bits. The two ids with 0 have no fields, which makes them the
    // shortest call lists in the loop below.
    const struct {
        unsigned id;
        unsigned bodyBits;
    } cases[] = {
        {0x9500, 24}, {0x9501, 72}, {0x9502, 8},  {0x9508, 16}, {0x9509, 16}, {0x950A, 56},
        {0x950B, 72}, {0x950C, 0},  {0x950D, 0},  {0x950E, 16}, {0x950F, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Plugin plugin;
        RecordingSink sink;
        ErrorInfo errors;
        // The zero body is exactly as long as the message, so the two checks below close in from
        // both sides: a field too many runs out of data and reports an error, a field too few
        // leaves bitsShown() under bodyBits.
        EXPECT_TRUE(plugin.record(RecordBuilder().zeros(c.bodyBits).log(kEmptyHeader, c.id), sink, errors));
        EXPECT_FALSE(errors.isErrorOrWarning());
        EXPECT_EQ(sink.bitsShown(), c.bodyBits);
        // Three is the least a message can give: prepare, beginMessage and endMessage. This has to
        // be an ASSERT, because calls[0] and back() on an empty vector would be undefined
        // behaviour.
        ASSERT_GE(sink.calls.size(), 3u);
        EXPECT_EQ(sink.calls[0], "prepare()");
        EXPECT_EQ(sink.calls.back(), "endMessage()");
    }
}

// The octets are action, direction and coding scheme. The first two rows both carry scheme 05:
// under action 3 it gives N/A, under action 1 it gives MCS-1, so the action decides whether the
// scheme table is used at all. Unlike the other two fields, the scheme text has no number in
// brackets.
TEST(GsmRlcMacTraces, CodingSchemeIsNotApplicableOnReleaseAndShownWithoutNumber) {
    const struct {
        const char* body;
        const char* text;
    } cases[] = {
        {"03 01 05",
         "GSM RLC Coding Scheme\n  Action: (3) TBF release\n  Direction: (1) Uplink\n  CS: N/A\n"},
        {"01 02 05",
         "GSM RLC Coding Scheme\n  Action: (1) TBF establishment\n  Direction: (2) Downlink\n"
         "  CS: EGPRS Coding scheme MCS-1\n"},
        {"01 01 00",
         "GSM RLC Coding Scheme\n  Action: (1) TBF establishment\n  Direction: (1) Uplink\n  CS: Reserved\n"},
        {"02 03 11",
         "GSM RLC Coding Scheme\n  Action: (2) TBF reconfiguration\n  Direction: (3) Reserved\n"
         "  CS: EGPRS Coding scheme MCS6P\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeText(0x9500, c.body), c.text) << c.body;
}

TEST(GsmRlcMacTraces, BlockCountersAndWindowStalled) {
    // Two 32-bit counters and a direction octet. All ones must print as 4294967295, which a signed
    // conversion would turn into -1, and 00 01 00 02 is 65536 + 2 = 65538, which proves that both
    // halves of the second counter are read.
    EXPECT_EQ(decodeText(0x9501, "FF FF FF FF 00 01 00 02 02"),
              "GSM RLC Block Counters\n  Blocks: 4294967295\n  MissingBlocks: 65538\n  Direction: (2) Downlink\n");
    EXPECT_EQ(decodeText(0x9502, "01"), "GSM RLC Window Stalled\n  Stalled: (1) RLC transmit window is stalled\n");
    EXPECT_EQ(decodeText(0x9502, "02"), "GSM RLC Window Stalled\n  Stalled: (2) Reserved\n");
}

// The timer number is a 16-bit value, high octet first: 0C 46 is 3072 + 70 = 3142. The same number
// can have a name in one layer and be Reserved in another, as 3158 is for MAC and RLC, so merging
// the tables would break these rows.
TEST(GsmRlcMacTraces, TimerExpiryNamesTheTimerByTheTableOfItsLayer) {
    const TestKit::TextCase cases[] = {
        {0x950F, "0C 46", "GSM RR Timer Expiry\n  Timer: (3142) T3142\n"},
        {0x950F, "00 00", "GSM RR Timer Expiry\n  Timer: (0) Reserved\n"},
        {0x9509, "0C 56", "GSM MAC Timer Expiry\n  Timer: (3158) T3158\n"},
        {0x9509, "0C 8A", "GSM MAC Timer Expiry\n  Timer: (3210) T3210\n"},
        {0x9509, "0C 26", "GSM MAC Timer Expiry\n  Timer: (3110) Reserved\n"},  // an RR timer
        {0x950E, "0C 6E", "GSM RLC Timer Expiry\n  Timer: (3182) T3182\n"},
        {0x950E, "0C 56", "GSM RLC Timer Expiry\n  Timer: (3158) Reserved\n"},  // a MAC timer
        {0x950E, "FF FF", "GSM RLC Timer Expiry\n  Timer: (65535) Reserved\n"},
    };
    TestKit::expectTexts(cases);
    // The text cannot tell how many bits were consumed; the recorded call shows that the timer is
    // one 16-bit field.
    EXPECT_EQ(TestKit::callFor(sinkCalls(0x950F, "0C 46"), "Timer"), "addText(16,Timer,(3142) T3142)");
}

// The 16 bits split into 5, 3, 3, 3 and 2. M 7, P 7 and spare 1 combine as 7 * 64 + 7 * 8 + 1 =
// 505, and M 6, P 5, spare 2 as 384 + 40 + 2 = 426. With M 6 and P 7 the type is 6 * 8 + 7 = 55,
// and the next three bits are shown as TN_RRBP instead of being skipped.
TEST(GsmRlcMacTraces, PcaBurstChoosesTheBranchAndCombinesTheMessageType) {
    const struct {
        const char* body;
        std::vector<std::string> calls;
    } cases[] = {
        // dummy 0, M 7, P 7, spare 1, CTRL_ACK 3: nine-bit message type
        {"07 E7",
         {"addUInt(5,0,dummy)", "addText(3,MESSAGE_TYPE,505)", "addUInt(3,7,shortMT_part2)", "skipBits(3)",
          "addText(2,CTRL_ACK,(3) The MS received two RLC/MAC control blocks with the same RTI value, one with "
          "RBSN=0 and the other with RBSN=1)"}},
        // M 6, P 7: TN_RRBP 5
        {"06 F7",
         {"addUInt(5,0,dummy)", "addText(3,MESSAGE_TYPE,55)", "addUInt(3,7,shortMT_part2)",
          "addUInt(3,5,TN_RRBP)",
          "addText(2,CTRL_ACK,(3) The MS received two RLC/MAC control blocks with the same RTI value, one with "
          "RBSN=0 and the other with RBSN=1)"}},
        // dummy 31, M 0, P 3, TN_RRBP 7, CTRL_ACK 3
        {"F8 7F",
         {"addUInt(5,31,dummy)", "addText(3,MESSAGE_TYPE,31)", "addUInt(3,3,shortMT_part2)",
          "addUInt(3,7,TN_RRBP)",
          "addText(2,CTRL_ACK,(3) The MS received two RLC/MAC control blocks with the same RTI value, one with "
          "RBSN=0 and the other with RBSN=1)"}},
        // M 0, P 0: spare 5 is not part of the message type; CTRL_ACK 0 gets the default text
        {"00 14",
         {"addUInt(5,0,dummy)", "addText(3,MESSAGE_TYPE,0)", "addUInt(3,0,shortMT_part2)", "skipBits(3)",
          "addText(2,CTRL_ACK,(0) (Treated as) The MS received an RLC/MAC control block addressed to itself and "
          "with RBSN=1, and did not receive an RLC/MAC control block with the same RTI value and RBSN=0)"}},
        // M 6, P 5, spare 2, CTRL_ACK 1
        {"06 A9",
         {"addUInt(5,0,dummy)", "addText(3,MESSAGE_TYPE,426)", "addUInt(3,5,shortMT_part2)", "skipBits(3)",
          "addText(2,CTRL_ACK,(1) The MS received an RLC/MAC control block addressed to itself and with RBSN=1, "
          "and did not receive an RLC/MAC control block with the same RTI value and RBSN=0)"}},
    };
    for (const auto& c : cases) {
        // The opening and closing calls are the same for each row. Comparing whole vectors also
        // pins the order and rules out extra calls, which looking up single fields would miss.
        std::vector<std::string> expected = {"prepare()", "beginMessage(GSM MAC PCA Burst)"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        expected.push_back("endMessage()");
        EXPECT_EQ(sinkCalls(0x9508, c.body), expected) << c.body;
    }
}

TEST(GsmRlcMacTraces, TimeslotConfigShowsTfiAndTheAllocationGroup) {
    // Seven octets, one per value. The allocation octet 0F sits inside its own group, hence the
    // deeper indent, and the TFI text ends in a space that belongs to the expected output.
    EXPECT_EQ(decodeText(0x950A, "01 02 05 0F FF 01 01"),
              "GSM MAC GPRS Timeslot Config\n"
              "  Action: (1) TBF establishment\n"
              "  TBF: (2) Downlink TBF\n"
              "  TFI: (5) 5.00 \n"
              "  TimeslotAllocation\n"
              "    Timeslot allocation: 15\n"
              "  MAC Mode: (255) Not valid\n"
              "  RLC Mode: (1) RLC mode unacknowledged\n"
              "  USF Granularity: (1) MS shall transmit four consecutive RLC/MAC blocks\n");
    const struct {
        const char* tfi;
        const char* call;
    } tfis[] = {
        {"FF", "addText(8,TFI,(255) TFI not present)"},
        {"00", "addText(8,TFI,(0) 0.00 )"},
        {"FE", "addText(8,TFI,(254) 254.00 )"},
    };
    for (const auto& c : tfis) {
        // Only the TFI octet varies: 255 is the one value here with a text of its own, while its
        // neighbour 254 is still printed as a number. The twelve calls are prepare, beginMessage,
        // seven fields, the group's begin and end, and endMessage.
        std::vector<std::string> calls = sinkCalls(0x950A, std::string("03 01 ") + c.tfi + " 00 02 00 07");
        ASSERT_EQ(calls.size(), 12u);
        EXPECT_EQ(TestKit::callFor(calls, "TFI"), c.call);
        EXPECT_EQ(TestKit::callFor(calls, "TimeslotAllocation"), "beginGroup(TimeslotAllocation,)");
        EXPECT_EQ(TestKit::callFor(calls, "MAC Mode"), "addText(8,MAC Mode,(2) MAC mode exclusive allocation)");
        EXPECT_EQ(TestKit::callFor(calls, "USF Granularity"), "addText(8,USF Granularity,(7) Reserved)");
    }
}

TEST(GsmRlcMacTraces, CellInfoNamesEachOctetByItsOwnTable) {
    // Neighbouring octets differ, so a field that slipped by one octet would show the wrong
    // wording. The last octet is 2, outside the yes/no pair, and must come out as Reserved.
    EXPECT_EQ(decodeText(0x950B, "02 01 00 01 00 01 00 01 02"),
              "GSM MAC GPRS Cell Info\n"
              "  NMO: (2) NMO III\n"
              "  Access burst type: (1) 11-bit format\n"
              "  Control Ack type: (0) Four Access bursts\n"
              "  EGPRS Support: (1) EGPRS is supported in cell\n"
              "  EPRACH Support: (0) EGPRS PACKET CHANNEL REQUEST is not supported in cell\n"
              "  PFC Support: (1) PFC procedures are supported in cell\n"
              "  DTM Support: (0) DTM is not supported in cell\n"
              "  CCN Support: (1) CCN is enabled in cell\n"
              "  Extended UL TBF Support: (2) Reserved\n");
}

TEST(GsmRlcMacTraces, N3102AndN3104AreTheTitleAloneWhateverFollows) {
    const struct {
        unsigned id;
        const char* title;
    } cases[] = {{0x950C, "GSM RLC N3102"}, {0x950D, "GSM RLC N3104"}};
    for (const auto& c : cases) {
        std::vector<std::string> expected = {"prepare()", std::string("beginMessage(") + c.title + ")",
                                             "endMessage()"};
        // The four extra octets are neither shown nor skipped, and sinkCalls also requires that
        // leaving them unread raises no warning.
        EXPECT_EQ(sinkCalls(c.id, "01 02 03 04"), expected);
    }
}

TEST(GsmRlcMacTraces, ShortRecordStillShowsEveryFieldAndReportsTheFailedReads) {
    ErrorInfo errors;
    // Five octets fill Blocks and leave 8 bits for a 32-bit MissingBlocks. That read fails and
    // gives 0, and so does the Direction after it, which accounts for the two errors. Both fields
    // are still printed.
    EXPECT_EQ(decodeText(0x9501, "00 00 00 07 00", errors),
              "GSM RLC Block Counters\n  Blocks: 7\n  MissingBlocks: 0\n  Direction: (0) Reserved\n");
    EXPECT_EQ(TestKit::errors(errors).size(), 2u);

    ErrorInfo pcaErrors;
    // The single octet ends after M = 7. The later fields read as 0, so the message type becomes 7
    // * 64 = 448 and CTRL_ACK gets the text for 0.
    EXPECT_EQ(decodeText(0x9508, "07", pcaErrors),
              "GSM MAC PCA Burst\n  dummy: 0\n  MESSAGE_TYPE: 448\n  shortMT_part2: 0\n  CTRL_ACK: (0) (Treated as) "
              "The MS received an RLC/MAC control block addressed to itself and with RBSN=1, and did not receive an "
              "RLC/MAC control block with the same RTI value and RBSN=0\n");
    EXPECT_TRUE(pcaErrors.isError());
}

}  // namespace
