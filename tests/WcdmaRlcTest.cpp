// WCDMA RLC messages: bit limits, octet lists and their hex text, the
// throughput lists and their time stamps.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"
#include "messages/WcdmaRlc.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

// Decodes RLC records and checks how much of the data each message takes. Lengths come in several
// units: bits or octets from the record itself, and octets from the trace header. Each is a limit
// next to the end of the record and, for some lists, a fixed capacity. Most tests compare printed
// text, while those with long lists record the sink calls and count them by prefix with this
// helper. The builders hold the message heads so that each test can vary the length and the data
// behind it.
std::size_t callCount(const RecordingSink& sink, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& c : sink.calls) n += c.compare(0, prefix.size(), prefix) == 0;
    return n;
}

// Builds the head of the 4200 hex message. The 64 leading zero bits and the EE octet have no line
// in the expected text. The length is given in bits and stored low octet first, unlike the lengths
// of the short and extended messages below.
RecordBuilder rlcMessageHead(unsigned lengthBits) {
    return RecordBuilder().zeros(64).u8(0).u8(2).u8(5).u8(1).u8(0xEE).le32(lengthBits);
}

TEST(WcdmaRlcMessage, OctetsInsideTheBitLimitWithTheirHexText) {
    Plugin plugin;
    ErrorInfo errors;
    // A limit of 40 bits admits five of the six octets. Their values appear once, in the hex text
    // of the heading with a space after each, and the items below it are bare indexes. Direction 2
    // means downlink in this message; in the short message it is reserved.
    EXPECT_EQ(plugin.decode(rlcMessageHead(40).hex("01 02 03 04 05 06").log(kEmptyHeader, 0x4200), errors),
              "WCDMA RLC Message\n"
              "  mode: (0) Acknowledged mode\n"
              "  direction: (2) Downlink\n"
              "  Radio bearer ID: 5\n"
              "  LI_type: 1\n"
              "  PDU length (bits): 40\n"
              "  PDU data: 01 02 03 04 05 \n"
              "    [0]\n    [1]\n    [2]\n    [3]\n    [4]\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(WcdmaRlcMessage, HexTextKeepsWholePiecesBelow255Characters) {
    // 800 bits cover exactly the 100 octets appended below.
    RecordBuilder record = rlcMessageHead(800);
    std::string expected;
    for (unsigned i = 0; i < 100; ++i) {
        record.u8(0xA0 + i % 16);
        // Two hex digits, a space and the terminating zero fill the four characters.
        char piece[4];
        std::snprintf(piece, sizeof piece, "%02X ", 0xA0 + i % 16);
        // Each piece is three characters long. 84 pieces make 252, and one more would reach 255,
        // which is no longer below the limit.
        if (i < 84) expected += piece;
    }
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    plugin.record(record.log(kEmptyHeader, 0x4200), sink, errors);
    EXPECT_EQ(expected.size(), 252u);
    EXPECT_EQ(callCount(sink, "beginArray(PDU data," + expected + ")"), 1u);
    // The cut affects the text alone: every octet still gets its item and is skipped by its eight
    // bits, so the read position stays right.
    EXPECT_EQ(callCount(sink, "beginArrayItem("), 100u);
    EXPECT_EQ(callCount(sink, "skipBits(8)"), 100u);
}

TEST(WcdmaRlcMessage, ShortAndExtendedLengthInOctets) {
    Plugin plugin;
    ErrorInfo errors;
    // Mode, direction, bearer and indicator length, one octet each. The cases below copy this head
    // and append their own length.
    RecordBuilder head = RecordBuilder().u8(1).u8(2).u8(3).u8(7);
    // The length counts octets here and is stored high octet first, so DD and EE stay outside the
    // list.
    EXPECT_EQ(plugin.decode(RecordBuilder(head).u32(3).hex("AA BB CC DD EE").log(kEmptyHeader, 0x9594), errors),
              "WCDMA RLC Message Short\n"
              "  Mode: (1) Unacknowledged mode\n"
              "  Direction: (2) Reserved\n"
              "  Radio Bearer ID: 3\n"
              "  Length Indicator Length: 7\n"
              "  RLC Message Length: 3\n"
              "  RlcMsgContent\n"
              "    [0]\n      data: 170\n"
              "    [1]\n      data: 187\n"
              "    [2]\n      data: 204\n");
    EXPECT_FALSE(errors.isErrorOrWarning());

    struct Case {
        // Declared length in octets, written to the record as 32 bits.
        std::uint32_t length;
        // Octets that really follow the head.
        unsigned octetsPresent;
        // Items expected in the list: the smallest of declared length, octets present and
        // capacity.
        std::size_t items;
    } cases[] = {
        {1000, 4, 4},           // longer than the record: up to its end
        {5000, 2100, 2048},     // capacity
        {0x20000000u, 4, 4},    // times 8 is 2^32: no wrap to 0
        {0x40000000u, 4, 4},    // times 8 is 2^33
        {0xFFFFFFFFu, 4, 4},    // the largest length
    };
    for (const Case& c : cases) {
        RecordBuilder record = RecordBuilder(head).u32(c.length);
        for (unsigned i = 0; i < c.octetsPresent; ++i) record.u8(i);
        RecordingSink sink;
        ErrorInfo caseErrors;
        plugin.record(record.log(kEmptyHeader, 0x9595), sink, caseErrors);
        // The title is the second recorded call, not the first.
        EXPECT_EQ(sink.calls[1], "beginMessage(WCDMA RLC Message Extended)");
        // Two fields of the head are recorded with the same prefix as the data octets, so they are
        // taken off. The length is streamed to show which case failed.
        EXPECT_EQ(callCount(sink, "addUInt(8,") - 2, c.items) << c.length;
        EXPECT_FALSE(caseErrors.isErrorOrWarning()) << c.length;
    }
}

// A length whose octets times 8 passes 32 bits still bounds nothing short
// of the record: 0x20000001 octets would be 8 bits if the product wrapped.
TEST(WcdmaRlcMessage, LengthBeyond32BitsInBitsKeepsEveryOctet) {
    Plugin plugin;
    ErrorInfo errors;
    // The product is 2^32 + 8, so a wrapped limit would leave just the first of the three octets
    // in the list.
    EXPECT_EQ(plugin.decode(RecordBuilder().hex("01 01 05 07 20 00 00 01 AA BB CC").log(4156, 0x9594), errors),
              "WCDMA RLC Message Short\n"
              "  Mode: (1) Unacknowledged mode\n"
              "  Direction: (1) Downlink\n"
              "  Radio Bearer ID: 5\n"
              "  Length Indicator Length: 7\n"
              "  RLC Message Length: 536870913\n"
              "  RlcMsgContent\n"
              "    [0]\n      data: 170\n"
              "    [1]\n      data: 187\n"
              "    [2]\n      data: 204\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(WcdmaRlcControl, ThroughputListInsideTheLengthInBits) {
    Plugin plugin;
    RecordBuilder head = RecordBuilder().u8(0).u8(0).u8(1).u8(0);
    // The time stamp and one entry take 32 + 48 = 80 bits. The six FF octets form a second entry
    // of full size, which would be printed if the length were ignored.
    RecordBuilder list = RecordBuilder().u32(99).u8(3).u8(1).u32(500).hex("FF FF FF FF FF FF");
    ErrorInfo errors;
    // 80 bits end exactly after the first entry.
    RecordBuilder srb = RecordBuilder(head).le32(80);
    srb.octets(list.payload());
    EXPECT_EQ(plugin.decode(srb.log(kEmptyHeader, 0x959D), errors),
              "Wcdma Rlc Srb Control Message\n"
              "  Mode: (0) Acknowledged mode\n"
              "  Direction: (0) Uplink\n"
              "  Radio Bearer ID: 1\n"
              "  LI Type: 0\n"
              "  RlcMessageLength: 80\n"
              "  RLC_Message\n"
              "    Timestamp: 99\n"
              "    BearerThroughput_Array\n"
              "      [0]\n"
              "        bearerThroughputInfo\n"
              "          Radio bearer ID: 3\n"
              "          Direction: (1) Downlink\n"
              "          RLC Throughput: 500\n");
    EXPECT_FALSE(errors.isErrorOrWarning());

    // The same data with a limit of 32 bits: the time stamp fits, no entry does, and the array
    // heading remains.
    RecordBuilder urb = RecordBuilder(head).le32(32);
    urb.octets(list.payload());
    EXPECT_EQ(plugin.decode(urb.log(kEmptyHeader, 0x959E), errors),
              "Wcdma Rlc Urb Control Message\n"
              "  Mode: (0) Acknowledged mode\n"
              "  Direction: (0) Uplink\n"
              "  Radio Bearer ID: 1\n"
              "  LI Type: 0\n"
              "  RLC_MessageLength: 32\n"
              "  RLC_Message\n"
              "    Timestamp: 99\n"
              "    BearerThroughput_Array\n");
}

TEST(WcdmaRlcThroughput, TimeStampWhenTheTraceDataLengthIsNoMultipleOfSix) {
    // Two measurements of six octets each: bearer, direction and a 32-bit number.
    RecordBuilder measurements = RecordBuilder().u8(1).u8(0).u32(100).u8(2).u8(2).u32(200);
    const std::string items =
        "  Radio bearer measurements\n"
        "    [0]\n"
        "      Radio bearer id: 1\n"
        "      Direction: (0) Uplink\n"
        "      Number of bits: 100\n"
        "    [1]\n"
        "      Radio bearer id: 2\n"
        "      Direction: (2) Undefined value\n"
        "      Number of bits: 200\n";
    ErrorInfo errors;
    // Twelve is two whole measurements, so no time stamp is expected. Sixteen leaves a remainder
    // of 4, the size of a 32-bit stamp in front of the same two measurements.
    TestKit::TestHeader twelveOctets({{3, 12}}), sixteenOctets({{3, 16}});  // the trace data length
    // The first record starts directly with a bearer id; reading a stamp here would shift every
    // later field by four octets.
    EXPECT_EQ(TestKit::text<MsgNokiaWcdmaRlcThroughput>(measurements, &twelveOctets, errors),
              "WCDMA RLC Throughput\n" + items);
    RecordBuilder stamped = RecordBuilder().u32(77);
    stamped.octets(measurements.payload());
    // The item text must be identical in both cases, which shows that the stamp moves the start
    // and nothing else.
    EXPECT_EQ(TestKit::text<MsgNokiaWcdmaRlcThroughput>(stamped, &sixteenOctets, errors),
              "WCDMA RLC Throughput\n  TimeStamp: 77\n" + items);
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(WcdmaRlcThroughput, V3AndUrbThroughputAndLinkError) {
    Plugin plugin;
    ErrorInfo errors;
    // One ErrorInfo runs through all three decodes and is checked once at the end.
    EXPECT_EQ(plugin.decode(RecordBuilder().u32(5).u8(1).u8(0).u32(9).log(kEmptyHeader, 0x959A), errors),
              "WCDMA RLC Throughput V3\n"
              "  RLC_Message\n"
              "    Timestamp: 5\n"
              "    BearerThroughput_Array\n"
              "      [0]\n"
              "        bearerThroughputInfo\n"
              "          Radio bearer ID: 1\n"
              "          Direction: (0) Uplink\n"
              "          RLC Throughput: 9\n");
    EXPECT_EQ(plugin.decode(RecordBuilder().u8(9).log(kEmptyHeader, 0x9592), errors),
              "WCDMA RLC Link Error\n  Radio Bearer ID: 9\n");
    // The 24 one-bits after the bearer id are filler that must not appear in the text. They bring
    // each entry to 96 bits.
    EXPECT_EQ(plugin.decode(RecordBuilder().u8(12).u8(30).u8(59).u8(1).u8(4).u24(0xFFFFFF).u32(10).u32(20).log(
                  kEmptyHeader, 0x95A0), errors),
              "Wcdma RLC URB Throughput\n"
              "  Time Hour: 12\n"
              "  Time Minute: 30\n"
              "  Time Second: 59\n"
              "  Radio Bearer Count: 1\n"
              "  Radio Bearer Throughput Array\n"
              "    [0]\n"
              "      RadioBearerId: 4\n"
              "      Transferred Bits UL: 10\n"
              "      Transferred Bits DL: 20\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(WcdmaRlcThroughput, UrbBearerCountAboveTheCapacity) {
    RecordBuilder record = RecordBuilder().u8(0).u8(0).u8(0).u8(30);
    // All 30 declared bearers are present, so the end after [26] is due to the capacity of 27.
    for (int i = 0; i < 30; ++i) record.u8(i).zeros(24).u32(0).u32(0);
    Plugin plugin;
    ErrorInfo errors;
    std::string text = plugin.decode(record.log(kEmptyHeader, 0x95A0), errors);
    // The printed count stays at the declared 30, and the warning reports that same value.
    EXPECT_NE(text.find("Radio Bearer Count: 30\n"), std::string::npos);
    EXPECT_NE(text.find("    [26]\n"), std::string::npos);
    EXPECT_EQ(text.find("    [27]\n"), std::string::npos);
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field RadioBearerCount, value = 30, range = [0, 27], bitpos [24, 32]"});
}

}  // namespace
