// GSM and GPRS counter traces through the plug-in's entry point, with the
// empty header: the body starts at bit 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestKit.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::decodeWithPlugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

// The sink calls of the body alone (between the title and endMessage).
std::vector<std::string> bodyCalls(unsigned id, const RecordBuilder& body, ErrorInfo& errors) {
    // The return value of record is not used here; callers see a failed decode through the errors
    // argument.
    Plugin plugin;
    RecordingSink sink;
    plugin.record(body.log(kEmptyHeader, id), sink, errors);
    // The slice drops two leading calls and one trailing call. With fewer than three calls its
    // iterators would cross, so the list is returned whole; with exactly three the result is
    // empty.
    if (sink.calls.size() < 3) return sink.calls;
    return std::vector<std::string>(sink.calls.begin() + 2, sink.calls.end() - 1);
}

// One sub-channel record: seven counters first, first + 1, ..., then reserved bits set.
RecordBuilder& subChannel(RecordBuilder& b, unsigned first) {
    // A start of 11 writes 11 to 17. The closing 0xFFFF would show up as 65535 if it were ever
    // taken for a counter.
    for (unsigned i = 0; i < 7; ++i) b.u16(first + i);
    return b.u16(0xFFFF);
}

TEST(FrameErasureRateCounters, ThreeRecordsAreItemsOfSevenCountersWithoutTheReservedBits) {
    RecordBuilder body;
    body.u16(6);
    // Starting the records at 1, 11 and 21 makes each value name its record and position: 24 can
    // only be the fourth counter of item [2].
    subChannel(body, 1);
    subChannel(body, 11);
    subChannel(body, 21);
    subChannel(body, 31);  // a fourth record is not read
    ErrorInfo errors;
    EXPECT_EQ(decodeWithPlugin(body, 0x9504, errors),
              "Frame Erasure Rate Counters\n"
              "  DTX Status: (6) DTX used\n"
              "  Sub Channels\n"
              "    [0]\n"
              "      Correct All: 1\n      Correct FACCH: 2\n      Erroneous TCH: 3\n      Erroneous FACCH: 4\n"
              "      (Full) Erroneous All: 5\n      Sub used: 6\n      Sub erroneous: 7\n"
              "    [1]\n"
              "      Correct All: 11\n      Correct FACCH: 12\n      Erroneous TCH: 13\n      Erroneous FACCH: 14\n"
              "      (Full) Erroneous All: 15\n      Sub used: 16\n      Sub erroneous: 17\n"
              "    [2]\n"
              "      Correct All: 21\n      Correct FACCH: 22\n      Erroneous TCH: 23\n      Erroneous FACCH: 24\n"
              "      (Full) Erroneous All: 25\n      Sub used: 26\n      Sub erroneous: 27\n");
    // The unread fourth record must not raise even a warning.
    EXPECT_FALSE(errors.isErrorOrWarning());

    Plugin plugin;
    RecordingSink sink;
    ErrorInfo sinkErrors;
    EXPECT_TRUE(plugin.record(body.log(kEmptyHeader, 0x9504), sink, sinkErrors));
    // The sum is 16 bits of DTX status plus three records of seven 16-bit counters, 352 in all.
    // The reserved 16 bits of each record and the whole fourth record are left out.
    EXPECT_EQ(sink.bitsShown(), 16u + 3 * 7 * 16);
    EXPECT_EQ(TestKit::callFor(sink.calls, "DTX Status"), "addText(16,DTX Status,(6) DTX used)");
    EXPECT_EQ(TestKit::callFor(sink.calls, "Correct All"), "addUInt(16,1,Correct All)");
}

TEST(FrameErasureRateCounters, ShortRecordEndsWithOneItemFromTheFailedReads) {
    // The number of items is the complete records plus one: the item whose reads fail is still
    // opened, and then the array stops. With one complete record, [0] is full and [1] holds the
    // failed reads, which makes two items. With no records at all there is still one item.
    const struct {
        unsigned completeRecords;
        std::size_t items;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.completeRecords);
        RecordBuilder body;
        body.u16(3);
        // Counters from 100 to 106 are nonzero, so they cannot be mistaken for the zeros of a
        // failed read.
        for (unsigned r = 0; r < c.completeRecords; ++r) subChannel(body, 100);
        ErrorInfo errors;
        std::vector<std::string> calls = bodyCalls(0x9504, body, errors);
        EXPECT_EQ(TestKit::callFor(calls, "DTX Status"), "addText(16,DTX Status,(3) Reserved)");
        std::size_t items = 0;
        // The comparison adds 1 for a call that starts with the prefix; rfind with position 0
        // tests only the beginning of the string.
        for (const std::string& call : calls) items += call.rfind("beginArrayItem(", 0) == 0;
        EXPECT_EQ(items, c.items);
        // the item of the failed reads shows the readers' values
        std::vector<std::string> failedItem =
            TestKit::callsFrom(calls, "beginArrayItem(" + std::to_string(c.completeRecords) + ",)");
        // The search begins at the failed item, because a complete record before it has the same
        // label with the value 106.
        EXPECT_EQ(TestKit::callFor(failedItem, "Sub erroneous"), "addUInt(16,0,Sub erroneous)");
        EXPECT_TRUE(errors.isError());
    }
}

// Only 255 means not valid; 254 and 0 are ordinary counts. The two messages format a number
// differently: 0x9511 leaves a space after it and 0x9510 does not, so the trailing spaces in the
// expected lines are significant.
TEST(LinkCounters, ValueNotValidAndTheFormatOfEachMessage) {
    const struct {
        unsigned id;
        unsigned counter;
        const char* line;
    } cases[] = {
        {0x9510, 255, "GSM DSF Counter\n  Counter: Not valid\n"},
        {0x9510, 254, "GSM DSF Counter\n  Counter: 254\n"},
        {0x9510, 7, "GSM DSF Counter\n  Counter: 7\n"},
        {0x9511, 255, "GSM RLT Counter\n  Counter: Not valid\n"},
        {0x9511, 7, "GSM RLT Counter\n  Counter: 7 \n"},
        {0x9511, 0, "GSM RLT Counter\n  Counter: 0 \n"},
    };
    for (const auto& c : cases) {
        ErrorInfo errors;
        // The 0xAA octet after the counter must neither appear in the text nor cause an error or
        // warning.
        EXPECT_EQ(decodeWithPlugin(RecordBuilder().u8(c.counter).u8(0xAA), c.id, errors), c.line);
        EXPECT_FALSE(errors.isErrorOrWarning());
    }
    ErrorInfo errors;
    // The counter reaches the sink as text, even for a plain number, and the second octet produces
    // no call in the body.
    EXPECT_EQ(bodyCalls(0x9510, RecordBuilder().u8(9).u8(0), errors),
              std::vector<std::string>{"addText(8,Counter,9)"});
}

TEST(DataCounters, RlcLlcCountersAreBigEndianWithTheirOwnWidths) {
    // The octets within a counter all differ, so the byte order shows in the result: 0x01020304 is
    // 16909060, whereas a little-endian read would give 67305985. Likewise 0x0506 is 1286.
    RecordBuilder body;
    // 0x01020304 in every 32-bit counter, 0x0506 in every 16-bit one, reserved set.
    const unsigned widths[] = {32, 32, 16, 16, 32, 32, 16, 16, 32, 32, 16, 16, 32, 32, 16,
                               16, 32, 32, 32, 32, 32, 32, 16, 16, 16, 16, 16, 16, 16};
    for (unsigned w : widths) w == 32 ? body.u32(0x01020304) : body.u16(0x0506);
    body.u16(0xFFFF);
    // Fourteen 32-bit counters, fifteen 16-bit ones and the reserved 16 bits make 448 + 240 + 16 =
    // 704. A slip in the width table stops the test here, before the long comparison.
    ASSERT_EQ(body.bitCount(), 704u);
    ErrorInfo errors;
    EXPECT_EQ(bodyCalls(0x9520, body, errors),
              (std::vector<std::string>{
                  "addUInt(32,16909060,LLC 3 Received)",       "addUInt(32,16909060,LLC 3 Sent)",
                  "addUInt(16,1286,LLC 3 Resent)",             "addUInt(16,1286,LLC 3 Duplicated)",
                  "addUInt(32,16909060,LLC 5 Received)",       "addUInt(32,16909060,LLC 5 Sent)",
                  "addUInt(16,1286,LLC 5 Resent)",             "addUInt(16,1286,LLC 5 Duplicated)",
                  "addUInt(32,16909060,LLC 9 Received)",       "addUInt(32,16909060,LLC 9 Sent)",
                  "addUInt(16,1286,LLC 9 Resent)",             "addUInt(16,1286,LLC 9 Duplicated)",
                  "addUInt(32,16909060,LLC 11 Received)",      "addUInt(32,16909060,LLC 11 Sent)",
                  "addUInt(16,1286,LLC 11 Resent)",            "addUInt(16,1286,LLC 11 Duplicated)",
                  "addUInt(32,16909060,RLC Downlink bytes/s)", "addUInt(32,16909060,RLC Uplink bytes/s)",
                  "addUInt(32,16909060,RLC Ack Received)",     "addUInt(32,16909060,RLC Unack Received)",
                  "addUInt(32,16909060,RLC Ack Sent)",         "addUInt(32,16909060,RLC Unack Sent)",
                  "addUInt(16,1286,RLC Resent)",               "addUInt(16,1286,RLC Ack Duplicated)",
                  "addUInt(16,1286,RLC Unack Duplicated)",     "addUInt(16,1286,RLC Uplink Ack bytes/s)",
                  "addUInt(16,1286,RLC Downlink Ack bytes/s)", "addUInt(16,1286,RLC Uplink Unack bytes/s)",
                  "addUInt(16,1286,RLC Downlink Unack bytes/s)",
              }));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(DataCounters, GprsAndEgprsCountersAreLittleEndianThenFourOctets) {
    RecordBuilder body;
    // The second counter proves the order: 78 56 34 12 is 0x12345678 = 305419896.
    body.hex("01 00 00 00  78 56 34 12");
    body.zeros(16 * 32);
    // The last counter is all ones and must show as unsigned 4294967295. The four single octets
    // after it lie on both sides of the sign bit, so 80 and FF must read 128 and 255. The coding
    // schemes are plain numbers here, without names.
    body.hex("FF FF FF FF  00 7F 80 FF");
    // Nineteen 32-bit counters (two, sixteen zeros, one) and four octets make 608 + 32 = 640 bits.
    ASSERT_EQ(body.bitCount(), 640u);
    ErrorInfo errors;
    EXPECT_EQ(bodyCalls(0x9568, body, errors),
              (std::vector<std::string>{
                  "addUInt(32,1,SNDC Received)",      "addUInt(32,305419896,SNDC Sent)",
                  "addUInt(32,0,LLC 3 Received)",     "addUInt(32,0,LLC 3 Sent)",
                  "addUInt(32,0,LLC 3 Resent)",       "addUInt(32,0,LLC 5 Received)",
                  "addUInt(32,0,LLC 5 Sent)",         "addUInt(32,0,LLC 5 Resent)",
                  "addUInt(32,0,LLC 9 Received)",     "addUInt(32,0,LLC 9 Sent)",
                  "addUInt(32,0,LLC 9 Resent)",       "addUInt(32,0,LLC 11 Received)",
                  "addUInt(32,0,LLC 11 Sent)",        "addUInt(32,0,LLC 11 Resent)",
                  "addUInt(32,0,RLC Received)",       "addUInt(32,0,RLC DL Acknowledged)",
                  "addUInt(32,0,RLC Sent)",           "addUInt(32,0,RLC Resent)",
                  "addUInt(32,4294967295,RLC UL Acknowledged)",
                  "addUInt(8,0,RLC DL Coding Scheme)", "addUInt(8,127,RLC DL Timeslot Config)",
                  "addUInt(8,128,RLC UL Coding Scheme)", "addUInt(8,255,RLC UL Timeslot Config)",
              }));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(DataCounters, ShortRecordShowsEveryCounterAndFails) {
    ErrorInfo errors;
    // Only the first counter is present. These fields are not an array, so a failed read does not
    // end the list: the remaining ones are shown as 0.
    std::vector<std::string> calls = bodyCalls(0x9568, RecordBuilder().hex("02 00 00 00"), errors);
    // Nineteen counters and four octets give 23 calls, the same number as for a full record.
    ASSERT_EQ(calls.size(), 23u);
    EXPECT_EQ(TestKit::callFor(calls, "SNDC Received"), "addUInt(32,2,SNDC Received)");
    EXPECT_EQ(TestKit::callFor(calls, "RLC UL Timeslot Config"), "addUInt(8,0,RLC UL Timeslot Config)");
    EXPECT_TRUE(errors.isError());
}

}  // namespace
