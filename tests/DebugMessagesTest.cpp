// Special and debug messages: driven directly with a test header that
// answers the trace data length, and through the plug-in with the empty header.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestKit.h"
#include "messages/DebugMessages.h"

using namespace Morvik::Zibrel::Runtime;
using namespace Morvik::Zibrel::GeneratedCode;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::TestHeader;
using TestKit::kEmptyHeader;

namespace {

// A header word (16 bits unless given), shown as one field, answering the
// values it is given.
TestHeader headerWord(std::initializer_list<std::pair<const long, unsigned>> values = {}, unsigned bits = 16) {
    // The pairs map the id of a header value to the answer the header gives for it. An id that is
    // not listed has no answer, which is how the tests below model a header without a trace data
    // length.
    return TestHeader(values, bits, "Header word");
}

// Id 3 is the one under which the messages ask the header for the trace data length, counted in
// octets.
TestHeader traceDataLength(unsigned octets) { return headerWord({{3, octets}}); }

std::size_t itemCount(const std::vector<std::string>& calls) {
    std::size_t items = 0;
    // Searching backwards from position 0 can match only at the very start of the call, so the
    // comparison is a prefix test. Its bool result adds 0 or 1.
    for (const std::string& call : calls) items += call.rfind("beginArrayItem(", 0) == 0;
    return items;
}

// Fills a record with the letters A to Z over and over, 0x41 being A. The count covers the whole
// record, so callers add the two octets that the header word will take, as in 2 + 300.
RecordBuilder octets(unsigned n) {
    RecordBuilder b;
    for (unsigned i = 0; i < n; ++i) b.u8(0x41 + i % 26);
    return b;
}

// The three octets after the header word are neither shown nor reported as left over.
TEST(HiddenNasMessage, WritesTheTitleAndTheHeaderWhateverFollows) {
    TestHeader header = headerWord();
    ErrorInfo errors;
    EXPECT_EQ(TestKit::calls<MsgNokiaHiddenNasMessage>(RecordBuilder().u16(7).hex("01 02 03"), &header, errors),
              (std::vector<std::string>{"beginMessage(Nokia Hidden NAS Message)", "addUInt(16,7,Header word)",
                                        "endMessage()"}));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

// The value 5 is the last one in range and 6 the first one outside it, so both sides of the limit
// are covered, along with the largest octet. A value out of range is not cut or hidden: its number
// is shown with a fallback name.
TEST(GanWlanQualMessage, QualityAboveFiveIsShownAsReadWithARangeWarning) {
    const struct {
        unsigned quality;
        const char* shown;
        bool warned;
    } cases[] = {
        {0, "(0) Unusable", false},
        {3, "(3) Good", false},
        {5, "(5) Not Applicable", false},
        {6, "(6) Undefined value", true},
        {255, "(255) Undefined value", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        TestHeader header = headerWord();
        ErrorInfo errors;
        EXPECT_EQ(TestKit::text<MsgNokiaGanWlanQualMessage>(RecordBuilder().u16(1).u8(c.quality), &header, errors),
                  std::string("GAN WLAN Quality Message\n  Header word: 1\n  quality: ") + c.shown + "\n");
        if (c.warned) {
            // The bit positions count from the start of the record: the header word takes bits 0
            // to 15, so the quality octet begins at 16 and the range ends at 24.
            EXPECT_EQ(TestKit::warnings(errors),
                      std::vector<std::string>{"Range fault in field quality, value = " + std::to_string(c.quality) +
                                               ", range = [0, 5], bitpos [16, 24]"});
        } else {
            EXPECT_FALSE(errors.isErrorOrWarning());
        }
        // An out-of-range value must count as a warning and not as an error, whatever the row.
        EXPECT_TRUE(TestKit::errors(errors).empty());
    }
}

// The boolean result is stricter than a check for errors: a warning alone turns it to false,
// although the record was long enough and every field was read. The quality 4 gives the
// counterpart that succeeds.
TEST(GanWlanQualMessage, RangeWarningMakesDecodeFail) {
    TestHeader header = headerWord();
    ErrorInfo errors;
    EXPECT_FALSE(TestKit::decodes<MsgNokiaGanWlanQualMessage>(RecordBuilder().u16(0).u8(6), &header, errors));
    ErrorInfo clean;
    EXPECT_TRUE(TestKit::decodes<MsgNokiaGanWlanQualMessage>(RecordBuilder().u16(0).u8(4), &header, clean));
}

// Ten octets follow the header word but only the four that the header announces are shown. In the
// text, 00 and FF are replaced by an underscore, while the hex column keeps the real value.
TEST(UnknownGmmMessage, ShowsAsManyOctetsAsTheTraceDataLengthSays) {
    TestHeader header = traceDataLength(4);
    ErrorInfo errors;
    RecordBuilder record = RecordBuilder().u16(0x1234).hex("48 69 00 FF 20 7F 80 01 02 03");
    EXPECT_EQ(TestKit::text<MsgNokiaUnknownGmmMessage>(record, &header, errors),
              "Unknown GMM Message\n"
              "  Header word: 4660\n"
              "  Data string\n"
              "    Data string (hex): Hi__\n"
              "      [0]: 48 (H)\n"
              "      [1]: 69 (i)\n"
              "      [2]: 00 (_)\n"
              "      [3]: FF (_)\n");
    EXPECT_FALSE(errors.isErrorOrWarning());

    // This part pins the edges of the characters shown as they are: 20 (a space) and 7F are kept,
    // 80 is replaced. The expected array value therefore starts with a space right after the
    // comma.
    TestHeader next = traceDataLength(3);
    ErrorInfo nextErrors;
    std::vector<std::string> got =
        TestKit::calls<MsgNokiaUnknownGmmMessage>(RecordBuilder().u16(0).hex("20 7F 80"), &next, nextErrors);
    // The octet values are carried by the item titles, so each item accounts for its bits with a
    // skipBits(8). Both uses of \x7F are followed by a character that is not a hex digit; one that
    // is would be taken into the escape and change the string.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "beginMessage(Unknown GMM Message)", "addUInt(16,0,Header word)", "beginGroup(Data string,)",
                       "beginArray(Data string (hex), \x7F_)", "beginArrayItem(0,20 ( ))", "skipBits(8)",
                       "endArrayItem(0)", "beginArrayItem(1,7F (\x7F))", "skipBits(8)", "endArrayItem(1)",
                       "beginArrayItem(2,80 (_))", "skipBits(8)", "endArrayItem(2)", "endArray()", "endGroup()",
                       "endMessage()"}));
}

// No answer from the header counts as length zero. The group and the array are still written, the
// three octets stay unread, and this is not reported.
TEST(UnknownGmmMessage, WithoutTraceDataLengthTheGroupHoldsAnEmptyArray) {
    TestHeader header = headerWord();  // answers no id
    ErrorInfo errors;
    EXPECT_EQ(TestKit::text<MsgNokiaUnknownGmmMessage>(RecordBuilder().u16(0).hex("01 02 03"), &header, errors),
              "Unknown GMM Message\n  Header word: 0\n  Data string\n    Data string (hex)\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

// Six octets are announced and three are there. The fourth read fails but still counts as an item,
// shown as an underscore, and then the loop stops: 3 + 1 = 4 items instead of 6, with a single
// error.
TEST(UnknownGmmMessage, ShortRecordCountsTheFailedOctetAndStops) {
    TestHeader header = traceDataLength(6);
    RecordBuilder record = RecordBuilder().u16(0).hex("41 42 43");
    ErrorInfo errors;
    std::vector<std::string> got = TestKit::calls<MsgNokiaUnknownGmmMessage>(record, &header, errors);
    EXPECT_EQ(itemCount(got), 4u);
    // Index 3 is the array because title, header word and group come before it; the tests below
    // rely on the same order.
    EXPECT_EQ(got[3], "beginArray(Data string (hex),ABC_)");
    EXPECT_EQ(TestKit::errors(errors).size(), 1u);
    ErrorInfo decodeErrors;
    EXPECT_FALSE(TestKit::decodes<MsgNokiaUnknownGmmMessage>(record, &header, decodeErrors));
}

// Here the 16-bit header word already fails on a record of 8 bits. Unlike a failure inside the
// string, this leaves no item at all, not even one for the failed octet, although the header
// announces four. The group and its array are still written.
TEST(UnknownGmmMessage, AnErrorBeforeTheStringLeavesItEmpty) {
    TestHeader header = traceDataLength(4);
    ErrorInfo errors;
    std::vector<std::string> got = TestKit::calls<MsgNokiaUnknownGmmMessage>(RecordBuilder().u8(1), &header, errors);
    EXPECT_EQ(itemCount(got), 0u);
    EXPECT_EQ(got[3], "beginArray(Data string (hex),)");
    EXPECT_TRUE(errors.isError());
}

// Both records really hold the 300 octets announced, so the only thing that can limit the items to
// 256 is the capacity. The cut is silent, and a reader of the output gets no hint that 44 octets
// were dropped.
TEST(RawOctetMessages, CountsAboveTheCapacityAreCutTo256WithoutReport) {
    TestHeader gmmHeader = traceDataLength(300);
    ErrorInfo gmmErrors;
    EXPECT_EQ(itemCount(TestKit::calls<MsgNokiaUnknownGmmMessage>(octets(2 + 300), &gmmHeader, gmmErrors)), 256u);
    EXPECT_FALSE(gmmErrors.isErrorOrWarning());

    TestHeader traceHeader = traceDataLength(300);
    ErrorInfo traceErrors;
    EXPECT_EQ(itemCount(TestKit::calls<MsgNokiaUnknownTraceMessage>(octets(2 + 300), &traceHeader, traceErrors)), 256u);
    EXPECT_FALSE(traceErrors.isErrorOrWarning());
}

// This message takes its count from the bits left in the record, rounded down to whole octets.
// With a 12-bit header and 4 octets, 32 - 12 = 20 bits remain, which gives 2 items and leaves 4
// bits over without a report. The sizes 255, 256 and 300 test the limit from both sides.
TEST(UnknownFtdMessage, ShowsTheWholeOctetsLeftAtMost256) {
    const struct {
        unsigned headerBits;
        unsigned recordOctets;
        std::size_t items;
    } cases[] = {
        {16, 2 + 300, 256}, {16, 2 + 256, 256}, {16, 2 + 255, 255},
        {12, 4, 2},  // 20 bits after the header
        {9, 2, 0},   // 7 bits
        {16, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordOctets);
        // The header would answer a length of 1, so a message that used it would show one item in
        // every row where octets are left, and the counts would not match.
        TestHeader header = headerWord({{3, 1}}, c.headerBits);  // the trace data length is not asked
        ErrorInfo errors;
        std::vector<std::string> got =
            TestKit::calls<MsgNokiaUnknownFtdMessage>(octets(c.recordOctets), &header, errors);
        EXPECT_EQ(itemCount(got), c.items);
        EXPECT_EQ(got[0], "beginMessage(Unknown FTD Message)");
        EXPECT_EQ(got[2], "beginGroup(Data string,)");
        EXPECT_FALSE(errors.isErrorOrWarning());
    }
}

// The trace id group is always expected, and empty. Without a length the octet 01 is left unread
// and the contents hold an empty array.
TEST(UnknownTraceMessage, EmptyTraceIdGroupComesBeforeTheContents) {
    TestHeader header = headerWord();
    ErrorInfo errors;
    EXPECT_EQ(TestKit::calls<MsgNokiaUnknownTraceMessage>(RecordBuilder().u16(0).hex("01"), &header, errors),
              (std::vector<std::string>{"beginMessage(Unknown Nokia Trace Message)", "addUInt(16,0,Header word)",
                                        "beginGroup(Trace id,)", "endGroup()", "beginGroup(Contents,)",
                                        "beginArray(Data string (hex),)", "endArray()", "endGroup()",
                                        "endMessage()"}));

    // With a length of 2 the third octet, 6B, is not shown, so the text reads No.
    TestHeader withLength = traceDataLength(2);
    ErrorInfo lengthErrors;
    EXPECT_EQ(TestKit::text<MsgNokiaUnknownTraceMessage>(RecordBuilder().u16(0).hex("4E 6F 6B"), &withLength,
                                                         lengthErrors),
              "Unknown Nokia Trace Message\n"
              "  Header word: 0\n"
              "  Trace id\n"
              "  Contents\n"
              "    Data string (hex): No\n"
              "      [0]: 4E (N)\n"
              "      [1]: 6F (o)\n");
    EXPECT_FALSE(lengthErrors.isErrorOrWarning());
}

// A legacy GSM downlink header block: BSIC status and the six bits after it,
// channel number; the other fields carry set bits that are never shown.
RecordBuilder gsmDlBlock(unsigned bsicStatus, unsigned bsicBits, unsigned channelNumber) {
    // The fields add up to 176 bits, or 22 octets. The 2-bit status and the 6 bits after it fill
    // one octet together, so the fields that follow stay on octet boundaries.
    return RecordBuilder()
        .u16(0x0102)      // product header prefix
        .u32(0xDEADBEEF)  // trace code
        .u16(0x0010)      // trace data length
        .u32(0xFFFFFFFF)  // spare
        .u8(0x11)
        .bits(2, bsicStatus)
        .bits(6, bsicBits)
        .u8(0x0F)  // flags
        .u24(0x123456)
        .u16(channelNumber)
        .u16(0xFFFF);
}

// The six bits after the status are shown as the BSIC only when the status is 0. With any other
// status tested they are left out of the shown bits, which explains the drop from 124 to 118.
TEST(CorruptDownlinkMessage, BodyIsASecondDownlinkHeaderInItsGroup) {
    const struct {
        unsigned bsicStatus;
        const char* bsicLine;
        unsigned bitsShown;
    } cases[] = {
        {0, "    BSIC: 45\n", 124},
        {1, "    BSIC invalid\n", 118},
        {3, "    BSIC invalid\n", 118},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bsicStatus);
        RecordBuilder body = gsmDlBlock(c.bsicStatus, 45, 124);
        // Guards the helper itself: if a field of the block changed its width, the expectations
        // below would fail for a reason that has nothing to do with the message.
        ASSERT_EQ(body.bitCount(), 176u);
        Plugin plugin;
        ErrorInfo errors;
        EXPECT_EQ(plugin.decode(body.log(kEmptyHeader, 0x83FB), errors),
                  std::string("Corrupt DL Message\n  Nokia Header\n") + c.bsicLine + "    Channel number: 124\n");
        EXPECT_FALSE(errors.isErrorOrWarning());
        RecordingSink sink;
        EXPECT_TRUE(plugin.record(body.log(kEmptyHeader, 0x83FB), sink, errors));
        EXPECT_EQ(TestKit::callFor(sink.calls, "Nokia Header"), "beginGroup(Nokia Header,)");
        EXPECT_EQ(sink.bitsShown(), c.bitsShown);
    }
}

// The block is moved 16 bits into the record by the header word 0xABCD (43981). If the second
// header were read from bit 0 instead, its BSIC and channel number would come from the wrong bits.
TEST(CorruptDownlinkMessage, SecondHeaderStartsWhereTheRecordHeaderStops) {
    TestHeader header = headerWord();
    RecordBuilder record = RecordBuilder().u16(0xABCD);
    // The block is appended through its payload octets, which loses nothing because it consists of
    // whole octets.
    for (std::uint8_t octet : gsmDlBlock(0, 7, 1023).payload()) record.u8(octet);
    ErrorInfo errors;
    EXPECT_EQ(TestKit::text<MsgNokiaCorruptDownlinkMessage>(record, &header, errors),
              "Corrupt DL Message\n  Header word: 43981\n  Nokia Header\n    BSIC: 7\n    Channel number: 1023\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

// The 80 bits end inside the 32 spare bits, which run from bit 64 to 95, so neither the status nor
// the channel number is ever read. Both stay 0, and as status 0 means a valid BSIC, the output
// looks like a real cell with BSIC 0. Only the error tells the difference.
TEST(CorruptDownlinkMessage, ShortRecordShowsTheHeaderFieldsAsRead) {
    Plugin plugin;
    ErrorInfo errors;
    EXPECT_EQ(plugin.decode(RecordBuilder().zeros(80).log(kEmptyHeader, 0x83FB), errors),
              "Corrupt DL Message\n  Nokia Header\n    BSIC: 0\n    Channel number: 0\n");
    EXPECT_TRUE(errors.isError());
}

// The length comes from a real header kind here instead of the test header, so this covers the
// path from the header's own field to the octet count.
TEST(UnknownGmmMessage, LegacyMeasurementHeaderGivesTheTraceDataLength) {
    // kind 4167: prefix, trace code and trace data length, nothing of it shown
    Plugin plugin;
    ErrorInfo errors;
    // The header takes 16 + 32 + 16 = 64 bits, so the string starts at the ninth octet. Its length
    // field says 2, which keeps the two trailing 21 octets out of the text.
    EXPECT_EQ(plugin.decode(RecordBuilder().u16(0).u32(0).u16(2).hex("4F 4B 21 21").log(4167, 0x83FC), errors),
              "Unknown GMM Message\n  Data string\n    Data string (hex): OK\n      [0]: 4F (O)\n      [1]: 4B (K)\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
}

// Runs each message by its id through the plug-in, which the tests that name the message class
// directly do not cover. Since the empty header takes no bits, the body starts with the first
// octet given.
TEST(DebugMessages, ReachableThroughThePluginWithTheEmptyHeader) {
    const struct {
        unsigned id;
        const char* body;
        const char* text;
    } cases[] = {
        {0x4202, "01 02", "Nokia Hidden NAS Message\n"},
        {0x5F00, "02", "GAN WLAN Quality Message\n  quality: (2) Adequate\n"},
        // the empty header answers no trace data length
        {0x83FC, "41", "Unknown GMM Message\n  Data string\n    Data string (hex)\n"},
        {0x83FD, "41 5A", "Unknown FTD Message\n  Data string\n    Data string (hex): AZ\n      [0]: 41 (A)\n"
                          "      [1]: 5A (Z)\n"},
        {0x83FE, "41", "Unknown Nokia Trace Message\n  Trace id\n  Contents\n    Data string (hex)\n"},
    };
    for (const auto& c : cases) {
        Plugin plugin;
        ErrorInfo errors;
        // The unknown FTD message shows its two octets here while the other two unknown messages
        // show none, because it alone counts the octets left and needs no length from the header.
        EXPECT_EQ(plugin.decode(RecordBuilder().hex(c.body).log(kEmptyHeader, c.id), errors), c.text) << c.id;
        EXPECT_FALSE(errors.isErrorOrWarning());
    }
    Plugin plugin;
    ErrorInfo errors;
    // The text is returned in full even though the value is out of range; the caller learns of the
    // fault from the warning.
    EXPECT_EQ(plugin.decode(RecordBuilder().u8(9).log(kEmptyHeader, 0x5F00), errors),
              "GAN WLAN Quality Message\n  quality: (9) Undefined value\n");
    // Without a header word the quality octet sits at the start of the record, so the range is [0,
    // 8] where the test with a 16-bit header has [16, 24].
    EXPECT_EQ(TestKit::warnings(errors),
              std::vector<std::string>{"Range fault in field quality, value = 9, range = [0, 5], bitpos [0, 8]"});
}

}  // namespace
