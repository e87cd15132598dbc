// WCDMA RRC and radio-link messages, and the additional-information tag of
// the two RRC carriers.
#include <gtest/gtest.h>

#include "WcdmaTestSupport.h"
#include "messages/WcdmaRrc.h"
#include "plugin/AdditionalInfo.h"

using namespace Morvik::Zibrel::GeneratedCode;
using namespace Morvik::Zibrel::Runtime;
using TestKit::Plugin;
using TestKit::RecordBuilder;
using TestKit::TestHeader;
using TestKit::textOf;
using TestKit::kEmptyHeader;
using WcdmaTest::channelTypeHeader;

namespace {

// Builds records octet by octet and compares the exact text, sink calls or tag that decoding them
// gives. Some tests go through the plug-in, where the channel type comes from the record's own
// header or is absent. Others hand a TestHeader straight to a message or to nokiaAdditionalInfo,
// so that they can change its answer and count its decodes. The tables of cases share one plug-in
// but take a new ErrorInfo for each case, so that an entry from one case cannot colour the next.
const Log kOneOctet = RecordBuilder().u8(42).log(kEmptyHeader, 0x4201);

// A record of header kind 4472 (V3 WCDMA RRC header, which gives the channel
// type) with the body octets given.
Log v3RrcRecord(unsigned id, unsigned channelType, const char* body = "2A") {
    // The first six octets print as EntityID 1, GroupID 2, TraceID 3 and no timestamp; the channel
    // type and a length of 1 follow. The length stays 1 when body is empty, which gives a record
    // that ends before its container. The default body 2A is the 42 of the expected texts.
    return RecordBuilder().hex("01 02 03 00 00 00").u16(channelType).u16(1).hex(body).log(4472, id);
}

const char* const kV3RrcHeaderText =
    "  EntityID: 1\n"
    "  GroupID: 2\n"
    "  TraceID: 3\n"
    "  TimestampPresent: 0\n";

// The same number means different things under the two ids: 47 selects racInfo for 0x959C and
// nothing for 0x4201, while 39 selects the handover command for 0x4201 and nothing for 0x959C.
// Mixing up the two mappings fails here.
TEST(WcdmaRrcCarriers, ContainerChosenByChannelTypeWithoutCrossingOver) {
    struct Case {
        unsigned id;
        unsigned channelType;
        const char* body;
    } cases[] = {
        {0x4201, 39, "  handoverToUtranCommand\n    Handover to UTRAN command: 42\n"},
        {0x4201, 40, "  racInfo\n    UE radio access capability: 42\n"},
        {0x4201, 41, "  hoInfo\n    Inter-RAT handover info: 42\n"},
        {0x4201, 47, ""},
        {0x959C, 46, "  handoverToUtranCommand\n    Handover to UTRAN command: 42\n"},
        {0x959C, 47, "  racInfo\n    UE radio access capability: 42\n"},
        {0x959C, 48, "  hoInfo\n    Inter-RAT handover info: 42\n"},
        {0x959C, 39, ""},
    };
    Plugin plugin;
    for (const Case& c : cases) {
        ErrorInfo errors;
        const std::string title = c.id == 0x4201 ? "WCDMA RRC Report\n" : "WCDMA RRC Peer Message\n";
        EXPECT_EQ(plugin.decode(v3RrcRecord(c.id, c.channelType), errors),
                  title + kV3RrcHeaderText + "  ChannelType: " + std::to_string(c.channelType) +
                      "\n  RRC_MSG_Length: 1\n" + c.body)
            << c.channelType;
        // A channel type that selects no container is no fault: the header fields are still
        // printed and the collector stays without entries.
        EXPECT_FALSE(errors.isErrorOrWarning()) << c.channelType;
    }
}

TEST(WcdmaRrcCarriers, SecondDecodeShowsOnlyItsOwnContainerAndKeepsTheFirst) {
    TestHeader header = channelTypeHeader(39);
    MsgNokiaWcdmaRrcReport message(&header);
    ErrorInfo errors;
    textOf(message, kOneOctet, errors);
    // 7 is the key under which channelTypeHeader stores the channel type. The message was given
    // this header's address, so its next decode sees 41 instead of 39.
    header.answer(7, 41);
    EXPECT_EQ(textOf(message, kOneOctet, errors), "WCDMA RRC Report\n  hoInfo\n    Inter-RAT handover info: 42\n");
    // Allocated means that some decode so far made the container, present that the latest one
    // chose it. After 39 and then 41, the handover container is allocated but not present, and the
    // capability container was not made.
    EXPECT_TRUE(message.body().handoverCommandAllocated());
    EXPECT_TRUE(message.body().interRatInfoAllocated());
    EXPECT_FALSE(message.body().capabilityInfoAllocated());
    EXPECT_FALSE(message.body().handoverCommandPresent());
    EXPECT_EQ(header.decodes, 2);
    // Re-choosing a kind replaces its container (the sanitizer build sees leaks).
    header.answer(7, 39);
    textOf(message, kOneOctet, errors);
    EXPECT_TRUE(message.body().handoverCommandPresent());
}

// Values without a name, such as state 7 and timer 1301, print as Reserved beside their number and
// raise no warning. The four FF octets of 0x9591 add nothing to its title.
TEST(WcdmaRrcMessages, StateAndTimerThroughThePlugin) {
    Plugin plugin;
    struct Case {
        unsigned id;
        RecordBuilder body;
        const char* text;
    } cases[] = {
        {0x958A, RecordBuilder().u8(3), "WCDMA RRC State\n  RRC State: (3) cell-dch\n"},
        {0x958A, RecordBuilder().u8(7), "WCDMA RRC State\n  RRC State: (7) Reserved\n"},
        {0x9590, RecordBuilder().u16(1313).u8(2), "WCDMA L3 Timer Expiry\n  Timer ID: (1313) Timer T313\n  Instance: 2\n"},
        {0x9590, RecordBuilder().u16(1301).u8(0), "WCDMA L3 Timer Expiry\n  Timer ID: (1301) Reserved\n  Instance: 0\n"},
        {0x9591, RecordBuilder().u32(0xFFFFFFFF), "WCDMA Radio Link Failure V3\n"},
        {0x4201, RecordBuilder().u8(1), "WCDMA RRC Report\n"},  // no channel type: no container
    };
    for (const Case& c : cases) {
        ErrorInfo errors;
        EXPECT_EQ(plugin.decode(c.body.log(kEmptyHeader, c.id), errors), c.text) << std::hex << c.id;
        EXPECT_FALSE(errors.isErrorOrWarning()) << std::hex << c.id;
    }
}

// The record has no body octets, so a clean collector shows that the group is reported without
// needing input. The expected calls also fix their order, with the group closed before the
// message.
TEST(WcdmaRrcMessages, RadioLinkFailureIsAnEmptyGroupReadingNothing) {
    Plugin plugin;
    TestKit::RecordingSink sink;
    ErrorInfo errors;
    EXPECT_TRUE(plugin.record(RecordBuilder().log(kEmptyHeader, 0x4203), sink, errors));
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"prepare()", "beginMessage(WCDMA Radio Link Failure)",
                                                   "beginGroup(Timer T313 has expired,)", "endGroup()",
                                                   "endMessage()"}));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(WcdmaAdditionalInfo, TagNamesTheContainerOfACleanDecode) {
    struct Case {
        unsigned id;
        unsigned channelType;
        const char* body;
        const char* tag;
    } cases[] = {
        {0x4201, 39, "2A", "HO G2U"},
        {0x4201, 40, "2A", "RA Cap"},
        {0x4201, 41, "2A", "IHO Info"},
        {0x4201, 46, "2A", "Unknown Block"},
        {0x959C, 46, "2A", "HO G2U"},
        {0x959C, 47, "2A", "RA Cap"},
        {0x959C, 48, "2A", "IHO Info"},
        {0x959C, 39, "2A", "Unknown Block"},
        {0x9500, 39, "2A", ""},
        {0x4201, 39, "", "Error in Message"},  // the container runs out of bits
    };
    Plugin plugin;
    for (const Case& c : cases) {
        ErrorInfo errors;
        // std::hex stays in force on the stream, so std::dec is needed for the channel type to
        // appear as it stands in the table.
        EXPECT_EQ(plugin.additionalInfo(v3RrcRecord(c.id, c.channelType, c.body), errors), c.tag)
            << std::hex << c.id << std::dec << " " << c.channelType;
    }
}

TEST(WcdmaAdditionalInfo, EarlierFaultsInTheCollector) {
    TestHeader header = channelTypeHeader(40);
    LogDecoderState state;
    Log log = RecordBuilder().u8(42).log(kEmptyHeader, 0x4201);
    ErrorInfo warned;
    warned.addWarning("earlier");
    // With a clean collector, channel type 40 would give "RA Cap". The earlier warning empties the
    // tag, yet the header is still decoded once.
    EXPECT_EQ(nokiaAdditionalInfo(log, &header, state, warned), "");
    EXPECT_EQ(header.decodes, 1);
    ErrorInfo failed;
    failed.addError("earlier");
    // An earlier error decides the tag even for 0x9500, whose tag is otherwise empty.
    EXPECT_EQ(nokiaAdditionalInfo(RecordBuilder().log(kEmptyHeader, 0x9500), &header, state, failed), "Error in Message");
    EXPECT_EQ(header.decodes, 1);  // other ids decode nothing
}

TEST(WcdmaAdditionalInfo, ThroughTheEntryPointWithTheLayer3Fallback) {
    Plugin plugin;
    struct Case {
        unsigned id;
        bool earlierError;
        bool earlierWarning;
        const char* tag;
    } cases[] = {
        {0x4201, false, false, "Unknown Block"},  // an empty header has no channel type
        {0x959C, false, false, "Unknown Block"},
        {0x9500, false, false, ""},
        {0x0003, false, false, "L3"},  // the layer-3 library's own answer
        {0x9500, true, false, "Error in Message"},
        {0x4201, true, false, "Error in Message"},
        {0x4201, false, true, ""},
    };
    // The earlier entry goes in before the call, as the tag depends on what the collector already
    // holds: for 0x4201 an error turns "Unknown Block" into "Error in Message", and a warning
    // turns it into an empty tag.
    for (const Case& c : cases) {
        ErrorInfo errors;
        if (c.earlierError) errors.addError("earlier");
        if (c.earlierWarning) errors.addWarning("earlier");
        EXPECT_EQ(plugin.additionalInfo(RecordBuilder().u8(1).log(kEmptyHeader, c.id), errors), c.tag) << std::hex << c.id;
    }
}

}  // namespace
