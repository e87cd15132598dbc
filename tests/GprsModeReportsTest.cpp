// GPRS mode reports: coding-scheme numbering by hardware model, the two
// timeslot forms and the counter octet order by trace code.
#include <gtest/gtest.h>

#include "GsmTestKit.h"
#include "messages/GprsModeReports.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace GsmTestKit;
using TestKit::Plugin;

namespace {

// Decodes small hand-built GPRS mode records and compares the resulting text or the recorded sink
// calls with literal expectations. The first test picks messages by id, while the later ones name
// the message class as a template argument and pass a header, or none, to steer it. The header
// matters in two ways: the hardware model selects the coding-scheme names, and the trace code
// selects the timeslot form and the octet order of the counters. Short records are decoded as
// well, to pin which fields still appear once a read fails.
TEST(GprsModeReports, PlainReportsThroughThePlugin) {
    // One octet feeds each line, except PduSize, which takes two in big-endian order: 05 DC is
    // 0x05DC = 1500 and 00 01 is 1.
    const TestKit::TextCase cases[] = {
        {0x830A, "01 05 03 00 01 02",
         "GPRS Context Report\n  Context status: (1) Active\n  Nsapi: 5\n  Sapi: 3\n"
         "  Reliability class: (0) Subscribed reliability class\n  V.42 status: (1) Used\n"
         "  Header compression status: (2) RFC 1144\n"},
        {0x830B, "03 01 05 DC", "GPRS LLC PDU Report\n  Sapi: 3\n  Direction: (1) Uplink\n  PduSize: 1500\n"},
        {0x830B, "03 00 00 01", "GPRS LLC PDU Report\n  Sapi: 3\n  Direction: (0) Unknown\n  PduSize: 1\n"},
        // No hardware model from this header: the B numbering.
        {0x8308, "01 02 03",
         "GPRS Coding Scheme Report\n  TBF: (1) Establishment\n  Direction: (2) Downlink\n"
         "  Coding Scheme: (3) (M)CS-3\n"},
    };
    TestKit::expectTexts(cases);
}

TEST(GprsCodingSchemeReport, HardwareModelChoosesTheNumbering) {
    // The value 5 tells the two numberings apart: it reads MCS-1 under model 8 and MCS-5 under
    // model 0, while TBF and direction stay the same.
    RecordBuilder body = RecordBuilder().hex("01 02 05");
    TestHeader model8 = hwModel(8), model0 = hwModel(0);
    EXPECT_EQ(calls<MsgNokiaGprsCodingScheme>(body, &model8),
              (std::vector<std::string>{"beginMessage(GPRS Coding Scheme Report)", "addText(8,TBF,(1) Establishment)",
                                        "addText(8,Direction,(2) Downlink)", "addText(8,Coding Scheme,(5) MCS-1)",
                                        "endMessage()"}));
    EXPECT_EQ(callFor(calls<MsgNokiaGprsCodingScheme>(body, &model0), "Coding Scheme"), "addText(8,Coding Scheme,(5) MCS-5)");
}

TEST(GprsTimeslotReport, CountFormForItsTraceCodesFlagsOtherwise) {
    // A1 works for both forms: as a number it is 161, as bits it is 1010 0001.
    RecordBuilder body = RecordBuilder().hex("02 01 A1");
    for (unsigned code : {0x00EC0007u, 0x01100007u}) {
        TestHeader count = traceCode(code);
        EXPECT_EQ(text<MsgNokiaGprsTimeslotConfig>(body, &count),
                  "GPRS Timeslot Report\n  TBF: (2) Change\n  Direction: (1) Uplink\n  Timeslot count: 161\n")
            << code;
    }
    std::vector<std::string> expected = {"beginMessage(GPRS Timeslot Report)", "addText(8,TBF,(2) Change)",
                                         "addText(8,Direction,(1) Uplink)", "beginArray(Timeslot allocation,)"};
    // Flags run from the most significant bit down, so item 0 is the top bit of the octet and item
    // 7 the lowest.
    const unsigned flags[8] = {1, 0, 1, 0, 0, 0, 0, 1};  // 0xA1
    for (int i = 0; i < 8; ++i) {
        expected.push_back("beginArrayItem(" + std::to_string(i) + "," +
                           (flags[i] ? "Timeslot is assigned" : "Timeslot is not assigned") + ")");
        // The flag's meaning is already in the item heading, so the bit itself is passed with
        // skipBits and gets no field line.
        expected.push_back("skipBits(1)");
        expected.push_back("endArrayItem(" + std::to_string(i) + ")");
    }
    expected.push_back("endArray()");
    expected.push_back("endMessage()");
    // With no header there is no trace code to select the count form, so the flag form is
    // expected.
    EXPECT_EQ(calls<MsgNokiaGprsTimeslotConfig>(body), expected);
    EXPECT_NE(text<MsgNokiaGprsTimeslotConfig>(body).find("  Timeslot allocation\n    [0]: Timeslot is assigned\n"
                                                         "    [1]: Timeslot is not assigned\n"),
              std::string::npos);
}

TEST(GprsTimeslotReport, ShortRecordKeepsTheFailedFlag) {
    ErrorInfo errors;
    // The two octets cover TBF and direction, so the read of the first flag fails. Item 0 is still
    // shown, as not assigned, and the array ends there with a single error instead of eight.
    std::string out = text<MsgNokiaGprsTimeslotConfig>(RecordBuilder().hex("01 02"), nullptr, errors);
    EXPECT_EQ(out, "GPRS Timeslot Report\n  TBF: (1) Establishment\n  Direction: (2) Downlink\n"
                   "  Timeslot allocation\n    [0]: Timeslot is not assigned\n");
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
}

// 19 counters holding 1..19 in the given octet order, then both coding
// schemes and timeslot counts.
RecordBuilder dataCounters(bool littleEndian) {
    RecordBuilder r;
    for (unsigned v = 1; v <= 19; ++v) littleEndian ? r.le32(v) : r.u32(v);
    // The order is downlink scheme 2, downlink timeslots 3, uplink scheme 5, uplink timeslots 1;
    // each scheme is followed by its own count.
    return r.hex("02 03 05 01");
}

TEST(GprsDataCountersReport, CountersInTheTraceCodesOrderCodingSchemesInGroups) {
    // This trace code selects little-endian counters, and model 3 gives the same names as model 8
    // above: 2 is CS-2 and 5 is MCS-1.
    TestHeader header({{kTraceCode, 0x00040003}, {kHwModel, 3}});
    std::string expected = "GPRS Data Counters Report\n";
    const char* labels[] = {"SNDC_Rec",    "SNDC_Sent",  "LLC3_Rec",   "LLC3_Sent",    "LLC3_Resent",
                            "LLC5_Rec",    "LLC5_Sent",  "LLC5_Resent", "LLC9_Rec",    "LLC9_Sent",
                            "LLC9_Resent", "LLC11_Rec",  "LLC11_Sent", "LLC11_Resent", "RLC_Rec",
                            "RLC_DL_Ack",  "RLC_Sent",   "RLC_Resent", "RLC_UL_Ack"};
    // Each counter holds its own position, so label i must show i + 1 and two swapped fields would
    // be noticed.
    for (int i = 0; i < 19; ++i) expected += std::string("  ") + labels[i] + ": " + std::to_string(i + 1) + "\n";
    expected += "  rlc_dl_cs\n    Coding Scheme: (2) CS-2\n  RLC_DL_TS: 3\n"
                "  rlc_ul_cs\n    Coding Scheme: (5) MCS-1\n  RLC_UL_TS: 1\n";
    EXPECT_EQ(text<MsgNokiaGprsDataCounters>(dataCounters(true), &header), expected);

    for (unsigned code : {0x00F90000u, 0x00F80000u, 0x00040004u}) {
        TestHeader little = traceCode(code);
        EXPECT_EQ(callFor(calls<MsgNokiaGprsDataCounters>(dataCounters(true), &little), "SNDC_Rec"), "addUInt(32,1,SNDC_Rec)")
            << code;
    }
    // Octets 01 00 00 00 read big-endian.
    EXPECT_EQ(callFor(calls<MsgNokiaGprsDataCounters>(dataCounters(true)), "SNDC_Rec"), "addUInt(32,16777216,SNDC_Rec)");
    std::vector<std::string> bigEndian = calls<MsgNokiaGprsDataCounters>(dataCounters(false));
    // Index 0 is beginMessage, so the counters occupy indexes 1 to 19 and the coding groups start
    // at 20.
    EXPECT_EQ(bigEndian[19], "addUInt(32,19,RLC_UL_Ack)");
    EXPECT_EQ(std::vector<std::string>(bigEndian.begin() + 20, bigEndian.end()),
              (std::vector<std::string>{"beginGroup(rlc_dl_cs,)", "addText(8,Coding Scheme,(2) (M)CS-2)", "endGroup()",
                                        "addUInt(8,3,RLC_DL_TS)", "beginGroup(rlc_ul_cs,)",
                                        "addText(8,Coding Scheme,(5) MCS-5)", "endGroup()", "addUInt(8,1,RLC_UL_TS)",
                                        "endMessage()"}));
}

TEST(GprsDataCountersReport, ShortRecordShowsEveryFieldAndFails) {
    ErrorInfo errors;
    RecordBuilder fourCounters;
    for (unsigned v = 1; v <= 4; ++v) fourCounters.u32(v);
    std::string out = text<MsgNokiaGprsDataCounters>(fourCounters, nullptr, errors);
    // Sixteen octets fill four counters. Unlike the timeslot array, decoding goes on after the
    // failed read: the fifth counter shows 0, and so does the rest up to the last field, where
    // scheme 0 reads Invalid.
    EXPECT_NE(out.find("  LLC3_Sent: 4\n  LLC3_Resent: 0\n"), std::string::npos);
    EXPECT_NE(out.find("  rlc_ul_cs\n    Coding Scheme: (0) Invalid\n  RLC_UL_TS: 0\n"), std::string::npos);
    EXPECT_FALSE(TestKit::errors(errors).empty());
    EXPECT_FALSE(decodes<MsgNokiaGprsDataCounters>(fourCounters));
    EXPECT_TRUE(decodes<MsgNokiaGprsDataCounters>(dataCounters(false)));
}

}  // namespace
