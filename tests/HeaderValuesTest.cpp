// Header values: which header class answers which HeaderIeId, and how.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestKit.h"
#include "headers/HeaderValues.h"
#include "headers/LegacyHeaders.h"
#include "headers/V3Headers.h"
#include "plugin/TextImpl.h"

using namespace Morvik::Zibrel::GeneratedCode;
using Morvik::Decoder::Text::createMessageHeader;
using Morvik::Zibrel::Runtime::DecodeData;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using Morvik::Zibrel::Runtime::MessageDecodeText;
using TestKit::RecordBuilder;

namespace {

// Preset before each query. None of the expected answers equals it, so a header that refuses an id
// but still writes to the output is caught.
constexpr unsigned kUntouched = 0xDEAD;

// Octets 01 02 03 ...: legacy hardware model 1 (02 >> 1), trace code
// 0x03040506, trace data length 0x0708; V3 reserved word 0x0506.
RecordBuilder counting() {
    // The octet at 1-based position n holds n, so an expected value tells where it was read: 1800
    // is 0x0708, positions 7 and 8, and 2314 is 0x090A, positions 9 and 10.
    RecordBuilder r;
    for (unsigned i = 1; i <= 64; ++i) r.u8(i);
    return r;
}

// Keeps the return flag apart from the value, because 0 is a legitimate answer for several ids.
struct Answer {
    bool answered;
    unsigned value;
};

// Decodes first, since the answers come from what decode() left in the header. The header belongs
// to the caller and keeps its state, so asking the same object twice also tests what a second
// decode clears. Errors from the decode are dropped here; a test that cares about them has to look
// for itself.
Answer ask(MessageHeaderDecodeText& header, const Log& log, long id) {
    ErrorInfo errors;
    DecodeData d(log, errors);
    header.decode(d);
    unsigned value = kUntouched;
    bool answered = header.getIeUInt(id, value);
    return Answer{answered, value};
}

Answer ask(unsigned kind, const RecordBuilder& record, long id) {
    std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(kind);
    // With no header for the kind the value is 0, not kUntouched. A row built with no() expects
    // kUntouched, so a kind the factory does not know fails instead of passing as a plain refusal.
    if (!header) return Answer{false, 0};
    return ask(*header, record.log(kind, 1), id);
}

// One expectation: the header kind, the id asked for, and the result. For refused ids the value
// must be kUntouched, which no() fills in.
struct ValueCase {
    unsigned kind;
    long id;
    bool answered;
    unsigned value;  // when answered
};

// Positions 3 to 6 of the counting record, high octet first.
constexpr unsigned kTraceCode = 0x03040506;
constexpr ValueCase no(unsigned kind, long id) { return ValueCase{kind, id, false, kUntouched}; }

// Every class that answers values: ids it answers and one it does not; the
// classes that keep the runtime's answers: one id they might be expected to answer.
const ValueCase kCountingCases[] = {
    // legacy WCDMA: 3, 7, 6, 4
    {4159, HeaderIeId::traceDataLength, true, 1800}, {4159, HeaderIeId::channelType, true, 2314},
    {4159, HeaderIeId::traceCode, true, kTraceCode}, {4159, HeaderIeId::hwModel, true, 1},
    no(4159, HeaderIeId::frameNumber),
    {4157, HeaderIeId::channelType, true, 2314}, no(4157, HeaderIeId::l3Length),
    {4158, HeaderIeId::channelType, true, 2314}, no(4158, HeaderIeId::v3Reserved16),
    {4160, HeaderIeId::channelType, true, 2314}, no(4160, HeaderIeId::arfcn),
    {4161, HeaderIeId::channelType, true, 2314}, no(4161, HeaderIeId::timestamp),
    {4162, HeaderIeId::channelType, true, 2314}, no(4162, HeaderIeId::accessBurstBits),
    {4163, HeaderIeId::channelType, true, 2314}, no(4163, HeaderIeId::l2MoreBit),
    {4164, HeaderIeId::channelType, true, 2314}, no(4164, HeaderIeId::noCarrierInfo),
    {4165, HeaderIeId::channelType, true, 2314}, no(4165, HeaderIeId::l2HeaderFlag),
    {4171, HeaderIeId::channelType, true, 2314}, no(4171, 0),
    {4475, HeaderIeId::channelType, true, 2314}, no(4475, 8),
    // legacy GSM downlink: 3, 6, 4
    {4306, HeaderIeId::traceDataLength, true, 1800}, no(4306, HeaderIeId::l3Length), no(4306, HeaderIeId::arfcn),
    {4302, HeaderIeId::traceCode, true, kTraceCode}, no(4302, HeaderIeId::channelType),
    {4307, HeaderIeId::hwModel, true, 1}, no(4307, HeaderIeId::frameNumber),
    {4294, HeaderIeId::traceDataLength, true, 1800}, no(4294, HeaderIeId::channelType),
    {4299, HeaderIeId::hwModel, true, 1}, no(4299, HeaderIeId::arfcn),
    no(4297, HeaderIeId::traceDataLength), no(4297, HeaderIeId::hwModel),
    // BCCH and CCCH: pseudo length 000101 of octet 0x17, channel number 0x1314
    {4280, HeaderIeId::l3Length, true, 5}, {4280, HeaderIeId::arfcn, true, 4884},
    {4280, HeaderIeId::traceDataLength, true, 1800}, no(4280, HeaderIeId::channelType),
    {4281, HeaderIeId::l3Length, true, 5}, {4281, HeaderIeId::arfcn, true, 4884},
    {4281, HeaderIeId::traceCode, true, kTraceCode}, no(4281, HeaderIeId::l2HeaderFlag),
    // SDCCH/FACCH: length indicator octets 0x19 (downlink) and 0x13 (uplink)
    {4284, HeaderIeId::l3Length, true, 6}, {4284, HeaderIeId::l2MoreBit, true, 0},
    {4284, HeaderIeId::l2HeaderFlag, true, 23}, {4284, HeaderIeId::traceDataLength, true, 1800},
    no(4284, HeaderIeId::arfcn),
    {4285, HeaderIeId::l3Length, true, 4}, {4285, HeaderIeId::l2MoreBit, true, 1},
    {4285, HeaderIeId::l2HeaderFlag, true, 17}, {4285, HeaderIeId::traceCode, true, kTraceCode},
    no(4285, HeaderIeId::frameNumber),
    // legacy GSM uplink: 3, 6, 4
    {4309, HeaderIeId::traceDataLength, true, 1800}, no(4309, HeaderIeId::channelType),
    {4300, HeaderIeId::hwModel, true, 1}, no(4300, HeaderIeId::l3Length),
    {4308, HeaderIeId::traceDataLength, true, 1800}, no(4308, HeaderIeId::arfcn),
    {4296, HeaderIeId::traceCode, true, kTraceCode}, no(4296, HeaderIeId::frameNumber),
    // RACH and PRACH: frame numbers read ahead (0x0E0F10, 0x101112), block type 15
    {4303, HeaderIeId::frameNumber, true, 0x0E0F10}, {4303, HeaderIeId::traceDataLength, true, 1800},
    no(4303, HeaderIeId::accessBurstBits),
    {4301, HeaderIeId::frameNumber, true, 0x101112}, {4301, HeaderIeId::traceDataLength, true, 1800},
    no(4301, HeaderIeId::accessBurstBits), no(4301, HeaderIeId::channelType),
    no(4283, HeaderIeId::frameNumber), {4283, HeaderIeId::traceDataLength, true, 1800},
    // core network, measurement trace, FTD
    {4166, HeaderIeId::traceDataLength, true, 1800}, {4166, HeaderIeId::hwModel, true, 1},
    no(4166, HeaderIeId::channelType),
    {4155, HeaderIeId::traceCode, true, kTraceCode}, no(4155, HeaderIeId::l3Length),
    {4167, HeaderIeId::traceDataLength, true, 1800}, {4167, HeaderIeId::traceCode, true, kTraceCode},
    {4167, HeaderIeId::hwModel, true, 1}, no(4167, HeaderIeId::channelType),
    {4170, HeaderIeId::hwModel, true, 1}, no(4170, HeaderIeId::traceDataLength), no(4170, HeaderIeId::traceCode),
    // V3: reserved word 0x0506
    {4472, HeaderIeId::channelType, true, 1800}, {4472, HeaderIeId::l3Length, true, 2314},
    {4472, HeaderIeId::v3Reserved16, true, 0x0506}, no(4472, HeaderIeId::traceDataLength),
    no(4441, HeaderIeId::arfcn), {4441, HeaderIeId::noCarrierInfo, true, 1},
    {4441, HeaderIeId::v3Reserved16, true, 0x0506}, no(4441, HeaderIeId::traceDataLength),
    no(4454, HeaderIeId::timestamp), {4454, HeaderIeId::v3Reserved16, true, 0x0506},
    no(4454, HeaderIeId::frameNumber),
    // starting time 0x0708: T3 = 56 is out of range, frame number 0, answered
    {4443, HeaderIeId::frameNumber, true, 0}, {4443, HeaderIeId::v3Reserved16, true, 0x0506},
    no(4443, HeaderIeId::accessBurstBits),
    {4444, HeaderIeId::frameNumber, true, 0}, no(4444, HeaderIeId::v3Reserved16),
    {4445, HeaderIeId::frameNumber, true, 0}, no(4445, HeaderIeId::accessBurstBits),
    no(4445, HeaderIeId::v3Reserved16),
    {4449, HeaderIeId::v3Reserved16, true, 0x0506}, {4449, HeaderIeId::l3Length, true, 3},
    {4449, HeaderIeId::l2MoreBit, true, 0}, {4449, HeaderIeId::l2HeaderFlag, true, 11},
    no(4449, HeaderIeId::frameNumber),
    // classes that keep the runtime's answers
    no(4156, HeaderIeId::traceDataLength), no(4316, HeaderIeId::traceDataLength),
    no(4313, HeaderIeId::hwModel), no(4315, HeaderIeId::traceCode), no(4464, HeaderIeId::channelType),
    no(4470, HeaderIeId::channelType), no(4470, HeaderIeId::v3Reserved16), no(4459, HeaderIeId::v3Reserved16),
    no(4463, HeaderIeId::v3Reserved16), no(4446, HeaderIeId::v3Reserved16), no(4471, HeaderIeId::v3Reserved16),
    no(4453, HeaderIeId::v3Reserved16), no(4442, HeaderIeId::v3Reserved16),
};

// Some rows need the bits. Octet 0x19 is 000110 0 1: length 6, more bit 0. Octet 0x13 is 000100 1
// 1: length 4, more bit 1. The starting time 0x0708 splits into 5, 6 and 5 bits as 0, 56 and 8,
// and 56 is above the limit of 51, so the frame number is 0 but still counts as answered.
TEST(HeaderValues, EachClassAnswersItsIdsAndLeavesOthersUntouched) {
    for (const ValueCase& c : kCountingCases) {
        // All rows fail on the same source lines, so the kind and id are needed to find the one at
        // fault.
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", id " << c.id);
        Answer a = ask(c.kind, counting(), c.id);
        EXPECT_EQ(a.answered, c.answered);
        // Compared for refused ids as well, which is what proves that the output was left alone.
        EXPECT_EQ(a.value, c.value);
    }
}

TEST(HeaderValues, LayerOneTraceUplinkHeaderAnswersTheUplinkValues) {
    // Built directly instead of through createMessageHeader, so the kind 0 given to the log below
    // plays no part in choosing the class.
    MsgHeaderNokiaLayer1TraceUplinkHeader header;
    Log log = counting().log(0, 1);
    EXPECT_EQ(ask(header, log, HeaderIeId::traceDataLength).value, 1800u);
    EXPECT_FALSE(ask(header, log, HeaderIeId::channelType).answered);
}

TEST(HeaderValues, PrachBlockTypesGiveTheAccessBurstSize) {
    struct Case {
        unsigned kind, blockType;
        bool answered;
        unsigned bits;
    };
    // Only 226 and 225 give a size, 11 and 8 bits. For 224 and 0 the id is refused; no default
    // size is made up.
    const Case cases[] = {{4301, 226, true, 11}, {4301, 225, true, 8}, {4301, 224, false, kUntouched},
                          {4283, 226, true, 11}, {4301, 0, false, kUntouched}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockType);
        RecordBuilder r;
        // 96 zero bits are 12 octets and the u16 adds two, which puts the block type at position
        // 15 and the 24-bit frame number at 16 to 18, where the counting record gave 15 and
        // 0x101112.
        r.zeros(96).u16(0).u8(c.blockType).u24(4242);
        Answer a = ask(c.kind, r, HeaderIeId::accessBurstBits);
        EXPECT_EQ(a.answered, c.answered);
        EXPECT_EQ(a.value, c.bits);
        // Kind 4283 refuses the frame number, as the table above shows, so only 4301 is asked. It
        // must answer even when the block type gives no burst size.
        if (c.kind == 4301) {
            EXPECT_EQ(ask(c.kind, r, HeaderIeId::frameNumber).value, 4242u);
        }
    }
}

// A V3 header with no timestamp, then a starting time and one more octet.
RecordBuilder v3StartingTime(unsigned t1Prime, unsigned t3, unsigned t2, unsigned octet) {
    RecordBuilder r;
    // 48 zero bits are the six octets before the starting time, and the zero timestamp flag among
    // them keeps the header at that length. The three parts take 5 + 6 + 5 = 16 bits, so arguments
    // must stay within 31, 63 and 31.
    r.zeros(48).bits(5, t1Prime).bits(6, t3).bits(5, t2).u8(octet);
    return r;
}

TEST(HeaderValues, V3MacPrachBlockTypesAndStartingTimeFrameNumbers) {
    // The octet after the starting time is coded differently from the legacy block type: here 0
    // means 8 bits and 1 means 11, while 226, good for 11 in the legacy headers, is refused like
    // 2.
    EXPECT_EQ(ask(4445, v3StartingTime(1, 10, 4, 0), HeaderIeId::accessBurstBits).value, 8u);
    EXPECT_EQ(ask(4445, v3StartingTime(1, 10, 4, 1), HeaderIeId::accessBurstBits).value, 11u);
    EXPECT_FALSE(ask(4445, v3StartingTime(1, 10, 4, 2), HeaderIeId::accessBurstBits).answered);
    EXPECT_FALSE(ask(4445, v3StartingTime(1, 10, 4, 226), HeaderIeId::accessBurstBits).answered);
    for (unsigned kind : {4443u, 4444u, 4445u}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ask(kind, v3StartingTime(1, 10, 4, 0), HeaderIeId::frameNumber).value, 1642u);
        // T3 = 52 is out of range, yet the id is answered, with 0. Both checks are needed, as a
        // caller sees success and cannot tell this from a real frame number 0.
        Answer outOfRange = ask(kind, v3StartingTime(1, 52, 4, 0), HeaderIeId::frameNumber);
        EXPECT_TRUE(outOfRange.answered);
        EXPECT_EQ(outOfRange.value, 0u);
    }
}

TEST(HeaderValues, FrameNumberFromStartingTime) {
    // The result is T1' * 1326 + 51 * ((T3 - T2) mod 26) + T3, where 1326 is 51 * 26. For 1, 10, 4
    // that is 1326 + 51 * 6 + 10 = 1642. T3 may be at most 51 and T2 at most 26; beyond either
    // limit the result is 0.
    EXPECT_EQ(frameNumberFromStartingTime(1, 10, 4), 1642u);
    EXPECT_EQ(frameNumberFromStartingTime(1, 52, 4), 0u);
    EXPECT_EQ(frameNumberFromStartingTime(0, 51, 26), 25u * 51 + 51);  // both bounds pass
    EXPECT_EQ(frameNumberFromStartingTime(0, 51, 27), 0u);
    EXPECT_EQ(frameNumberFromStartingTime(31, 0, 0), 31u * 1326);
    // T2 is larger than T3, so the difference is -7 and 26 has to be added before taking the
    // remainder: 19 * 51 + 3 = 972.
    EXPECT_EQ(frameNumberFromStartingTime(0, 3, 10), 19u * 51 + 3);  // (3 + 26 - 10) mod 26
}

TEST(HeaderValues, V3GsmRrCarrierOnlyWithTheExtension) {
    RecordBuilder with;
    // The carrier number 124 stands at positions 7 and 8, right after the first six octets. The
    // counting record has no carrier and gives the opposite picture: arfcn refused and
    // noCarrierInfo 1.
    with.u8(2).u8(10).u8(1).u8(0).u16(0).u16(124).u8(0x17).u16(0x0306);
    EXPECT_EQ(ask(4441, with, HeaderIeId::arfcn).value, 124u);
    Answer noCarrier = ask(4441, with, HeaderIeId::noCarrierInfo);
    // noCarrierInfo is answered in both situations, so the flag is checked apart from its value: a
    // 0 here means that a carrier is present, not that the question was refused.
    EXPECT_TRUE(noCarrier.answered);
    EXPECT_EQ(noCarrier.value, 0u);
}

TEST(HeaderValues, V3WcdmaModeTimestampOnlyWhenCarried) {
    RecordBuilder with;
    // The fourth octet is 1, so a 32-bit timestamp follows it and pushes the reserved word back by
    // four octets. Reading 9 there shows that the shift is honoured; without a timestamp the word
    // is at positions 5 and 6.
    with.u8(1).u8(2).u8(3).u8(1).u32(0xCAFE).u16(9);
    EXPECT_EQ(ask(4454, with, HeaderIeId::timestamp).value, 0xCAFEu);
    EXPECT_EQ(ask(4454, with, HeaderIeId::v3Reserved16).value, 9u);
    RecordBuilder flagTwo;
    // Same octets with a flag of 2. Only 1 announces a timestamp, so a test for nonzero would
    // wrongly answer 0xCAFE.
    flagTwo.u8(1).u8(2).u8(3).u8(2).u32(0xCAFE).u16(9);
    EXPECT_FALSE(ask(4454, flagTwo, HeaderIeId::timestamp).answered);
    // The same header decoded again without the timestamp no longer answers it.
    std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(4454);
    // The order matters: the first decode must store a timestamp so that the second can show it is
    // forgotten. With the two swapped, a header that kept old values would still pass.
    EXPECT_TRUE(ask(*header, with.log(4454, 1), HeaderIeId::timestamp).answered);
    EXPECT_FALSE(ask(*header, flagTwo.log(4454, 1), HeaderIeId::timestamp).answered);
}

TEST(HeaderValues, SignedValuesAreNeverAnswered) {
    // Mixes classes that answer unsigned ids with classes that keep the runtime's answers. The
    // signed query must fail for both and leave the preset 5 in place.
    for (unsigned kind : {4159u, 4472u, 4156u, 4316u}) {
        std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(kind);
        int value = 5;
        EXPECT_FALSE(header->getIeInt(HeaderIeId::traceDataLength, value)) << kind;
        EXPECT_EQ(value, 5) << kind;
    }
}

TEST(HeaderValues, MessagesGetTheHeadersAnswerOrTheirDefault) {
    // One log serves all three headers, although it is labelled 4297: the class is picked by
    // createMessageHeader(kind), and decode() is handed the data directly.
    Log log = counting().log(4297, 1);
    for (unsigned kind : {4159u, 4297u, 4316u}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<MessageHeaderDecodeText> header = createMessageHeader(kind);
        ErrorInfo errors;
        DecodeData d(log, errors);
        header->decode(d);
        // The message gets a plain pointer while the unique_ptr keeps ownership, so the header has
        // to outlive it; the order of declaration sees to that. It must also be decoded by now, or
        // there would be no value to pass on.
        MessageDecodeText message(header.get());
        // The second argument is the default. Only 4159 answers this id, with 1800; the other two
        // refuse and the default 0 comes back.
        EXPECT_EQ(message.getIeUIntValue(HeaderIeId::traceDataLength, 0), kind == 4159 ? 1800u : 0u);
    }
    // A message without a header is allowed and falls back to the default in the same way.
    MessageDecodeText headerless(nullptr);
    EXPECT_EQ(headerless.getIeUIntValue(HeaderIeId::traceDataLength, 0), 0u);
}

}  // namespace
