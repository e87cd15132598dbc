// GSM cell and radio mode reports: forms chosen by trace code, special raw
// values, the neighbour slots of Serving+Neighbor Report and short records.
#include <gtest/gtest.h>

#include <algorithm>

#include "GsmTestKit.h"
#include "messages/GsmModeReports.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace GsmTestKit;
using TestKit::Plugin;

namespace {

TEST(GsmModeReports, OneFieldReportsThroughThePlugin) {
    // Each row holds the log code, the payload and the full text. The payloads are hexadecimal and
    // the text decimal: 14 is 20 and 24 is 36. The lost trace count is 32 bits with the high octet
    // first, so 00 01 00 02 is 65536 + 2 = 65538.
    const TestKit::TextCase cases[] = {
        {0x8302, "FF", "DSF Report\n  DSF value: (255) Invalid\n"},
        {0x8302, "14", "DSF Report\n  DSF value: 20\n"},
        {0x8303, "24", "RLT Report\n  Radio link timeout value: 36\n"},
        {0x8305, "3F", "Timing Advance Report\n  Timing Advance Value: 63\n"},
        {0x830D, "01", "MS Registration Status\n  status: (1) MS is roaming\n"},
        {0x830D, "07", "MS Registration Status\n  status: (7) Not valid\n"},
        {0x830E, "00 01 00 02", "Trace Overflow\n  numberOfTracesLost: 65538\n"},
    };
    TestKit::expectTexts(cases);
}

TEST(ServingCellReport, TraceCodeChoosesTheOctetOrderOfTheIdentities) {
    // The identities 34 12 and 00 10 read differently each way: low octet first they are 0x1234 =
    // 4660 and 0x1000 = 4096, high octet first 0x3412 = 13330 and 0x0010 = 16. The octet EE before
    // them is not shown.
    RecordBuilder body = RecordBuilder().hex("1F 3F 01 EE 34 12 00 10");
    const char* head = "Serving Cell Report\n  MS Txpower Max CCH: 31\n  Rxlev Access Min: 63\n  Cell bar access: 1\n";
    // The trace codes that select the little-endian form of this report.
    for (unsigned code : {0x00780007u, 0x00790007u, 0x00030004u}) {
        TestHeader header = traceCode(code);
        EXPECT_EQ(text<MsgNokiaServingCellInformation>(body, &header),
                  std::string(head) + "  Location area code: 4660 (1234h)\n  Cell identity: 4096 (1000h)\n")
            << code;
    }
    // This code selects little-endian for the Serving+Neighbor Report but not here. Each report
    // has its own set of codes, so the sets must not be merged.
    TestHeader other = traceCode(0x00780006);
    std::string bigEndian = std::string(head) + "  Location area code: 13330 (3412h)\n  Cell identity: 16 (0010h)\n";
    EXPECT_EQ(text<MsgNokiaServingCellInformation>(body, &other), bigEndian);
    // No trace code at all: the big-endian form.
    Plugin plugin;
    EXPECT_EQ(plugin.decode(body.log(kEmptyHeader, 0x8300)), bigEndian);
    // Without any header object the result is big-endian too, so the message has to cope with
    // having no header.
    EXPECT_EQ(callFor(calls<MsgNokiaServingCellInformation>(body), "Location area code"),
              "addText(16,Location area code,13330 (3412h))");
}

TEST(NeighborCellReport, CarrierFollowsTheTraceCode) {
    // The trace code affects all three 16-bit fields at once. 7C 00 is 124 or 31744, 00 01 is 256
    // or 1, and 00 02 is 512 or 2. The single octets between them read the same either way.
    RecordBuilder body = RecordBuilder().hex("7C 00 05 0A 00 FF 00 01 00 02");
    TestHeader little = traceCode(0x00030005);
    EXPECT_EQ(text<MsgNokiaNeighborCellInformation>(body, &little),
              "Neighbor Cell Report\n  Carrier (ARFCN): 124\n  MS Txpower Max CCH: 5\n  Rxlev Access Min: 10\n"
              "  Cell bar access: 0\n  Location area code: 256 (0100h)\n  Cell identity: 512 (0200h)\n");
    TestHeader servingCode = traceCode(0x00030004);  // a serving-cell code: big-endian here
    EXPECT_EQ(text<MsgNokiaNeighborCellInformation>(body, &servingCode),
              "Neighbor Cell Report\n  Carrier (ARFCN): 31744\n  MS Txpower Max CCH: 5\n  Rxlev Access Min: 10\n"
              "  Cell bar access: 0\n  Location area code: 1 (0001h)\n  Cell identity: 2 (0002h)\n");
}

TEST(TxPowerReport, PerTimeslotFormOnlyForItsTraceCode) {
    // One octet per timeslot. The last is 255, which shows that the invalid marker also works
    // inside the list.
    RecordBuilder body = RecordBuilder().hex("01 02 03 04 05 06 07 FF");
    TestHeader perTimeslot = traceCode(0x00030008);
    std::string expected = "TxPower Report\n  Values per timeslot\n";
    for (int i = 0; i < 7; ++i)
        expected += "    [" + std::to_string(i) + "]\n      TxPower value: " + std::to_string(i + 1) + "\n";
    expected += "    [7]\n      TxPower value: 255 (invalid)\n";
    EXPECT_EQ(text<MsgNokiaTxPowerLevelInformation>(body, &perTimeslot), expected);

    TestHeader other = traceCode(0x00030009);
    // With another code the same eight octets yield one value, the first, and the remaining seven
    // are ignored.
    EXPECT_EQ(text<MsgNokiaTxPowerLevelInformation>(body, &other), "TxPower Report\n  TxPower value: 1\n");
    // The single form is also what comes out when there is no header at all.
    EXPECT_EQ(calls<MsgNokiaTxPowerLevelInformation>(body),
              (std::vector<std::string>{"beginMessage(TxPower Report)", "addText(8,TxPower value,1)", "endMessage()"}));
}

TEST(TxPowerReport, ShortPerTimeslotListKeepsTheFailedElement) {
    TestHeader perTimeslot = traceCode(0x00030008);
    ErrorInfo errors;
    // Two octets are given for eight timeslots. The third read fails, is shown as 0 and ends the
    // list, so items 3 to 7 do not appear.
    EXPECT_EQ(text<MsgNokiaTxPowerLevelInformation>(RecordBuilder().hex("0A 0B"), &perTimeslot, errors),
              "TxPower Report\n  Values per timeslot\n    [0]\n      TxPower value: 10\n"
              "    [1]\n      TxPower value: 11\n    [2]\n      TxPower value: 0\n");
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
}

// The 56 octets of a Serving+Neighbor Report; 16-bit fields in the given order.
struct ServingNeighbor {
    // Everything defaults to zero, so a test sets only the slots it cares about and the others go
    // out as all-zero neighbours.
    unsigned rxQual = 0, rxLev = 0, count = 0;
    unsigned bsic[6] = {}, rxLev6[6] = {}, arfcn[6] = {};
    // Signed, because C1 and C2 may be negative. 0x7000 is the value that the report prints as
    // Invalid.
    int servingC1 = 0, servingC2 = 0;
    int c1[6] = {}, c2[6] = {};

    // Writes the fields in record order, which is not the order of the printed text. Values are
    // grouped by kind, not by neighbour: all ARFCNs, the serving C1, all C1, the serving C2, all
    // C2. One neighbour's data is therefore spread over the record, and its C2 comes after every
    // ARFCN and C1.
    RecordBuilder record(bool littleEndian) const {
        RecordBuilder r;
        // Applies the chosen octet order to every 16-bit field. The mask reduces a negative number
        // to its 16-bit form: -5 becomes 0xFFFB.
        auto u16 = [&](unsigned v) { littleEndian ? r.le16(v & 0xFFFF) : r.u16(v & 0xFFFF); };
        r.u8(rxQual).u8(rxLev);
        u16(count);
        // BSIC and level are single octets, so the chosen octet order does not touch them. All six
        // slots are written whatever the count says.
        for (int i = 0; i < 6; ++i) r.u8(bsic[i]).u8(rxLev6[i]);
        for (unsigned a : arfcn) u16(a);
        u16(static_cast<unsigned>(servingC1));
        for (int c : c1) u16(static_cast<unsigned>(c));
        u16(static_cast<unsigned>(servingC2));
        for (int c : c2) u16(static_cast<unsigned>(c));
        return r;
    }
};

// The common sample: two counted neighbours that between them cover a valid and an invalid BSIC
// (45 and 98), a negative C1, a negative C2 and the special value 0x7000.
ServingNeighbor twoNeighbours() {
    ServingNeighbor s;
    s.rxQual = 3;
    s.rxLev = 40;
    s.count = 2;
    s.bsic[0] = 45, s.rxLev6[0] = 30, s.arfcn[0] = 124, s.c1[0] = -5, s.c2[0] = 0x7000;
    s.bsic[1] = 98, s.rxLev6[1] = 20, s.arfcn[1] = 1023, s.c1[1] = 12, s.c2[1] = -1;
    s.bsic[2] = 7, s.rxLev6[2] = 9;  // a third slot on the wire, not counted
    s.servingC1 = 0x7000;
    s.servingC2 = 7;
    return s;
}

// Shared by both octet orders and by the repeated decode. It lists RxLev before RxQual and puts
// both serving criteria ahead of the neighbours, although the record holds them in another order.
const char* const kTwoNeighboursText = "Serving+Neighbor Report\n"
                                       "  ServingRxLev: 40\n"
                                       "  ServingRxQual: 3\n"
                                       "  Serving C1: Invalid\n"
                                       "  Serving C2: 7\n"
                                       "  NumberOfNeighbors: 2\n"
                                       "  Neighbors\n"
                                       "    [0]\n"
                                       "      RxLev: 30\n"
                                       "      BSIC: 5-5\n"
                                       "      ARFCN: 124\n"
                                       "      C1: -5\n"
                                       "      C2: Invalid\n"
                                       "    [1]\n"
                                       "      RxLev: 20\n"
                                       "      BSIC: Invalid BSIC\n"
                                       "      ARFCN: 1023\n"
                                       "      C1: 12\n"
                                       "      C2: -1\n";

TEST(ServingNeighborReport, LittleEndianTraceCodesAreExactlyThree) {
    // The function takes only the code, so these three apply to this report alone and not to the
    // others.
    for (unsigned code : {0x0003000Au, 0x00780006u, 0x00790006u}) EXPECT_TRUE(isLittleEndianTraceCode(code)) << code;
    // Codes that choose the little-endian form of other reports, and none.
    for (unsigned code : {0u, 0x00780007u, 0x00030004u, 0x00030005u, 0x0003000Bu, 0x00030008u})
        EXPECT_FALSE(isLittleEndianTraceCode(code)) << code;
}

TEST(ServingNeighborReport, CountedNeighboursInTextOrderInBothOctetOrders) {
    ServingNeighbor s = twoNeighbours();
    EXPECT_EQ(text<MsgNokiaServingNeighborInformation>(s.record(false)), kTwoNeighboursText);
    for (unsigned code : {0x0003000Au, 0x00780006u, 0x00790006u}) {
        // The record is built with the low octet first to match the code, and the text must equal
        // the big-endian result exactly.
        TestHeader little = traceCode(code);
        EXPECT_EQ(text<MsgNokiaServingNeighborInformation>(s.record(true), &little), kTwoNeighboursText) << code;
    }
}

TEST(ServingNeighborReport, CountAboveSixIsLimitedToSix) {
    ServingNeighbor s = twoNeighbours();
    // 9 is above the six slots a record has. The limited value 6 is what gets printed, unlike the
    // carrier count in the hopping report, which keeps its original value.
    s.count = 9;
    std::vector<std::string> sink = calls<MsgNokiaServingNeighborInformation>(s.record(false));
    EXPECT_EQ(callFor(sink, "NumberOfNeighbors"), "addUInt(16,6,NumberOfNeighbors)");
    EXPECT_EQ(std::count(sink.begin(), sink.end(), "endArrayItem(5)"), 1);
    EXPECT_EQ(std::count(sink.begin(), sink.end(), "beginArrayItem(6,)"), 0);
    // The sixth item (an all-zero slot) is the last thing written.
    auto sixth = std::find(sink.begin(), sink.end(), "beginArrayItem(5,)");
    EXPECT_EQ(std::vector<std::string>(sixth, sink.end()),
              (std::vector<std::string>{"beginArrayItem(5,)", "addUInt(8,0,RxLev)", "addText(8,BSIC,0-0)",
                                        "addUInt(16,0,ARFCN)", "addText(16,C1,0)", "addText(16,C2,0)",
                                        "endArrayItem(5)", "endArray()", "endMessage()"}));

    // Count octets 02 00: 2 little-endian, 512 (limited to 6) big-endian.
    s.count = 2;
    // One record decoded twice: only the presence of the trace code changes the meaning of its
    // count.
    RecordBuilder little = s.record(true);
    TestHeader littleCode = traceCode(0x00780006);
    EXPECT_EQ(callFor(calls<MsgNokiaServingNeighborInformation>(little, &littleCode), "NumberOfNeighbors"),
              "addUInt(16,2,NumberOfNeighbors)");
    EXPECT_EQ(callFor(calls<MsgNokiaServingNeighborInformation>(little), "NumberOfNeighbors"),
              "addUInt(16,6,NumberOfNeighbors)");
}

TEST(ServingNeighborReport, ZeroNeighboursStillReadsAllSlots) {
    ServingNeighbor s = twoNeighbours();
    s.count = 0;
    // Serving C2 is stored behind all the ARFCN and C1 slots. It can only come out as 7 if those
    // slots are read past even though no neighbour is counted.
    EXPECT_EQ(text<MsgNokiaServingNeighborInformation>(s.record(false)),
              "Serving+Neighbor Report\n  ServingRxLev: 40\n  ServingRxQual: 3\n  Serving C1: Invalid\n"
              "  Serving C2: 7\n  NumberOfNeighbors: 0\n  Neighbors\n");
    EXPECT_TRUE(decodes<MsgNokiaServingNeighborInformation>(s.record(false)));
}

TEST(ServingNeighborReport, ShortRecordLeavesLaterSlotsAtZero) {
    ServingNeighbor s = twoNeighbours();
    s.count = 3;
    std::vector<std::uint8_t> full = s.record(false).payload();
    // Slots and the first two ARFCNs only: the third ARFCN read fails.
    RecordBuilder cut = RecordBuilder().octets(std::vector<std::uint8_t>(full.begin(), full.begin() + 20));
    ErrorInfo errors;
    // What was read before the cut is kept: item 2 still has level 9 and BSIC 7, shown as 0-7.
    // Everything after it is 0, including both serving criteria, so Serving C1 no longer prints
    // Invalid as it does for the full record.
    EXPECT_EQ(text<MsgNokiaServingNeighborInformation>(cut, nullptr, errors),
              "Serving+Neighbor Report\n  ServingRxLev: 40\n  ServingRxQual: 3\n  Serving C1: 0\n  Serving C2: 0\n"
              "  NumberOfNeighbors: 3\n  Neighbors\n"
              "    [0]\n      RxLev: 30\n      BSIC: 5-5\n      ARFCN: 124\n      C1: 0\n      C2: 0\n"
              "    [1]\n      RxLev: 20\n      BSIC: Invalid BSIC\n      ARFCN: 1023\n      C1: 0\n      C2: 0\n"
              "    [2]\n      RxLev: 9\n      BSIC: 0-7\n      ARFCN: 0\n      C1: 0\n      C2: 0\n");
    EXPECT_FALSE(errors.entries().empty());
    // The text is still produced, but the decode as a whole counts as failed.
    EXPECT_FALSE(decodes<MsgNokiaServingNeighborInformation>(cut));
}

TEST(ChannelConfigReport, SpecialValuesAndTheHiddenTrailingOctet) {
    // 0x23 is channel type 35 and 0x63 is 99, the MAIO shown as invalid. The last octet AA appears
    // in no text, only as eight skipped bits.
    RecordBuilder body = RecordBuilder().hex("7C 00 23 2D 03 00 63 AA");
    TestHeader little = traceCode(0x0003000B);
    // The hopping texts begin with a blank that belongs to the output, so it must stay in the
    // expected strings.
    EXPECT_EQ(calls<MsgNokiaChannelConfigurationInformation>(body, &little),
              (std::vector<std::string>{"beginMessage(Channel Config Report)", "addUInt(16,124,ARFCN)",
                                        "addText(8,Channel type,(35) PDTCH)", "addText(8,BSIC,5-5)",
                                        "addUInt(8,3,Timeslot)", "addText(8,Frequency hopping, NOT used)",
                                        "addText(8,MAIO,Invalid MAIO)", "skipBits(8)", "endMessage()"}));
    // Without a trace code only the ARFCN changes, 0x7C00 = 31744, because it is the one field
    // here wider than an octet.
    EXPECT_EQ(text<MsgNokiaChannelConfigurationInformation>(body),
              "Channel Config Report\n  ARFCN: 31744\n  Channel type: (35) PDTCH\n  BSIC: 5-5\n  Timeslot: 3\n"
              "  Frequency hopping:  NOT used\n  MAIO: Invalid MAIO\n");

    // These rows probe the values around the special ones. BSIC 0x62 (98) is invalid while 0x3F
    // (63) is 7-7. Hopping counts as used for 01 and also for FF. MAIO 98 and 255 print as
    // numbers, so invalid is not everything from 99 upwards.
    struct {
        const char* payload;
        const char* bsic;
        const char* hopping;
        const char* maio;
    } const cases[] = {
        {"00 01 01 62 00 01 00 00", "addText(8,BSIC,Invalid BSIC)", "addText(8,Frequency hopping, used)",
         "addText(8,MAIO,0)"},
        {"00 01 FF 3F 00 FF 62 00", "addText(8,BSIC,7-7)", "addText(8,Frequency hopping, used)",
         "addText(8,MAIO,98)"},
        {"00 01 FF 00 00 00 FF 00", "addText(8,BSIC,0-0)", "addText(8,Frequency hopping, NOT used)",
         "addText(8,MAIO,255)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> sink = calls<MsgNokiaChannelConfigurationInformation>(RecordBuilder().hex(c.payload));
        // The trailing octet still accounts for one of the nine calls. The assertion ends the test
        // on a mismatch, before the lookups that depend on a complete list.
        ASSERT_EQ(sink.size(), 9u);
        EXPECT_EQ(callFor(sink, "BSIC"), c.bsic) << c.payload;
        EXPECT_EQ(callFor(sink, "Frequency hopping"), c.hopping) << c.payload;
        EXPECT_EQ(callFor(sink, "MAIO"), c.maio) << c.payload;
    }
    // The record stops after the channel type, which is enough for this lookup because fields are
    // written as they are read.
    EXPECT_EQ(callFor(calls<MsgNokiaChannelConfigurationInformation>(RecordBuilder().hex("00 01 FF")), "Channel type"),
              "addText(8,Channel type,(255) Invalid)");
}

// Two decodeText calls on one object over one record.
template <class Msg>
std::vector<std::string> writtenTwice(const RecordBuilder& record, MessageHeaderDecodeText* header) {
    ErrorInfo errors;
    auto log = record.log(kEmptyHeader, Msg::kId);
    // A single object handles both passes, so anything the first decode leaves behind in it would
    // show up in the second text.
    Msg message(header);
    return TestKit::textsInTurn(message, {log, log}, errors);
}

TEST(GsmModeReports, DecodingTwiceOnOneObjectWritesTheSameText) {
    TestHeader perTimeslot = traceCode(0x00030008);
    auto power = writtenTwice<MsgNokiaTxPowerLevelInformation>(RecordBuilder().hex("01 02 03 04 05 06 07 08"),
                                                               &perTimeslot);
    // Must hold before the two elements are accessed, hence an assertion that stops the test.
    ASSERT_EQ(power.size(), 2u);
    EXPECT_EQ(power[0], power[1]);
    // A bracket appears only in the item numbers, one per timeslot. A list that grew with the
    // second decode would give 16 instead of 8.
    EXPECT_EQ(std::count(power[1].begin(), power[1].end(), '['), 8);
    // Comparing with the known text, and not just the two results with each other, also rules out
    // both being wrong in the same way.
    EXPECT_EQ(writtenTwice<MsgNokiaServingNeighborInformation>(twoNeighbours().record(false), nullptr),
              (std::vector<std::string>{kTwoNeighboursText, kTwoNeighboursText}));
}

}  // namespace
