// The GSM and GPRS families through the plug-in: every id reaches its class
// under its title, survives short and oversized records, and takes its forms
// from the values of a real legacy trace header.
#include <gtest/gtest.h>

#include "GsmTestKit.h"

using namespace GsmTestKit;

namespace {

// Runs the GSM and GPRS message ids through the plug-in and checks that each one decodes under its
// own title. One table of ids and titles drives two loops, the first with an empty record, which
// must report errors, and the second with a long record of ones, which must not. The last test
// puts a legacy trace header in front of the body, so that the hardware model and trace code are
// read from the record itself.
struct Title {
    unsigned id;
    const char* title;
};

const Title kTitles[] = {
    {0x8300, "Serving Cell Report"},
    {0x8301, "Neighbor Cell Report"},
    {0x8302, "DSF Report"},
    {0x8303, "RLT Report"},
    {0x8304, "TxPower Report"},
    {0x8305, "Timing Advance Report"},
    {0x8306, "Serving+Neighbor Report"},
    {0x8307, "Channel Config Report"},
    {0x8308, "GPRS Coding Scheme Report"},
    {0x8309, "GPRS Timeslot Report"},
    {0x830A, "GPRS Context Report"},
    {0x830B, "GPRS LLC PDU Report"},
    {0x830C, "GPRS Data Counters Report"},
    {0x830D, "MS Registration Status"},
    {0x830E, "Trace Overflow"},
    {0x9503, "C/I Average"},
    {0x9512, "GSM/GPRS L1 RECV CTRL Blocks"},
    {0x9513, "GSM/GPRS L1 SENT CTRL Blocks"},
    {0x9514, "GSM Measurements"},
    {0x9515, "GPRS Measurements"},
    {0x9516, "GPRS Neighbor Measurements"},
    {0x9517, "WCDMA Measurements"},
    {0x9518, "GSM Serving Cell Info"},
    {0x9519, "GSM Neighbor Cell Info"},
    {0x951A, "GSM/GPRS TX Power Level"},
    {0x951B, "GSM TA Value"},
    {0x951C, "GSM Channel Config"},
    {0x951D, "GSM Hopping Parameters"},
    {0x951E, "GSM Adjacent Channel Measurements"},
    {0x951F, "GSM Scan Result"},
    {0x9521, "GSM Channel Config V2"},
};

TEST(GsmFamilies, EveryIdUnderItsTitleOnAnEmptyRecord) {
    for (const Title& t : kTitles) {
        ErrorInfo errors;
        std::string out = decodeWithPlugin(RecordBuilder(), t.id, errors);
        // Only the first line is compared, so the fields shown after a failed read do not matter
        // here; text without a line break is compared whole.
        EXPECT_EQ(out.substr(0, out.find('\n')), t.title) << std::hex << t.id;
        EXPECT_FALSE(TestKit::errors(errors).empty()) << std::hex << t.id;
    }
}

TEST(GsmFamilies, OversizedRecordsOfAllOnesDecodeWithoutErrors) {
    RecordBuilder ones;
    // Octets left over after the message must not count as an error, and neither may a field with
    // all its bits set.
    for (int i = 0; i < 2000; ++i) ones.u8(0xFF);
    for (const Title& t : kTitles) {
        ErrorInfo errors;
        std::string out = decodeWithPlugin(ones, t.id, errors);
        EXPECT_EQ(out.substr(0, out.find('\n')), t.title) << std::hex << t.id;
        EXPECT_TRUE(TestKit::errors(errors).empty()) << std::hex << t.id;
    }
}

// The measurement-trace header (kind 4167): header type, hardware model in
// the upper seven bits of the next octet, 32-bit trace code, 16-bit trace
// data length; none of it is shown as a line.
RecordBuilder measurementTraceHeader(unsigned hwModel, unsigned traceCode) {
    // The header takes eight octets, and the body appended by the caller starts right after it.
    // Model 8 is written as 0x10, because the lowest bit of that octet is not part of the model.
    // The data length stays 0 even though a body follows.
    return RecordBuilder().u8(0).u8(hwModel << 1).u32(traceCode).u16(0);
}

TEST(GsmFamilies, FormsFollowTheValuesOfALegacyHeader) {
    TestKit::Plugin plugin;
    // Both 16-bit fields are little-endian under this trace code: 34 12 is 0x1234 = 4660 and 00 10
    // is 0x1000 = 4096.
    RecordBuilder serving = measurementTraceHeader(0, 0x00780007).hex("1F 3F 01 00 34 12 00 10");
    EXPECT_EQ(plugin.decode(serving.log(4167, 0x8300)),
              "Serving Cell Report\n  MS Txpower Max CCH: 31\n  Rxlev Access Min: 63\n  Cell bar access: 1\n"
              "  Location area code: 4660 (1234h)\n  Cell identity: 4096 (1000h)\n");

    // The two bodies are identical, so the different name for scheme 5 can only come from the
    // model in the header.
    RecordBuilder codingA = measurementTraceHeader(8, 0).hex("01 02 05");
    RecordBuilder codingB = measurementTraceHeader(0, 0).hex("01 02 05");
    const char* head = "GPRS Coding Scheme Report\n  TBF: (1) Establishment\n  Direction: (2) Downlink\n";
    EXPECT_EQ(plugin.decode(codingA.log(4167, 0x8308)), std::string(head) + "  Coding Scheme: (5) MCS-1\n");
    EXPECT_EQ(plugin.decode(codingB.log(4167, 0x8308)), std::string(head) + "  Coding Scheme: (5) MCS-5\n");

    // This trace code selects the count form, so 04 is four timeslots; as flags it would mark only
    // item 5.
    RecordBuilder timeslots = measurementTraceHeader(0, 0x01100007).hex("03 02 04");
    EXPECT_EQ(plugin.decode(timeslots.log(4167, 0x8309)),
              "GPRS Timeslot Report\n  TBF: (3) Release\n  Direction: (2) Downlink\n  Timeslot count: 4\n");
}

}  // namespace
