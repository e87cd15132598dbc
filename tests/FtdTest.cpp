// Field-test-display reports: value types, the element loop, the unhandled
// items, the choice of GSM parameter set and the report tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestKit.h"
#include "ftd/FtdReports.h"
#include "plugin/Dispatch.h"

using namespace Morvik::Zibrel::Runtime;
using namespace Morvik::Zibrel::GeneratedCode;
using TestKit::Plugin;
using TestKit::decodeWithPlugin;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::TestHeader;
using TestKit::kEmptyHeader;
using Calls = std::vector<std::string>;

namespace {

// Runs the dispatch on a record with the given header object into any sink.
void dispatch(unsigned messageId, const RecordBuilder& body, MessageHeaderDecodeText* header, TextSink& sink,
              ErrorInfo& errors) {
    // The record holds the body alone, with no header octets in front of it although kind 4170
    // carries a legacy header in realText. The header comes in as an object, so a test can hand
    // over one that reads nothing and the body then starts at bit 0.
    Log log = body.log(4170, messageId);
    DecodeTextData t(&sink, &errors);
    LogDecoderState state;
    // ASSERT_TRUE can stand only in a function that returns void, which is why the text and the
    // errors go out through the sink and errors arguments. A failure leaves this function alone:
    // the caller goes on with whatever the sink holds by then.
    ASSERT_TRUE(decodeNokiaMessageText(log, header, t, state));
}

std::string textWith(unsigned messageId, const RecordBuilder& body, MessageHeaderDecodeText* header,
                     ErrorInfo& errors) {
    // The sink lives here and its text is read after dispatch returns. Should the assertion in
    // dispatch fail, a partial or empty text is still returned, so the caller's comparison is
    // likely to fail as well.
    TextHierFormatData sink(Direction::Downlink);
    dispatch(messageId, body, header, sink, errors);
    return sink.getText();
}

// The legacy FTD header (kinds 4170, 4292, 4293), 56 bits: the product
// header prefix (type octet, 7-bit hardware model, one unnamed bit), unnamed
// fields of 8, 16 and 8 bits and a spare octet. Its text is three skips.
RecordBuilder legacyFtdHeader(unsigned hwModel, unsigned unnamedBit = 0) {
    RecordBuilder header;
    // The model has 7 bits, so 127 is the largest that fits, and with the unnamed bit it fills the
    // second octet. The octets are then 7E, model and bit, A1 for the 8-bit field, B2 C3 for the
    // 16-bit one, D4 for the next 8 bits and E5 as the spare: 7 octets, 56 bits.
    header.u8(0x7E).bits(7, hwModel).bits(1, unnamedBit).hex("A1  B2 C3  D4  E5");
    return header;
}

// The V3 supplementary FTD header (kind 4463), 88 bits or 120 with the
// timestamp: EntityID 2, GroupID 16, TraceID 5, TimestampPresent (and the
// timestamp 123456), reserved word 0x1234, Source 7, Message length 12,
// Message ID 99 and a spare octet. It gives no hardware model.
RecordBuilder v3SuppFtdHeader(bool timestamp = false) {
    RecordBuilder header;
    header.hex("02 10 05");
    // The flag octet decides whether four more octets follow. 00 01 E2 40 is 0x1E240 = 123456, the
    // number v3SuppFtdText expects. The two forms are 11 and 15 octets long, which gives the 88
    // and 120 bits the header tests add to their bit positions.
    header.hex(timestamp ? "01  00 01 E2 40" : "00");
    header.hex("12 34  07  00 0C  63  99");
    return header;
}

std::string v3SuppFtdText(bool timestamp = false) {
    // This must be kept in step with the octets of v3SuppFtdHeader. The reserved word 0x1234 and
    // the spare octet have no line here, and Source, Message length and Message ID stand one level
    // further out than the fields of the group. The first piece is a std::string so that the +
    // joins strings and not pointers.
    return std::string("  Nokia Header\n    EntityID: 2\n    GroupID: 16\n    TraceID: 5\n") +
           (timestamp ? "    TimestampPresent: 1\n    Timestamp: 123456\n" : "    TimestampPresent: 0\n") +
           "  Source: 7\n  Message length: 12\n  Message ID: 99\n";
}

// The header is taken by value and the body's octets are appended to that copy, so a caller may
// put the same header before several bodies, as the loop in TheBodyStartsAfterTheHeader does.
RecordBuilder withBody(RecordBuilder header, const RecordBuilder& body) { return header.octets(body.payload()); }

// The real entry point with a real header of the given kind before the body.
std::string realText(unsigned kind, unsigned messageId, const RecordBuilder& header, const RecordBuilder& body,
                     ErrorInfo& errors) {
    // Each call makes a plugin of its own, so nothing a plugin may hold passes from one record to
    // the next. Unlike textWith, the header octets are part of the record here and the record's
    // kind has to agree with them.
    Plugin plugin;
    return plugin.decode(withBody(header, body).log(kind, messageId), errors);
}

Calls realCalls(unsigned kind, unsigned messageId, const RecordBuilder& header, const RecordBuilder& body) {
    Plugin plugin;
    RecordingSink sink;
    // The errors are gathered and dropped: a test that cares about warnings or faults has to go
    // through realText, which hands them back.
    ErrorInfo errors;
    plugin.record(withBody(header, body).log(kind, messageId), sink, errors);
    return sink.calls;
}

// The GSM report through the real entry point, the hardware model in the
// legacy FTD header of kind 4170.
std::string gsmText(unsigned hwModel, const RecordBuilder& body, ErrorInfo& errors) {
    return realText(4170, 0x8341, legacyFtdHeader(hwModel), body, errors);
}

// For cases where the text alone matters. Faults and warnings go unnoticed here, so a test that
// expects or excludes them must call the form with an ErrorInfo.
std::string gsmText(unsigned hwModel, const RecordBuilder& body) {
    ErrorInfo errors;
    return gsmText(hwModel, body, errors);
}

// The sink calls through the real entry point with the empty header.
Calls plugCalls(unsigned messageId, const RecordBuilder& body) {
    Plugin plugin;
    RecordingSink sink;
    ErrorInfo errors;
    plugin.record(body.log(kEmptyHeader, messageId), sink, errors);
    return sink.calls;
}

// One value decoded on its own from bit 0: the sink calls of its text.
template <class Value>
Calls valueCalls(const std::string& hex, ErrorInfo& errors, unsigned* posAfter = nullptr) {
    // The hex starts at the Length octet, since a value's decode begins after the 16-bit id has
    // been matched. Length still counts those two id octets: "04 FF" is an element of 4 octets
    // with 2 of them here, and an element of Length n ends at bit (n - 2) * 8.
    Log log = RecordBuilder().hex(hex).log(kEmptyHeader, 0);
    DecodeData d(log, errors);
    Value value;
    value.decode(d);
    // The position is taken between decoding and showing, so it tells where decode left off, in
    // bits from the Length octet.
    if (posAfter) *posAfter = d.getPos();
    RecordingSink sink;
    // The text step reports into the same ErrorInfo as the decode step, so a caller sees the
    // faults of both together.
    DecodeTextData t(&sink, &errors);
    value.decodeText(t);
    return sink.calls;
}

// The short form for well-formed values: a warning alone is enough to fail it. Tests that expect a
// warning or a fault use the form with an ErrorInfo.
template <class Value>
Calls valueCalls(const std::string& hex) {
    ErrorInfo errors;
    Calls calls = valueCalls<Value>(hex, errors);
    EXPECT_FALSE(errors.isErrorOrWarning()) << hex;
    return calls;
}

std::string countLine(const RecordBuilder& body) {
    // The count is the body's first octet, so the expected line follows the record and not what
    // was decoded from it. The body must hold at least one octet, since at(0) throws on an empty
    // one.
    return "  Number of parameters: " + std::to_string(body.payload().at(0)) + "\n";
}

std::string rangeFault(unsigned length, unsigned required, unsigned start) {
    // The expected range is a single value, so it is written with the same number at both ends,
    // and the bit range spans the 8 bits of the Length octet beginning at start. rangeFault(6, 4,
    // 0) ends in "value = 6, range = [4, 4], bitpos [0, 8]".
    return "Range fault in field Length, value = " + std::to_string(length) + ", range = [" +
           std::to_string(required) + ", " + std::to_string(required) + "], bitpos [" + std::to_string(start) + ", " +
           std::to_string(start + 8) + "]";
}

// ------------------------------------------------------------ value types

TEST(FtdValues, EachTypeShowsItsValueWithItsWidths) {
    // Length 4 is two id octets, the Length octet and one value octet. The skip of 8 bits stands
    // for the Length octet; the id gets no call. The same octet FF then reads as 255 or as -1,
    // depending on the type.
    EXPECT_EQ(valueCalls<IeFtdUInt8>("04 FF"), (Calls{"skipBits(8)", "addUInt(8,255,Value)"}));
    EXPECT_EQ(valueCalls<IeFtdInt8>("04 FF"), (Calls{"skipBits(8)", "addInt(8,-1,Value)"}));
    EXPECT_EQ(valueCalls<IeFtdBsic>("04 2A"),
              (Calls{"beginGroup(bsic,)", "skipBits(8)", "addUInt(8,42,Value)", "endGroup()"}));
    // In the layouts of Length 8 one octet stands between Length and the value. In "08 00 12 34 00
    // 00" the value is 12 34, and neither the octet before it nor the two after it get a call, so
    // the widths shown add up to less than the element.
    EXPECT_EQ(valueCalls<IeFtdUInt16>("08 00 12 34 00 00"), (Calls{"skipBits(8)", "addText(16,Value,4660 (hex 1234))"}));
    EXPECT_EQ(valueCalls<IeFtdUInt16>("08 FF FC 18 FF FF"),
              (Calls{"skipBits(8)", "addText(16,Value,64536 (hex FC18))"}));
    EXPECT_EQ(valueCalls<IeFtdInt16>("08 00 FF 38 00 00"), (Calls{"skipBits(8)", "addInt(16,-200,Value)"}));
    EXPECT_EQ(valueCalls<IeFtdUInt32>("08 00 00 01 00 00"),
              (Calls{"skipBits(8)", "addText(32,Value,65536 (hex 00010000))"}));
    // A 32-bit value fills the four octets that a 16-bit one shares with two trailing octets, so
    // here FF FF FF FE is the whole value, -2.
    EXPECT_EQ(valueCalls<IeFtdInt32>("08 00 FF FF FF FE"), (Calls{"skipBits(8)", "addInt(32,-2,Value)"}));
    EXPECT_EQ(valueCalls<IeFtdSubBlockFailure>("08 00 01 02 02 00"),
              (Calls{"skipBits(8)", "addText(16,Sub block ID,258 (0102h))",
                     "addText(8,Failure reason,(2) FTD data not available)"}));
    // A reason other than the known one still shows its number, so an unexpected value can be told
    // from the text.
    EXPECT_EQ(TestKit::callFor(valueCalls<IeFtdSubBlockFailure>("08 00 01 02 07 00"), "Failure reason"),
              "addText(8,Failure reason,(7) Undefined)");
}

TEST(FtdValues, HexFormsKeepTheirWidthFromZeroToTheLargestValue) {
    // The hex form has four digits for 16 bits and eight for 32, with leading zeros, while the
    // decimal form has none. The range ends are here because a narrower or signed conversion would
    // go wrong there first.
    const std::pair<std::string, std::string> unsigned16[] = {
        {"08 00 00 00 00 00", "0 (hex 0000)"}, {"08 00 00 0A 00 00", "10 (hex 000A)"},
        {"08 00 FF FF 00 00", "65535 (hex FFFF)"}};
    for (const auto& [hex, text] : unsigned16)
        EXPECT_EQ(valueCalls<IeFtdUInt16>(hex), (Calls{"skipBits(8)", "addText(16,Value," + text + ")"})) << hex;
    // 0x80000001 is 2147483649, above the largest signed 32-bit number, so a signed conversion
    // would show it as negative.
    const std::pair<std::string, std::string> unsigned32[] = {
        {"08 00 00 00 00 00", "0 (hex 00000000)"}, {"08 00 FF FF FF FF", "4294967295 (hex FFFFFFFF)"},
        {"08 00 80 00 00 01", "2147483649 (hex 80000001)"}};
    for (const auto& [hex, text] : unsigned32)
        EXPECT_EQ(valueCalls<IeFtdUInt32>(hex), (Calls{"skipBits(8)", "addText(32,Value," + text + ")"})) << hex;
    EXPECT_EQ(TestKit::callFor(valueCalls<IeFtdSubBlockFailure>("08 00 FF FF 02 00"), "Sub block ID"),
              "addText(16,Sub block ID,65535 (FFFFh))");
    EXPECT_EQ(TestKit::callFor(valueCalls<IeFtdSubBlockFailure>("08 00 00 0B 02 00"), "Sub block ID"),
              "addText(16,Sub block ID,11 (000Bh))");
}

TEST(FtdValues, LogValuesShowDecibelsOrInvalid) {
    // The dB figure is 10 * log10(value), or 10 * log10(value / 16) for the sixteenths type: 160
    // gives 22.04 in the first and, as 160 / 16 = 10, gives 10.00 in the second. 16 gives 0.00 dB,
    // while value 0, which has no logarithm, is expected as Invalid.
    struct Case {
        std::string hex;
        bool sixteenths;
        std::string text;
    } cases[] = {
        {"08 55 00 00 AA AA", false, "(0) - Invalid"},
        {"08 00 00 64 00 00", false, "(100) 20.00 dB"},
        {"08 00 00 A0 00 00", false, "(160) 22.04 dB"},
        {"08 00 00 00 00 00", true, "(0) - Invalid"},
        {"08 00 00 A0 00 00", true, "(160) 10.00 dB"},
        {"08 00 00 10 00 00", true, "(16) 0.00 dB"},
    };
    for (const Case& c : cases) {
        // The type is a template argument and cannot be stored in the table, so a flag picks it.
        // The calls are then the same for both: 8 + 8 + 16 + 16 = 48 bits, the whole element after
        // its id, including the octets round the value that the plain 16-bit types leave without a
        // call.
        Calls calls = c.sixteenths ? valueCalls<IeFtdLog10Value16>(c.hex) : valueCalls<IeFtdLog10Value>(c.hex);
        EXPECT_EQ(calls, (Calls{"skipBits(8)", "skipBits(8)", "addText(16,Value," + c.text + ")", "skipBits(16)"}))
            << c.hex;
    }
}

TEST(FtdValues, TextShowsItsOctetsUpToAZeroOctet) {
    // These three skips are the Length octet, the flag in the top bit of the next octet and the
    // 7-bit count below it. They come whether or not a text follows, so a flagged element gives
    // just them.
    const Calls skips{"skipBits(8)", "skipBits(1)", "skipBits(7)"};
    auto withValue = [&](const std::string& text) {
        Calls c = skips;
        c.push_back("beginGroup(Value," + text + ")");
        c.push_back("endGroup()");
        return c;
    };
    // The count includes its own octet: 04 announces three characters and 01 announces none. An
    // empty text still gets its Value group, unlike a flagged element, which has no group.
    EXPECT_EQ(valueCalls<IeFtdText>("07 04 61 62 63"), withValue("abc"));
    EXPECT_EQ(valueCalls<IeFtdText>("04 01"), withValue(""));
    // The zero octet ends what is shown but not what belongs to the element, so the 63 after it
    // does not appear.
    EXPECT_EQ(valueCalls<IeFtdText>("07 04 61 00 63"), withValue("a"));
    // Flag 1: no text, and the element's octets are passed over unread.
    ErrorInfo errors;
    unsigned pos = 0;
    // 84 is the flag bit with count 4. Length 7 puts the end at (7 - 2) * 8 = 40 bits, just before
    // the EE that belongs to whatever comes next.
    EXPECT_EQ(valueCalls<IeFtdText>("07 84 61 62 63 EE", errors, &pos), skips);
    EXPECT_EQ(pos, 40u);
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(FtdValues, TextWithCountZeroReadsAtMostTheDataAndShows255Octets) {
    // Count 0: octets are read until 256 have been read or a read fails.
    std::string hex = "00 00";  // Length 0: the element runs to the end of the data
    // 300 characters are more than the 256 reads allowed, so the reading limit stops the text here
    // and not the end of the data. Of the 256 octets read, 255 are shown.
    for (int i = 0; i < 300; ++i) hex += " 41";
    ErrorInfo errors;
    Calls calls = valueCalls<IeFtdText>(hex, errors);
    EXPECT_EQ(TestKit::callFor(calls, "Value"), "beginGroup(Value," + std::string(255, 'A') + ")");
    EXPECT_FALSE(errors.isError());

    ErrorInfo shortErrors;
    // Length 7 makes room for three text octets but the data hold two. The third read fails, and
    // the two characters already read are kept and shown.
    EXPECT_EQ(TestKit::callFor(valueCalls<IeFtdText>("07 00 41 42", shortErrors), "Value"), "beginGroup(Value,AB)");
    EXPECT_TRUE(shortErrors.isError());  // the read past the end stops it
}

TEST(FtdValues, WrongLengthWarnsAndTheLengthStillMovesThePosition) {
    struct Case {
        const char* name;
        // The pointer type has three parameters, which picks the overload of valueCalls that hands
        // the errors back. A default argument is no part of a pointer's type, so the position has
        // to be passed at each call.
        Calls (*run)(const std::string&, ErrorInfo&, unsigned*);
        std::string hex;
        unsigned length;
        unsigned required;
        std::string shown;
        unsigned posAfter;
        bool readFault;
    } cases[] = {
        // Length 6 on a one-octet value: the first value octet, then on to
        // 6 octets after the element's start (2 id octets consumed earlier).
        {"UInt8 long", &valueCalls<IeFtdUInt8>, "06 07 AA BB CC DD", 6, 4, "addUInt(8,7,Value)", 32, false},
        // Length 5 on a 5-octet layout: the value read meets the limit.
        {"UInt16 short", &valueCalls<IeFtdUInt16>, "05 00 12 34 00 00", 5, 8, "addText(16,Value,0 (hex 0000))", 24,
         true},
        // Length 2: the element takes the rest of the data.
        {"UInt8 Length 2", &valueCalls<IeFtdUInt8>, "02 09 AA BB", 2, 4, "addUInt(8,9,Value)", 32, false},
        {"SubBlockFailure Length 4", &valueCalls<IeFtdSubBlockFailure>, "04 00 00 10 02 00", 4, 8,
         "addText(16,Sub block ID,0 (0000h))", 16, true},
    };
    for (const Case& c : cases) {
        ErrorInfo errors;
        unsigned pos = 0;
        Calls calls = c.run(c.hex, errors, &pos);
        // The element starts at bit 0, so the warning names bits 0 to 8. The list must hold this
        // one warning and nothing more.
        EXPECT_EQ(TestKit::warnings(errors), (std::vector<std::string>{rangeFault(c.length, c.required, 0)})) << c.name;
        // Just the one telling call is looked for, and it must come exactly once. A value whose
        // read failed shows as 0 and not as a part of the octets: Length 5 leaves 8 of the 16 bits
        // wanted, and the 12 that is there is not used.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), c.shown), 1) << c.name;
        EXPECT_EQ(pos, c.posAfter) << c.name;
        // A wrong Length by itself is a warning. An error comes in addition when the Length leaves
        // too little room for the value; an element that is too long gives the warning alone.
        EXPECT_EQ(errors.isError(), c.readFault) << c.name;
    }
}

// ------------------------------------------- element loop, 0x8340 example

TEST(FtdNetworkParameters, WorkedExampleGivesItsTextAndWidths) {
    RecordBuilder body;
    // After the count octet come two elements. 1305 with Length 7 holds the flag-and-count octet
    // 04 and "abc"; 0000 with Length 8 is a data failure with sub block 0010 and reason 02.
    body.hex("02  13 05 07 04 61 62 63  00 00 08 00 00 10 02 00");
    ErrorInfo errors;
    EXPECT_EQ(decodeWithPlugin(body, 0x8340, errors),
              "FTD GSM Network Parameters\n"
              "  Number of parameters: 2\n"
              "  Gsm active\n"
              "    Value: abc\n"
              "  DataFail\n"
              "    Sub block ID: 16 (0010h)\n"
              "    Failure reason: (2) FTD data not available\n");
    EXPECT_FALSE(errors.isErrorOrWarning());
    // The same record as calls, which shows the widths the text cannot. The 16-bit ids have no
    // call, and the characters "abc" appear as the text of a group, which has no width of its own.
    EXPECT_EQ(plugCalls(0x8340, body),
              (Calls{"prepare()", "beginMessage(FTD GSM Network Parameters)", "addUInt(8,2,Number of parameters)",
                     "beginGroup(Gsm active,)", "skipBits(8)", "skipBits(1)", "skipBits(7)", "beginGroup(Value,abc)",
                     "endGroup()", "endGroup()", "beginGroup(DataFail,)", "skipBits(8)",
                     "addText(16,Sub block ID,16 (0010h))", "addText(8,Failure reason,(2) FTD data not available)",
                     "endGroup()", "endMessage()"}));
}

TEST(FtdNetworkParameters, ElementLoopCases) {
    // The expected groups come from elements of five octets such as "13 05 05 02 61": count 02
    // announces one character, as the count includes its own octet.
    const std::string gsmActive = "  Gsm active\n    Value: a\n";
    const std::string btsStatus = "  BTS status\n    Value: b\n";
    const std::string dataFail = "  DataFail\n    Sub block ID: 1 (0001h)\n    Failure reason: (2) FTD data not available\n";
    struct Case {
        const char* name;
        std::string body;
        std::string shown;
    } cases[] = {
        {"count alone", "00", ""},
        {"count is not a bound", "05  13 05 05 02 61  13 04 05 02 62", gsmActive + btsStatus},
        {"table order, not arrival order", "02  13 04 05 02 62  13 05 05 02 61", gsmActive + btsStatus},
        {"a repeated id ends the loop, the rest is dropped",
         "03  13 05 05 02 61  13 05 05 02 78  13 04 05 02 62  11 22 33 44 55 66", gsmActive},
        {"three data failures: two are shown",
         "03  00 00 08 00 00 01 02 00  00 00 08 00 00 01 02 00  00 00 08 00 00 01 02 00", dataFail + dataFail},
        {"an unknown first id fills nothing", "01  12 34 05 02 61  13 05 05 02 61", ""},
        {"fewer than 16 bits end the loop", "01  13 05 05 02 61  13", gsmActive},
    };
    for (const Case& c : cases) {
        ErrorInfo errors;
        RecordBuilder body = RecordBuilder().hex(c.body);
        EXPECT_EQ(decodeWithPlugin(body, 0x8340, errors), "FTD GSM Network Parameters\n" + countLine(body) + c.shown) << c.name;
        // Whatever the loop leaves over in these cases is dropped without a warning. This report
        // has no list of unhandled items, so the text gives no sign of it either.
        EXPECT_FALSE(errors.isErrorOrWarning()) << c.name;
    }
}

TEST(FtdNetworkParameters, ZeroOctetsAfterTheLastElementFillAFreeDataFailSlot) {
    ErrorInfo errors;
    // 80 is a flag with no text, so Gsm active has no Value line. The zeros that follow read as id
    // 0000 and Length 0, which is a data failure to the loop.
    std::string text = decodeWithPlugin(RecordBuilder().hex("01  13 05 04 80  00 00 00"), 0x8340, errors);
    EXPECT_EQ(text,
              "FTD GSM Network Parameters\n  Number of parameters: 1\n  Gsm active\n"
              "  DataFail\n    Sub block ID: 0 (0000h)\n    Failure reason: (0) Undefined\n");
    // The count takes bits 0 to 7, the first element 8 to 39 and the zero id 40 to 55, so the
    // Length octet named in the warning starts at bit 56. Its reads then run past the end of the
    // data, which is the error expected next.
    EXPECT_EQ(TestKit::warnings(errors), (std::vector<std::string>{rangeFault(0, 8, 56)}));
    EXPECT_TRUE(errors.isError());
}

TEST(FtdNetworkParameters, TextsAfterAReadFaultAreEmptyAndStillEndAtTheirLength) {
    // A data failure of Length 4: its sub block ID read meets the element's
    // limit. The texts after it read no octet, yet each element still ends
    // Length octets after its start, so the loop finds the next one.
    ErrorInfo errors;
    // The first element starts at bit 8 and its Length 4 ends it at bit 40, where the id 1305 is
    // found although a read has failed by then. An empty text is shown as Value without a colon.
    EXPECT_EQ(decodeWithPlugin(RecordBuilder().hex("03  00 00 04 00  13 05 07 04 61 62 63  13 04 05 02 62"), 0x8340,
                               errors),
              "FTD GSM Network Parameters\n  Number of parameters: 3\n"
              "  Gsm active\n    Value\n  BTS status\n    Value\n"
              "  DataFail\n    Sub block ID: 0 (0000h)\n    Failure reason: (0) Undefined\n");
    // The count and the id take 24 bits before the Length octet. The two text elements after it
    // add no warning of their own.
    EXPECT_EQ(TestKit::warnings(errors), (std::vector<std::string>{rangeFault(4, 8, 24)}));
    EXPECT_TRUE(errors.isError());
}

TEST(FtdNetworkParameters, AReportObjectDecodedTwiceShowsOnlyTheSecondRecord) {
    // One report object takes both records. The first fills both named slots and the second just
    // BTS status, so a slot that kept its old value would show as an extra Gsm active group in the
    // second text.
    MsgNokiaFtdGsmNetworkParameters1Report report(nullptr);
    ErrorInfo errors;
    auto texts = TestKit::textsInTurn(report,
                                      {RecordBuilder().hex("02  13 05 05 02 61  13 04 05 02 62").log(kEmptyHeader, 0x8340),
                                       RecordBuilder().hex("01  13 04 05 02 7A").log(kEmptyHeader, 0x8340)},
                                      errors);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "FTD GSM Network Parameters\n  Number of parameters: 1\n  BTS status\n    Value: z\n");
}

// A fresh value of a slot's type.
FtdValue valueOfType(FtdType type) {
    // The switch names every type and has no default, so a compiler that checks enumerations can
    // point out a type added later. Text leaves the switch for the last return, which gives the
    // function a value on every path.
    switch (type) {
    case FtdType::UInt8: return FtdValue(std::in_place_type<IeFtdUInt8>);
    case FtdType::Int8: return FtdValue(std::in_place_type<IeFtdInt8>);
    case FtdType::Bsic: return FtdValue(std::in_place_type<IeFtdBsic>);
    case FtdType::UInt16: return FtdValue(std::in_place_type<IeFtdUInt16>);
    case FtdType::Int16: return FtdValue(std::in_place_type<IeFtdInt16>);
    case FtdType::UInt32: return FtdValue(std::in_place_type<IeFtdUInt32>);
    case FtdType::Int32: return FtdValue(std::in_place_type<IeFtdInt32>);
    case FtdType::Log10Value: return FtdValue(std::in_place_type<IeFtdLog10Value>);
    case FtdType::Log10Value16: return FtdValue(std::in_place_type<IeFtdLog10Value16>);
    case FtdType::SubBlockFailure: return FtdValue(std::in_place_type<IeFtdSubBlockFailure>);
    case FtdType::Text: break;
    }
    return FtdValue(std::in_place_type<IeFtdText>);
}

// The element loop as the table reads: at each element every free slot, in
// table order, tries its ids at the element; the first that matches takes
// it. Gives the filled slots' text in table order.
std::string tryingEachSlot(const FtdParameterTable& table, DecodeData& d, ErrorInfo& errors) {
    // This is the plain model that FtdSlots is measured against, written for clearness and not for
    // speed. A null pointer marks a free slot; named and data-failure slots are treated alike,
    // since table.at gives an entry for both.
    std::vector<std::unique_ptr<FtdValue>> values(table.size());
    for (;;) {
        std::size_t i = 0;
        for (; i < table.size(); ++i) {
            const FtdParameterSlot s = table.at(i);
            // The model relies on tryBits moving past the id on a match, since decode starts at
            // the Length octet, and on its staying put otherwise, since the next slot tries the
            // same 16 bits. The second id is tried just for slots that have two.
            if (!values[i] && (d.tryBits(16, s.id) || (s.twoIds && d.tryBits(16, s.secondId)))) break;
        }
        // No free slot took the element, or fewer than 16 bits are left for an id. As each pass
        // fills one free slot, the loop also ends once the table is full.
        if (i == table.size()) break;
        values[i] = std::make_unique<FtdValue>(valueOfType(table.at(i).type));
        std::visit([&d](auto& value) { value.decode(d); }, *values[i]);
    }
    TextHierFormatData sink(Direction::Downlink);
    DecodeTextData t(&sink, &errors);
    // Filling follows the record and showing follows the table, so the groups come out in table
    // order whatever the order of arrival.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (values[i])
            showGroupOf(t, table.at(i).label, [&] { std::visit([&t](const auto& v) { v.decodeText(t); }, *values[i]); });
    return sink.getText();
}

TEST(FtdElementLoop, MatchesTryingEachSlotInTurnWhereverTheRecordEnds) {
    struct Case {
        const char* name;
        const FtdParameterTable& table;
        const char* elements;
    } cases[] = {
        {"network", gsmNetworkParametersTable(),
         "13 05 05 02 61  00 00 08 00 00 01 02 00  13 04 05 02 62  00 00 08 00 00 02 02 00"
         "  00 00 08 00 00 03 02 00  13 05 05 02 61"},
        {"network, odd lengths", gsmNetworkParametersTable(), "13 05 00 61  00 00 02  13 04 09 02 62 00 00 00 00"},
        {"set A: both ids of a slot, data failures, an id of no slot", gsmParametersATable(),
         "33 1E 04 C4  32 14 04 F6  33 22 04 C5  00 00 08 00 00 01 02 00  00 00 08 00 00 02 02 00"
         "  34 00 08 00 00 2A 00 00  32 68 04 02  34 3A 04 00  32 01 04 03"},
        {"WCDMA group 5", wcdmaGroup5Table(), "00 10 08 00 FF 38 00 00  00 78 08 00 00 A0 00 00  00 54 04 00"},
    };
    for (const Case& c : cases) {
        const RecordBuilder record = RecordBuilder().hex(c.elements);
        const unsigned size = static_cast<unsigned>(record.bitCount());
        // Both ends are included: 0 is an empty record and size the whole one. The cuts between
        // them fall inside ids, Length octets and values, where a faster search is most likely to
        // part from the model.
        for (unsigned end = 0; end <= size; ++end) {  // the record cut at every bit
            const Log log = record.log(kEmptyHeader, 0);
            ErrorInfo expectedErrors, errors;
            DecodeData expectedData(log, expectedErrors), data(log, errors);
            // Both readers get the same end over the same record, each with its own ErrorInfo, so
            // the messages of one cannot hide those of the other.
            expectedData.pushIeLimit(end);
            data.pushIeLimit(end);
            const std::string expected = tryingEachSlot(c.table, expectedData, expectedErrors);

            FtdSlots slots(c.table);
            // The slots are cleared before decode and shown after it. The same order is needed
            // wherever an FtdSlots is used again.
            slots.clear();
            slots.decode(data);
            TextHierFormatData sink(Direction::Downlink);
            DecodeTextData t(&sink, &errors);
            slots.decodeText(t);
            EXPECT_EQ(sink.getText(), expected) << c.name << ", cut at bit " << end;
            // Equal texts are not enough: the unhandled step of some reports goes on from where
            // the loop stopped, so the position must match too. The messages compared below hold
            // bit positions, so they also show that the same read failed.
            EXPECT_EQ(data.getPos(), expectedData.getPos()) << c.name << ", cut at bit " << end;
            EXPECT_EQ(TestKit::errors(errors), TestKit::errors(expectedErrors)) << c.name << ", cut at bit " << end;
            EXPECT_EQ(TestKit::warnings(errors), TestKit::warnings(expectedErrors)) << c.name << ", cut at bit " << end;
        }
    }
}

// A table no report has: three slots take 0x0010 (one as its second id), a
// named slot takes 0x0000 before the DataFail slot does.
const FtdParameterSlot kSharedIds[] = {
    slot(0x0010, FtdType::UInt8, "A"),
    slot2(0x0020, 0x0010, FtdType::UInt8, "B"),
    slot(0x0010, FtdType::UInt8, "C"),
    slot(0x0000, FtdType::UInt8, "Z"),
};

TEST(FtdElementLoop, ATableOfMoreNamedSlotsThanItsFilledBitsIsRefused) {
    // One slot more than the limit must throw and exactly the limit must not. The slots all share
    // one id, which is no ground for refusal, as tables may share ids.
    const std::vector<FtdParameterSlot> named(kMaxNamedSlots + 1, slot(0x0010, FtdType::UInt8, "A"));
    EXPECT_THROW(ftdTable(named.data(), named.size(), 0), std::length_error);
    EXPECT_NO_THROW(ftdTable(named.data(), kMaxNamedSlots, 0));
}

TEST(FtdElementLoop, SlotsSharingAnIdFillInTableOrderAndShowSoWhateverTheOrderRead) {
    // Four named slots and one data-failure slot. In the record below, 0020 goes to B, the first
    // 0010 to A, the second to C because B is taken, the first 0000 to Z and the second to
    // DataFail.
    const FtdParameterTable table = ftdTable(kSharedIds, 1);
    const RecordBuilder record = RecordBuilder().hex(
        "00 20 04 02  00 10 04 01  00 10 04 03  00 00 04 07  00 00 08 00 00 2A 02 00  00 10 04 09");
    const Log log = record.log(kEmptyHeader, 0);
    ErrorInfo errors;
    DecodeData d(log, errors);
    FtdSlots slots(table);
    slots.clear();
    slots.decode(d);
    // Four elements of 4 octets and one of 8 make 24 octets, or 192 bits. The position stays
    // before the id that was not taken, so a later step could still read that element from its
    // start.
    EXPECT_EQ(d.getPos(), 192u);  // at the fourth 0x0010: no free slot takes it
    RecordingSink sink;
    DecodeTextData t(&sink, &errors);
    slots.decodeText(t);
    EXPECT_EQ(sink.calls,
              (Calls{"beginGroup(A,)", "skipBits(8)", "addUInt(8,1,Value)", "endGroup()",
                     "beginGroup(B,)", "skipBits(8)", "addUInt(8,2,Value)", "endGroup()",
                     "beginGroup(C,)", "skipBits(8)", "addUInt(8,3,Value)", "endGroup()",
                     "beginGroup(Z,)", "skipBits(8)", "addUInt(8,7,Value)", "endGroup()",
                     "beginGroup(DataFail,)", "skipBits(8)", "addText(16,Sub block ID,42 (002Ah))",
                     "addText(8,Failure reason,(2) FTD data not available)", "endGroup()"}));
    EXPECT_FALSE(errors.isErrorOrWarning());

    const unsigned size = static_cast<unsigned>(record.bitCount());
    for (unsigned end = 0; end <= size; ++end) {  // the record cut at every bit
        ErrorInfo expectedErrors, cutErrors;
        DecodeData expectedData(log, expectedErrors), data(log, cutErrors);
        expectedData.pushIeLimit(end);
        data.pushIeLimit(end);
        const std::string expected = tryingEachSlot(table, expectedData, expectedErrors);
        // One FtdSlots object serves all the cuts here, unlike in the test with the real tables,
        // so clear has to free what the cut before it filled.
        slots.clear();
        slots.decode(data);
        TextHierFormatData text(Direction::Downlink);
        DecodeTextData cutText(&text, &cutErrors);
        slots.decodeText(cutText);
        EXPECT_EQ(text.getText(), expected) << "cut at bit " << end;
        EXPECT_EQ(data.getPos(), expectedData.getPos()) << "cut at bit " << end;
        EXPECT_EQ(TestKit::errors(cutErrors), TestKit::errors(expectedErrors)) << "cut at bit " << end;
    }
}

// ------------------------------------------------------- unhandled items

std::string unhandledItems(const std::vector<std::string>& items) {
    // An empty list of items still gives both heading lines, which is the text of a list that was
    // started and found nothing. Where no list is expected at all, the caller has to leave this
    // text out.
    std::string text = "  Unhandled items\n    Unhandled\n";
    for (std::size_t i = 0; i < items.size(); ++i) text += "      [" + std::to_string(i) + "]: " + items[i] + "\n";
    return text;
}

const std::string kGsmTitle = "FTD GSM Parameters\n";

TEST(FtdUnhandled, ListsTheElementsFromTheOneNoSlotTakes) {
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> items;  // empty: no list at all
    } cases[] = {
        {"one unknown element", "01  12 34 06 01 02 03", {"IE 4660 (1234h) - length 6"}},
        {"exactly 32 bits left", "01  12 34 04 00", {"IE 4660 (1234h) - length 4"}},
        {"24 bits left", "01  12 34 03", {}},
        {"24 bits left after the first item; Length 3 has no octets", "01  12 34 03  56 78 03",
         {"IE 4660 (1234h) - length 3"}},
        {"a known id after an unknown one is listed too", "02  12 34 03  32 68 04 01",
         {"IE 4660 (1234h) - length 3", "IE 12904 (3268h) - length 4"}},
    };
    // Model 8 chooses set A. An item is listed when at least 32 bits are left before it, and this
    // is asked again for each one: after "12 34 03" another 32 bits give a second item and 24 do
    // not, although 24 would hold an id and a Length.
    for (const Case& c : cases) {
        RecordBuilder body = RecordBuilder().hex(c.body);
        std::string expected = kGsmTitle + countLine(body);
        if (!c.items.empty()) expected += unhandledItems(c.items);
        EXPECT_EQ(gsmText(8, body), expected) << c.name;
    }
}

TEST(FtdUnhandled, ItemIdIsASkipOf16BitsAndNothingElseIsAccounted) {
    TestHeader header({{4, 8}});  // reads nothing, answers the hardware model
    RecordingSink sink;
    ErrorInfo errors;
    dispatch(0x8341, RecordBuilder().hex("01  12 34 06 01 02 03"), &header, sink, errors);
    // The element is 6 octets long and 16 of its 48 bits are accounted for. Its Length octet and
    // the three octets after it get no call, though the length is part of the item's text.
    EXPECT_EQ(sink.calls, (Calls{"prepare()", "beginMessage(FTD GSM Parameters)", "addUInt(8,1,Number of parameters)",
                                 "beginGroup(Unhandled items,)", "beginArray(Unhandled,)",
                                 "beginArrayItem(0,IE 4660 (1234h) - length 6)", "skipBits(16)", "endArrayItem(0)",
                                 "endArray()", "endGroup()", "endMessage()"}));
}

TEST(FtdUnhandled, LengthBelowThreeTakesUpTo256Octets) {
    RecordBuilder body;
    body.hex("01  12 34 01");
    for (int i = 0; i < 300; ++i) body.u8(0xAB);
    ErrorInfo errors;
    // 256 octets, then 44 left: an item 0xABAB of Length 171 runs past the end.
    EXPECT_EQ(gsmText(8, body, errors), kGsmTitle + "  Number of parameters: 1\n" +
                                            unhandledItems({"IE 4660 (1234h) - length 1",
                                                            "IE 43947 (ABABh) - length 171"}));
    // The error belongs to the second item: its Length 171 asks for 171 - 3 = 168 octets and 44 -
    // 3 = 41 are left. The item is still listed, with the length it announced.
    EXPECT_TRUE(errors.isError());
}

TEST(FtdUnhandled, OctetsRunningPastTheEndFlagOneErrorAtTheFirstMissingOctet) {
    // The legacy header takes bits 0 to 55, the count 56 to 63.
    struct Case {
        const char* name;
        const char* body;
        std::vector<std::string> items;
        std::string error;
    } cases[] = {
        {"Length 8: two of five octets there", "01  12 34 08 01 02", {"IE 4660 (1234h) - length 8"},
         "Read of 8 bits at bitpos 104 with 0 bits left"},
        {"the second item's octets meet the end", "02  12 34 04 00  56 78 09 01 02 03",
         {"IE 4660 (1234h) - length 4", "IE 22136 (5678h) - length 9"}, "Read of 8 bits at bitpos 144 with 0 bits left"},
    };
    for (const Case& c : cases) {
        ErrorInfo errors;
        RecordBuilder body = RecordBuilder().hex(c.body);
        EXPECT_EQ(gsmText(8, body, errors), kGsmTitle + countLine(body) + unhandledItems(c.items)) << c.name;
        // Length counts the id and itself, so Length 8 wants five octets. They start at bit 88 and
        // two are there, which puts the failing read at 104. In the second case six octets are
        // wanted from bit 120 and three are there, so it fails at 144. One message is expected,
        // not one for each octet that is not there.
        EXPECT_EQ(TestKit::errors(errors), Calls{c.error}) << c.name;
    }
}

TEST(FtdUnhandled, AnEndInsideAnOctetIsMetByTheReadThatCrossesIt) {
    const Log log = RecordBuilder().hex("12 34 06 AA BB CC DD").log(kEmptyHeader, 0);
    ErrorInfo errors;
    DecodeData d(log, errors);
    d.pushIeLimit(44);  // three octets announced, two and a half there
    IeFtdUnhandledList list;
    list.decode(d);
    // The item starts at bit 0 and announces 6 octets, so the position ends at 48, beyond the
    // limit of 44. It does not stay at 40, where the last read began and failed.
    EXPECT_EQ(d.getPos(), 48u);
    EXPECT_EQ(TestKit::errors(errors), Calls{"Read of 8 bits at bitpos 40 with 4 bits left"});
    RecordingSink sink;
    DecodeTextData t(&sink, &errors);
    list.decodeText(t);
    EXPECT_EQ(sink.calls, (Calls{"beginArray(Unhandled,)", "beginArrayItem(0,IE 4660 (1234h) - length 6)",
                                 "skipBits(16)", "endArrayItem(0)", "endArray()"}));
}

TEST(FtdUnhandled, ItemTextsAtTheEdgesOfIdAndLength) {
    struct Case {
        const char* items;
        Calls texts;
    } cases[] = {
        {"00 00 03  00 AB 03  FF FF FF 11",
         {"IE 0 (0000h) - length 3", "IE 171 (00ABh) - length 3", "IE 65535 (FFFFh) - length 255"}},
        {"0F 0F 00 11", {"IE 3855 (0F0Fh) - length 0"}},
    };
    // No title, count or header here: the list decodes by itself from bit 0. Id 0 is an item like
    // the others, and Lengths of 0 and 255 are shown as they stand although neither fits the
    // octets that follow.
    for (const Case& c : cases) {
        const Log log = RecordBuilder().hex(c.items).log(kEmptyHeader, 0);
        ErrorInfo errors;
        DecodeData d(log, errors);
        IeFtdUnhandledList list;
        list.decode(d);
        RecordingSink sink;
        DecodeTextData t(&sink, &errors);
        list.decodeText(t);
        Calls texts;  // "beginArrayItem(0,TEXT)" gives TEXT
        for (const std::string& call : sink.calls) {
            const std::size_t comma = call.find(',');
            // The prefix test leaves out endArrayItem and the skips, so the comma is used just
            // where there is one. From the size, the part up to the comma and the closing bracket
            // are taken off: "beginArrayItem(0,AB)" has 20 characters and its comma at index 16,
            // which leaves 20 - 16 - 2 = 2.
            if (call.rfind("beginArrayItem(", 0) == 0) texts.push_back(call.substr(comma + 1, call.size() - comma - 2));
        }
        EXPECT_EQ(texts, c.texts) << c.items;
    }
}

TEST(FtdUnhandled, ListsAtMost100Items) {
    RecordBuilder body;
    body.u8(101);
    for (int i = 0; i < 101; ++i) body.hex("12 34 03");
    std::vector<std::string> items(100, "IE 4660 (1234h) - length 3");
    EXPECT_EQ(gsmText(8, body), kGsmTitle + "  Number of parameters: 101\n" + unhandledItems(items));
}

TEST(FtdUnhandled, AnEarlierReadFaultLeavesAnEmptyList) {
    // Location Area Code with Length 5: its value read meets the limit.
    ErrorInfo errors;
    // Length 5 leaves one octet for a 16-bit value, so the read fails and 0 is shown. The 32 bits
    // after it are enough to start the list, yet the fault already on record keeps the items out
    // and the headings stand alone.
    EXPECT_EQ(gsmText(8, RecordBuilder().hex("02  34 01 05 00 12  12 34 04 00"), errors),
              kGsmTitle + "  Number of parameters: 2\n  Location Area Code\n    Value: 0 (hex 0000)\n" +
                  "  Unhandled items\n    Unhandled\n");
    EXPECT_TRUE(errors.isError());
}

// ------------------------------------------------ GSM set choice and set A

TEST(FtdGsmReport, HardwareModelChoosesTheSet) {
    const std::pair<unsigned, FtdGsmSet> cases[] = {
        {64, FtdGsmSet::B}, {32, FtdGsmSet::B}, {16, FtdGsmSet::A}, {72, FtdGsmSet::A}, {8, FtdGsmSet::A},
        {0, FtdGsmSet::C},  {48, FtdGsmSet::C}, {1, FtdGsmSet::C},  {127, FtdGsmSet::C}, {33, FtdGsmSet::C},
    };
    // The model is matched as a whole number and not by its bits: 64 and 8 have sets of their own,
    // 72 is set A, while 48 = 32 + 16 and 33 = 32 + 1 fall to set C with the other unlisted ones.
    for (const auto& c : cases) EXPECT_EQ(gsmSetForModel(c.first), c.second) << c.first;
}

// The expected group for one data failure, its id in decimal and in four hex digits: 42 gives "42
// (002Ah)". It goes with the elements that dataFailures builds, whose reason is 2.
std::string dataFail(unsigned subBlockId) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", subBlockId);
    return "  DataFail\n    Sub block ID: " + std::to_string(subBlockId) + " (" + hex +
           "h)\n    Failure reason: (2) FTD data not available\n";
}

// Data-failure elements with sub block ids 1 to n, after the count n.
RecordBuilder dataFailures(unsigned n) {
    RecordBuilder body;
    // The count is a single octet, so n can be at most 255. The running sub block ids make the
    // elements different from each other, so a test can tell which of them were kept and in what
    // order.
    body.u8(n);
    for (unsigned k = 1; k <= n; ++k) body.hex("00 00 08 00").u16(k).hex("02 00");
    return body;
}

TEST(FtdGsmSetA, ElementLoopCases) {
    // C4 is -60 as a signed octet. The slot has the two ids 331E and 3322, and either of them
    // fills it; once it is filled, an element with the other id ends the loop and is listed as
    // unhandled.
    const std::string rxFull = "  Rx level full in dBm\n    Value: -60\n";
    std::string eightyFails;
    // 80 is the number of data-failure slots in the table, so of 81 elements the last finds no
    // free slot. It is 8 octets long, enough to be listed.
    for (unsigned k = 1; k <= 80; ++k) eightyFails += dataFail(k);
    struct Case {
        const char* name;
        RecordBuilder body;
        std::string shown;
    } cases[] = {
        {"second id of a two-id slot", RecordBuilder().hex("01  33 1E 04 C4"), rxFull},
        {"a filled two-id slot takes neither id again", RecordBuilder().hex("02  33 1E 04 C4  33 22 04 C5"),
         rxFull + unhandledItems({"IE 13090 (3322h) - length 4"})},
        {"T_RESEL of set B ends the loop", RecordBuilder().hex("01  34 3A 04 00"),
         unhandledItems({"IE 13370 (343Ah) - length 4"})},
        {"0x326D is not in set A", RecordBuilder().hex("01  32 6D 04 00"),
         unhandledItems({"IE 12909 (326Dh) - length 4"})},
        {"priority classes and C32", RecordBuilder().hex("03  38 47 04 80  38 41 04 80  38 40 04 80"),
         "  Serving cell priority class\n  Serving cell C32\n  Neighbor 6 Priority class\n"},
        {"neighbour rows in table order", RecordBuilder().hex("02  32 14 04 F6  38 51 04 80"),
         "  BCCH of Neighbor 1\n  Rx level of Neighbor 8\n    Value: -10\n"},
        {"typed values", RecordBuilder().hex("03  32 01 04 03  34 00 08 00 00 2A 00 00  32 68 04 02"),
         "  Current band\n    Value: 2\n  Timeslot\n    Value: 3\n  Penalty time\n    Value: 42 (hex 002A)\n"},
        {"81 data failures", dataFailures(81), eightyFails + unhandledItems({"IE 0 (0000h) - length 8"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gsmText(16, c.body), kGsmTitle + countLine(c.body) + c.shown) << c.name;
}

TEST(FtdGsmReport, EachSetReadsTheSameIdInItsOwnWay) {
    // 0x3206: "BSIC" as IeFtdBsic (A), as text (B), no slot (C).
    // 0x3202: "Timing advance" as IeFtdUInt8 (A), as text (B), "Hopping" (C).
    const RecordBuilder bsic = RecordBuilder().hex("01  32 06 04 01");
    // One octet tells the types apart. 80 is 128 as a number, but as a text it is the flag without
    // a text, so the group has no Value line. In the element above, 01 is the number 1, or as a
    // text the count of an empty one, which shows a bare Value.
    const RecordBuilder hopping = RecordBuilder().hex("01  32 02 04 80");
    const std::string bsicA = "  BSIC\n    bsic\n      Value: 1\n";
    const std::string bsicB = "  BSIC\n    Value\n";
    const std::string bsicC = unhandledItems({"IE 12806 (3206h) - length 4"});
    const std::string timingAdvanceA = "  Timing advance\n    Value: 128\n";
    struct Case {
        unsigned model;
        std::string bsicShown;
        std::string hoppingShown;
    } cases[] = {
        {16, bsicA, timingAdvanceA},          {72, bsicA, timingAdvanceA},  {8, bsicA, timingAdvanceA},
        {64, bsicB, "  Timing advance\n"},    {32, bsicB, "  Timing advance\n"},
        {0, bsicC, "  Hopping\n"},            {48, bsicC, "  Hopping\n"},   {127, bsicC, "  Hopping\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gsmText(c.model, bsic), kGsmTitle + countLine(bsic) + c.bsicShown) << c.model;
        EXPECT_EQ(gsmText(c.model, hopping), kGsmTitle + countLine(hopping) + c.hoppingShown) << c.model;
    }
    // No model in the header, and the empty header of the real entry point:
    // set C.
    TestHeader noModel;
    ErrorInfo errors;
    // This goes through dispatch with a header object that answers no model; the next check goes
    // through the plugin with the empty header. Both must end at set C, the choice for an unknown
    // model.
    EXPECT_EQ(textWith(0x8341, hopping, &noModel, errors), kGsmTitle + countLine(hopping) + "  Hopping\n");
    EXPECT_EQ(decodeWithPlugin(hopping, 0x8341), kGsmTitle + countLine(hopping) + "  Hopping\n");
}

TEST(FtdGsmReport, AReportObjectDecodedInTurnShowsOnlyEachRecord) {
    // Set B throughout: the set and the unhandled list of one record are
    // made afresh for the next, whether it has more, fewer or no items.
    TestHeader model64({{static_cast<long>(HeaderIeId::hwModel), 64}});
    MsgNokiaFtdGsmReport report(&model64);
    ErrorInfo errors;
    const auto texts = TestKit::textsInTurn(
        report,
        {RecordBuilder().hex("04  38 59 04 80  38 64 05 02 41  12 34 06 01 02 03  AB CD 04 FF").log(kEmptyHeader, 0x8341),
         RecordBuilder().hex("01  34 3A 04 80").log(kEmptyHeader, 0x8341),
         RecordBuilder().hex("02  38 64 05 02 42  56 78 04 00  9A BC 03").log(kEmptyHeader, 0x8341)},
        errors);
    ASSERT_EQ(texts.size(), 3u);
    // The elements arrive with 3859 before 3864 and are shown the other way round, in table order.
    // The two elements that no slot takes follow in the order of the record.
    EXPECT_EQ(texts[0], kGsmTitle + "  Number of parameters: 4\n  Mobile Country Code\n    Value: A\n" +
                            "  Serving cell BCCH ARFCN\n" +
                            unhandledItems({"IE 4660 (1234h) - length 6", "IE 43981 (ABCDh) - length 4"}));
    // This record ends with its one known element. Slots or items kept from the record before
    // would show here as extra lines.
    EXPECT_EQ(texts[1], kGsmTitle + "  Number of parameters: 1\n  T_RESEL\n");
    // The item from 5678 is listed and the last three octets are not, as 24 bits are too few for
    // an item. The slot for the country code is free again and takes the new value B.
    EXPECT_EQ(texts[2], kGsmTitle + "  Number of parameters: 2\n  Mobile Country Code\n    Value: B\n" +
                            unhandledItems({"IE 22136 (5678h) - length 4"}));
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(FtdGsmReport, EverySetTakes80DataFailuresAfterItsNamedSlots) {
    std::string eightyFails;
    for (unsigned k = 1; k <= 80; ++k) eightyFails += dataFail(k);
    RecordBuilder body = dataFailures(81);
    // Once the 81st failure has ended the loop, what follows is no longer matched against the
    // table. That is why this element turns up as an item and not in a slot.
    body.hex("32 68 04 01");  // a known id after the 81st is listed too
    for (unsigned model : {16u, 64u, 0u})
        EXPECT_EQ(gsmText(model, body), kGsmTitle + countLine(body) + eightyFails +
                                            unhandledItems({"IE 0 (0000h) - length 8", "IE 12904 (3268h) - length 4"}))
            << model;
}

TEST(FtdGsmSetB, ElementLoopCases) {
    struct Case {
        const char* name;
        std::string body;
        std::string shown;
    } cases[] = {
        {"table order", "02  38 59 04 80  38 64 04 80", "  Mobile Country Code\n  Serving cell BCCH ARFCN\n"},
        {"second id of a two-id slot, then the first", "02  32 6D 05 02 41  33 22 04 80",
         "  Rx level full in dBm\n    Value: A\n" + unhandledItems({"IE 13090 (3322h) - length 4"})},
        {"second ids of set A", "01  33 1E 04 80", unhandledItems({"IE 13086 (331Eh) - length 4"})},
        {"T_RESEL of set A", "01  34 03 04 80", unhandledItems({"IE 13315 (3403h) - length 4"})},
        {"T_RESEL", "01  34 3A 04 80", "  T_RESEL\n"},
        {"typed values", "03  34 00 05 02 39  32 68 04 07  34 01 08 00 01 00 00 00",
         "  Location Area Code\n    Value: 256 (hex 0100)\n  Current band\n    Value: 7\n"
         "  Penalty time\n    Value: 9\n"},
        {"a repeated id", "02  38 64 05 02 41  38 64 05 02 42",
         "  Mobile Country Code\n    Value: A\n" + unhandledItems({"IE 14436 (3864h) - length 5"})},
    };
    for (const Case& c : cases) {
        // Set B reads some ids in another way than set A: 3400, a 16-bit Penalty time there, is a
        // text here, so "02 39" shows as the character 9.
        RecordBuilder body = RecordBuilder().hex(c.body);
        // Both models lead to set B, so one expected text has to hold for the two of them.
        for (unsigned model : {64u, 32u})
            EXPECT_EQ(gsmText(model, body), kGsmTitle + countLine(body) + c.shown) << c.name;
    }
}

TEST(FtdGsmSetC, ElementLoopCases) {
    struct Case {
        const char* name;
        std::string body;
        std::string shown;
    } cases[] = {
        {"current band", "01  32 F1 04 03", "  Current band\n    Value: 3\n"},
        {"table order", "02  33 1E 04 80  32 98 04 80", "  Mobile Country Code\n  Neighbor 6 C32\n"},
        {"Rx level before C1 or BSIC", "02  32 17 04 80  32 18 04 80",
         "  Rx level of Neighbor 1\n  C1 or BSIC of Neighbor 1\n"},
        {"ids of sets A and B take no slot", "01  38 64 04 80", unhandledItems({"IE 14436 (3864h) - length 4"})},
        {"a repeated id keeps the first value", "02  32 16 05 02 41  32 16 05 02 42",
         "  BCCH of Neighbor 1\n    Value: A\n" + unhandledItems({"IE 12822 (3216h) - length 5"})},
        {"no element", "00", ""},
    };
    for (const Case& c : cases) {
        RecordBuilder body = RecordBuilder().hex(c.body);
        EXPECT_EQ(gsmText(1, body), kGsmTitle + countLine(body) + c.shown) << c.name;
    }
    // Set C's current band is no id of sets A and B.
    RecordBuilder band = RecordBuilder().hex("01  32 F1 04 03");
    // 32F1 fills a slot in set C alone of the three, so the same record that gave a band above
    // ends the loop at once under models 16 and 64.
    for (unsigned model : {16u, 64u})
        EXPECT_EQ(gsmText(model, band), kGsmTitle + countLine(band) + unhandledItems({"IE 13041 (32F1h) - length 4"}))
            << model;
}

// ------------------------------------------- through the real FTD headers

TEST(FtdRealHeaders, TheLegacyHeadersHardwareModelChoosesTheSet) {
    // 0x3202: "Timing advance" as IeFtdUInt8 (A), as text (B), "Hopping" (C).
    // 0x3206: "BSIC" as IeFtdBsic (A), as text (B), no slot (C).
    const RecordBuilder body = RecordBuilder().hex("02  32 02 04 80  32 06 04 01");
    // The record has 3202 before 3206, while sets A and B show BSIC first, so the expected texts
    // also hold the table order. In set C the loop stops at 3206, whose 32 bits are just enough
    // for one item.
    const std::string setA = "  BSIC\n    bsic\n      Value: 1\n  Timing advance\n    Value: 128\n";
    const std::string setB = "  BSIC\n    Value\n  Timing advance\n";
    const std::string setC = "  Hopping\n" + unhandledItems({"IE 12806 (3206h) - length 4"});
    struct Case {
        unsigned kind;
        unsigned model;
        // Model 4 with this bit 0 makes the octet 8, and model 36 makes it 72. Both numbers would
        // mean set A if the whole octet were taken as the model; set C is expected, which shows
        // that 7 bits count.
        unsigned unnamedBit;  // the bit after the model is no part of it
        const std::string& shown;
    } cases[] = {
        {4170, 64, 0, setB}, {4292, 32, 1, setB}, {4293, 16, 0, setA}, {4170, 72, 1, setA},
        {4292, 8, 1, setA},  {4293, 0, 0, setC},  {4170, 0, 1, setC},  {4292, 48, 0, setC},
        {4293, 127, 1, setC}, {4170, 4, 0, setC}, {4292, 36, 0, setC}, {4293, 40, 1, setC},
    };
    for (const Case& c : cases) {
        ErrorInfo errors;
        EXPECT_EQ(realText(c.kind, 0x8341, legacyFtdHeader(c.model, c.unnamedBit), body, errors),
                  kGsmTitle + countLine(body) + c.shown)
            << c.kind << " model " << c.model;
        EXPECT_FALSE(errors.isErrorOrWarning()) << c.kind << " model " << c.model;
    }
    // The V3 supplementary header gives no hardware model: set C.
    for (bool timestamp : {false, true}) {
        ErrorInfo errors;
        // The lines of this header come between the title and the count, whereas a legacy header
        // adds none. Both lengths are tried, since the timestamp moves the start of the body by 32
        // bits.
        EXPECT_EQ(realText(4463, 0x8341, v3SuppFtdHeader(timestamp), body, errors),
                  kGsmTitle + v3SuppFtdText(timestamp) + countLine(body) + setC)
            << timestamp;
        EXPECT_FALSE(errors.isErrorOrWarning()) << timestamp;
    }
}

const RecordBuilder kWorkedExample = RecordBuilder().hex("02  13 05 07 04 61 62 63  00 00 08 00 00 10 02 00");
// The text starts at the count and leaves the title out, because the lines of the V3 header have
// to go between the two.
const std::string kWorkedExampleText =
    "  Number of parameters: 2\n"
    "  Gsm active\n"
    "    Value: abc\n"
    "  DataFail\n"
    "    Sub block ID: 16 (0010h)\n"
    "    Failure reason: (2) FTD data not available\n";
const std::string kNetworkTitle = "FTD GSM Network Parameters\n";

TEST(FtdRealHeaders, NetworkParametersWholeTextUnderEachHeaderKind) {
    for (unsigned kind : {4170u, 4292u, 4293u}) {
        ErrorInfo errors;
        EXPECT_EQ(realText(kind, 0x8340, legacyFtdHeader(16), kWorkedExample, errors),
                  kNetworkTitle + kWorkedExampleText)
            << kind;
        EXPECT_FALSE(errors.isErrorOrWarning()) << kind;
    }
    for (bool timestamp : {false, true}) {
        ErrorInfo errors;
        EXPECT_EQ(realText(4463, 0x8340, v3SuppFtdHeader(timestamp), kWorkedExample, errors),
                  kNetworkTitle + v3SuppFtdText(timestamp) + kWorkedExampleText)
            << timestamp;
        EXPECT_FALSE(errors.isErrorOrWarning()) << timestamp;
    }
}

TEST(FtdRealHeaders, NetworkParametersWidthsUnderEachHeaderFamily) {
    // The body's calls are the same under both header families. What differs is the run of calls
    // between beginMessage and the count, which the lambda below puts in.
    const Calls body{"addUInt(8,2,Number of parameters)",
                     "beginGroup(Gsm active,)",
                     "skipBits(8)",
                     "skipBits(1)",
                     "skipBits(7)",
                     "beginGroup(Value,abc)",
                     "endGroup()",
                     "endGroup()",
                     "beginGroup(DataFail,)",
                     "skipBits(8)",
                     "addText(16,Sub block ID,16 (0010h))",
                     "addText(8,Failure reason,(2) FTD data not available)",
                     "endGroup()",
                     "endMessage()"};
    auto expected = [&](Calls header) {
        Calls calls{"prepare()", "beginMessage(FTD GSM Network Parameters)"};
        calls.insert(calls.end(), header.begin(), header.end());
        calls.insert(calls.end(), body.begin(), body.end());
        return calls;
    };
    // The skips add up to 32 of the 56 header bits. The type octet, the octet with the model and
    // the spare octet get no call.
    EXPECT_EQ(realCalls(4292, 0x8340, legacyFtdHeader(16), kWorkedExample),
              expected({"skipBits(8)", "skipBits(16)", "skipBits(8)"}));
    // The reserved word is a skip of 16 bits inside the Nokia Header group, before its end. The
    // calls come to 80 of the 88 bits; the other 8 are the spare octet.
    EXPECT_EQ(realCalls(4463, 0x8340, v3SuppFtdHeader(), kWorkedExample),
              expected({"beginGroup(Nokia Header,)", "addUInt(8,2,EntityID)", "addUInt(8,16,GroupID)",
                        "addUInt(8,5,TraceID)", "addUInt(8,0,TimestampPresent)", "skipBits(16)", "endGroup()",
                        "addUInt(8,7,Source)", "addUInt(16,12,Message length)", "addUInt(8,99,Message ID)"}));
}

TEST(FtdRealHeaders, TheBodyStartsAfterTheHeader) {
    struct Header {
        unsigned kind;
        RecordBuilder header;
        std::string text;
        unsigned bits;
    } headers[] = {
        {4293, legacyFtdHeader(8), "", 56},
        {4463, v3SuppFtdHeader(false), v3SuppFtdText(false), 88},
        {4463, v3SuppFtdHeader(true), v3SuppFtdText(true), 120},
    };
    for (const Header& h : headers) {
        // The count octet alone: title, header text and count, no group.
        const RecordBuilder count = RecordBuilder().hex("00");
        // Both reports read the same bare count, so a header read one field too long or too short
        // shows up as a wrong count or an error before any table comes into play.
        for (unsigned id : {0x8340u, 0x8341u}) {
            ErrorInfo errors;
            EXPECT_EQ(realText(h.kind, id, h.header, count, errors),
                      (id == 0x8340 ? kNetworkTitle : kGsmTitle) + h.text + "  Number of parameters: 0\n")
                << h.bits;
            EXPECT_FALSE(errors.isErrorOrWarning()) << h.bits;
        }
        // Three zero octets after the last element fill a data-failure slot:
        // the warning gives the Length octet's place in the whole record.
        const RecordBuilder zeros = RecordBuilder().hex("01  13 05 04 80  00 00 00");
        ErrorInfo errors;
        EXPECT_EQ(realText(h.kind, 0x8340, h.header, zeros, errors),
                  kNetworkTitle + h.text +
                      "  Number of parameters: 1\n  Gsm active\n"
                      "  DataFail\n    Sub block ID: 0 (0000h)\n    Failure reason: (0) Undefined\n")
            << h.bits;
        // From the end of the header come 8 bits of count, 32 of the first element and 16 of the
        // zero id, so the Length octet starts 56 bits further on: at 112, 144 and 176 for the
        // three headers. A position counted from the body would give 56 each time.
        EXPECT_EQ(TestKit::warnings(errors), (std::vector<std::string>{rangeFault(0, 8, h.bits + 56)})) << h.bits;
        EXPECT_TRUE(errors.isError()) << h.bits;
        // The bits left for the unhandled step are counted after the header.
        const RecordBuilder exactly32 = RecordBuilder().hex("01  12 34 04 00");
        const RecordBuilder only24 = RecordBuilder().hex("01  12 34 03");
        ErrorInfo noErrors;
        // After the header and the count exactly 32 bits are left, the fewest that make an item.
        // If the header's bits were counted in, the 24 bits of the next record would seem enough
        // as well.
        EXPECT_EQ(realText(h.kind, 0x8341, h.header, exactly32, noErrors),
                  kGsmTitle + h.text + countLine(exactly32) + unhandledItems({"IE 4660 (1234h) - length 4"}))
            << h.bits;
        EXPECT_EQ(realText(h.kind, 0x8341, h.header, only24, noErrors), kGsmTitle + h.text + countLine(only24))
            << h.bits;
        EXPECT_FALSE(noErrors.isErrorOrWarning()) << h.bits;
    }
}

TEST(FtdRealHeaders, ARecordCutInsideTheHeaderStillGivesTitleHeaderAndCount) {
    struct Case {
        unsigned kind;
        unsigned messageId;
        std::string hex;
        std::string start;  // the text before the count
    } cases[] = {
        {4170, 0x8340, "7E 10 A1", kNetworkTitle},
        {4292, 0x8341, "7E", kGsmTitle},
        {4463, 0x8341, "02 10 05", kGsmTitle + "  Nokia Header\n    EntityID: 2\n    GroupID: 16\n    TraceID: 5\n"},
    };
    for (const Case& c : cases) {
        ErrorInfo errors;
        // The body is empty and the record ends inside the header, so the count is read where no
        // data are left. countLine cannot give the expected line here, as it needs a first octet.
        std::string text = realText(c.kind, c.messageId, RecordBuilder().hex(c.hex), RecordBuilder(), errors);
        // The start alone is compared, because the fields after the cut show whatever their failed
        // reads gave.
        EXPECT_EQ(text.substr(0, c.start.size()), c.start) << c.kind;
        // The count is the last line, whatever the failed read gave.
        std::size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
        // The label with its two leading spaces, colon and blank has 24 characters, so the
        // comparison stops before the number.
        EXPECT_EQ(text.substr(lastLine, 24), "  Number of parameters: ") << c.kind;
        EXPECT_TRUE(errors.isError()) << c.kind;
    }
}

// --------------------------------------------------- the other reports

std::string titleOf(unsigned id) {
    // The titles of the reports in TableCases. An id not listed gives a text that no report title
    // matches, so a case with a mistyped id fails at its comparison.
    switch (id) {
    case 0x8342:
        return "FTD GPRS Parameters\n";
    case 0x8343:
        return "FTD FER/AMR Parameters\n";
    case 0x42F0:
        return "FTD WCDMA Report Group 4\n";
    case 0x42F1:
        return "FTD WCDMA Report Group 5\n";
    case 0x5F02:
        return "WLAN Information\n";
    default:
        return "?";
    }
}

std::string unhandledAs(const char* label, const std::vector<std::string>& items) {
    std::string text = unhandledItems(items);
    // The replacement starts after the two spaces of indentation and covers just the group's
    // label. The array line "Unhandled" below it stays as it is, and the new label need not have
    // the same length.
    return text.replace(2, std::strlen("Unhandled items"), label);
}

TEST(FtdReports, TableCases) {
    // The two WCDMA reports label the group with this one word; the other reports with such a list
    // use the two words that unhandledItems writes.
    const char* oneWord = "unhandledItems";
    struct Case {
        const char* name;
        unsigned id;
        std::string body;
        std::string shown;
    } cases[] = {
        // WCDMA group 5
        {"count alone", 0x42F1, "00", ""},
        {"signed power", 0x42F1, "01  00 10 08 00 FF 38 00 00", "  Initial Tx power\n    Value: -200\n"},
        {"RSSI is unsigned", 0x42F1, "01  00 73 08 00 FC 18 00 00",
         "  Carrier RSSI (*0.1 dBm)\n    Value: 64536 (hex FC18)\n"},
        {"first and last named slot", 0x42F1, "02  00 C9 04 80  00 10 08 00 00 01 00 00",
         "  Initial Tx power\n    Value: 1\n  gsmStatus4\n"},
        {"cell run order", 0x42F1, "02  00 78 08 00 00 A0 00 00  00 76 04 80",
         "  Intra cell 1 status (A/M/D/U/N)\n  Intra cell 1 Ec/No\n    Value: 160 (hex 00A0)\n"},
        {"a counter of 32 bits", 0x42F1, "01  00 2C 08 00 00 00 01 00",
         "  Increase UL power control commands\n    Value: 256 (hex 00000100)\n"},
        {"a gap id ends the loop", 0x42F1, "01  00 54 04 00", unhandledAs(oneWord, {"IE 84 (0054h) - length 4"})},
        {"a repeated id", 0x42F1, "03  00 10 08 00 00 01 00 00  00 10 08 00 00 02 00 00  00 11 08 00 00 03 00 00",
         "  Initial Tx power\n    Value: 1\n" +
             unhandledAs(oneWord, {"IE 16 (0010h) - length 8", "IE 17 (0011h) - length 8"})},
        {"16 to 31 bits left", 0x42F1, "01  00 54 04", ""},
        {"count is not a bound", 0x42F1, "05  00 10 08 00 00 01 00 00  00 11 08 00 00 02 00 00",
         "  Initial Tx power\n    Value: 1\n  Po Parameter\n    Value: 2\n"},
        // GPRS
        {"table order", 0x8342, "02  00 10 04 80  00 70 04 80", "  Network operation mode\n  Attach and PDP state\n"},
        {"two slots of one label", 0x8342, "02  00 A7 05 02 62  00 8D 05 02 61",
         "  Network control mode\n    Value: a\n  Network control mode\n    Value: b\n"},
        {"P-TMSI", 0x8342, "01  00 76 08 00 C0 A8 00 01", "  P-TMSI\n    Value: 3232235521 (hex C0A80001)\n"},
        {"gap ids", 0x8342, "01  03 14 04 01", unhandledItems({"IE 788 (0314h) - length 4"})},
        {"gap id in the last 24 bits", 0x8342, "02  00 70 04 80  00 17 03", "  Network operation mode\n"},
        {"repeated id lists later known ids too", 0x8342, "03  00 70 04 80  00 70 04 80  00 71 04 80",
         "  Network operation mode\n" +
             unhandledItems({"IE 112 (0070h) - length 4", "IE 113 (0071h) - length 4"})},
        // FER/AMR
        {"table order", 0x8343, "02  02 13 08 00 00 0A 00 00  02 37 04 09",
         "  FER real (sub ch 0), correct TCH, FACCH and SACCH frames\n    Value: 9\n"
         "  SNR (sub ch 2)\n    Value: (10) 10.00 dB\n"},
        {"one value in two scales", 0x8343, "02  02 10 08 00 00 A0 00 00  02 4C 08 00 00 A0 00 00",
         "  C/I average\n    Value: (160) 10.00 dB\n  SNR average (sub ch 1)\n    Value: (160) 22.04 dB\n"},
        {"an id without slot", 0x8343, "02  02 22 04 00  02 37 04 09",
         unhandledItems({"IE 546 (0222h) - length 4", "IE 567 (0237h) - length 4"})},
        {"count 0 bounds nothing", 0x8343, "00  02 18 04 01  02 19 04 02  02 1A 08 00 00 00 00 03",
         "  Current UL mode within modeset\n    Value: 1\n  Current DL mode within modeset\n    Value: 2\n"
         "  Active codec modeset\n    Value: 3 (hex 00000003)\n"},
        // WCDMA group 4
        {"an RRC state", 0x42F0, "01  FF 00 04 05", "  RRC PCCPCH state\n    Value: 5\n"},
        {"two unk in table order", 0x42F0, "02  00 E5 08 00 00 05 00 00  00 E0 08 00 00 00 00 00",
         "  unk\n    Value: 0 (hex 0000)\n  unk\n    Value: 5 (hex 0005)\n"},
        {"outside the table", 0x42F0, "01  00 63 04 00", unhandledAs(oneWord, {"IE 99 (0063h) - length 4"})},
        {"outside the table, one octet after", 0x42F0, "01  00 63 05", ""},
        // WLAN information
        {"channel and signal", 0x5F02, "02  00 16 04 0B  00 17 04 C4",
         "  Channel Number\n    Value: 11\n  Signal Strength (dBm)\n    Value: 196\n"},
        {"no data-failure slot", 0x5F02, "01  00 00 08 00 00 10 02 00", unhandledItems({"IE 0 (0000h) - length 8"})},
        {"three zero octets at the end", 0x5F02, "01  00 16 04 0B  00 00 00", "  Channel Number\n    Value: 11\n"},
        {"table order", 0x5F02, "02  00 25 04 80  00 11 04 80",
         "  MS WLAN Mac Address\n  MAC Address of Blacklisted AP 4\n"},
        {"an id without slot after two", 0x5F02, "03  00 16 04 01  00 17 04 02  00 1C 04 03",
         "  Channel Number\n    Value: 1\n  Signal Strength (dBm)\n    Value: 2\n" +
             unhandledItems({"IE 28 (001Ch) - length 4"})},
    };
    for (const Case& c : cases) {
        RecordBuilder body = RecordBuilder().hex(c.body);
        ErrorInfo errors;
        EXPECT_EQ(decodeWithPlugin(body, c.id, errors), titleOf(c.id) + countLine(body) + c.shown) << titleOf(c.id) << c.name;
        // No case here may warn, not even those that leave octets unread: an element without a
        // slot is listed, and a rest of fewer than 32 bits is dropped without a word.
        EXPECT_FALSE(errors.isErrorOrWarning()) << titleOf(c.id) << c.name;
    }
}

TEST(FtdReports, TwentyDataFailuresThenTheUnhandledItems) {
    std::string twentyFails;
    for (unsigned k = 1; k <= 20; ++k) twentyFails += dataFail(k);
    // One element more than the 20 data-failure slots of these tables, so the last one must be
    // listed. The WLAN report is not among them because its table has no such slot.
    RecordBuilder body = dataFailures(21);
    const std::pair<unsigned, const char*> reports[] = {
        {0x8342, "Unhandled items"}, {0x8343, "Unhandled items"}, {0x42F0, "unhandledItems"}, {0x42F1, "unhandledItems"}};
    for (const auto& r : reports)
        EXPECT_EQ(decodeWithPlugin(body, r.first),
                  titleOf(r.first) + countLine(body) + twentyFails + unhandledAs(r.second, {"IE 0 (0000h) - length 8"}))
            << titleOf(r.first);
}

// ------------------------------------------------------ the tables as data

struct TableFacts {
    const char* name;
    const FtdParameterTable& table;
    std::size_t named;
    std::size_t dataFail;
};

TEST(FtdTables, IdsAreDistinctAndDataFailEndsTheTable) {
    const TableFacts tables[] = {
        {"network", gsmNetworkParametersTable(), 2, 2}, {"set A", gsmParametersATable(), 96, 80},
        {"set B", gsmParametersBTable(), 96, 80},       {"set C", gsmParametersCTable(), 97, 80},
        {"WCDMA 5", wcdmaGroup5Table(), 112, 20},        {"GPRS", gprsTable(), 98, 20},
        {"FER/AMR", ferAmrTable(), 44, 20},              {"WCDMA 4", wcdmaGroup4Table(), 19, 20},
    };
    for (const TableFacts& f : tables) {
        EXPECT_EQ(f.table.namedCount, f.named) << f.name;
        EXPECT_EQ(f.table.dataFail, f.dataFail) << f.name;
        // The set is made anew for each table, so two tables may use the same id, as the GSM sets
        // do. Within one table an id may come once, be it as a first or a second id, or the slot
        // that fills would depend on the order of the table.
        std::set<unsigned> ids;
        for (std::size_t i = 0; i < f.table.namedCount; ++i) {
            FtdParameterSlot s = f.table.at(i);
            // Id 0 is kept for data failures. A named slot with that id would take the first of
            // them, as slot Z of kSharedIds does on purpose.
            EXPECT_NE(s.id, 0u) << f.name << " slot " << i + 1;
            EXPECT_TRUE(ids.insert(s.id).second) << f.name << " slot " << i + 1;
            if (s.twoIds) {
                EXPECT_TRUE(ids.insert(s.secondId).second) << f.name << " slot " << i + 1;
            }
        }
        // Entries past the named ones are the data-failure slots: the network table has 2 + 2 = 4
        // entries and the last is number 3. This needs at least one such slot, so the WLAN table
        // is checked apart, after the loop.
        FtdParameterSlot last = f.table.at(f.table.size() - 1);
        EXPECT_EQ(last.id, 0u);
        EXPECT_STREQ(last.label, "DataFail");
    }
    EXPECT_EQ(wlanInformationTable().namedCount, 19u);
    EXPECT_EQ(wlanInformationTable().dataFail, 0u);
}

// Slots are numbered from 1: slot n is entry n - 1 of the table.
void expectSlots(const FtdParameterTable& table, std::size_t firstSlot, const std::vector<unsigned>& ids,
                 const std::vector<std::string>& labels) {
    // The loop runs over the ids and takes the label at the same index, so both lists must have
    // the same length. With firstSlot 41 and i = 1 it looks at entry 41, which is slot 42.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        FtdParameterSlot s = table.at(firstSlot - 1 + i);
        EXPECT_EQ(s.id, ids[i]) << "slot " << firstSlot + i;
        EXPECT_EQ(s.label, labels[i]) << "slot " << firstSlot + i;
    }
}

TEST(FtdTables, SetANeighbourSlotsPairEachIdWithItsLabelAndType) {
    const FtdParameterTable& a = gsmParametersATable();
    // Each of the 8 neighbours has four slots, so neighbour n starts at 41 + 4 * (n - 1), and the
    // last at 69. Its ids lie n - 1 above those of the first: 3851 becomes 3858. The first and the
    // last run are compared, which catches a shift along the way.
    expectSlots(a, 41, {0x3851, 0x320D, 0x3808, 0x3810},
                {"BCCH of Neighbor 1", "Rx level of Neighbor 1", "C1 or BSIC of Neighbor 1", "C2 of Neighbor 1"});
    expectSlots(a, 69, {0x3858, 0x3214, 0x380F, 0x3817},
                {"BCCH of Neighbor 8", "Rx level of Neighbor 8", "C1 or BSIC of Neighbor 8", "C2 of Neighbor 8"});
    // The second block has 6 neighbours with four slots each, from 73 to 96, which is the end of
    // the named slots. The sixth starts at 73 + 20 = 93.
    expectSlots(a, 73, {0x385C, 0x3248, 0x3842, 0x3848},
                {"Neighbor 1 GPRS ARFCN", "Neighbor 1 GPRS Rx level", "Neighbor 1 Priority class", "Neighbor 1 C32"});
    expectSlots(a, 93, {0x3861, 0x324D, 0x3847, 0x384D},
                {"Neighbor 6 GPRS ARFCN", "Neighbor 6 GPRS Rx level", "Neighbor 6 Priority class", "Neighbor 6 C32"});
    for (std::size_t slot = 15; slot <= 18; ++slot) EXPECT_TRUE(a.at(slot - 1).twoIds) << slot;
    // One counter for each of the 11 types, indexed by the enumerator's value, so the array has to
    // grow with the enumeration. The five counts expected below come to 96, the number of named
    // slots, so no other type occurs in this set.
    std::size_t counts[11] = {};
    for (std::size_t i = 0; i < a.namedCount; ++i) ++counts[static_cast<std::size_t>(a.at(i).type)];
    EXPECT_EQ(counts[static_cast<std::size_t>(FtdType::Text)], 55u);
    EXPECT_EQ(counts[static_cast<std::size_t>(FtdType::UInt8)], 19u);
    EXPECT_EQ(counts[static_cast<std::size_t>(FtdType::Int8)], 17u);
    EXPECT_EQ(counts[static_cast<std::size_t>(FtdType::UInt16)], 4u);
    EXPECT_EQ(counts[static_cast<std::size_t>(FtdType::Bsic)], 1u);
}

TEST(FtdTables, WcdmaGroup5CellRunsTakeConsecutiveIds) {
    const FtdParameterTable& w5 = wcdmaGroup5Table();
    expectSlots(w5, 29, {0x0076, 0x0077, 0x0078},
                {"Intra cell 1 status (A/M/D/U/N)", "Intra cell 1 scrambling code", "Intra cell 1 Ec/No"});
    expectSlots(w5, 76, {0x00A5}, {"Inter1 cell 8 Ec/No"});
    // A cell has three slots: status, scrambling code and Ec/No. The eight cells of this run take
    // 24 slots, 77 to 100, and gsmFreq1 follows directly at 101.
    expectSlots(w5, 77, {0x00A6}, {"Inter2 cell 1 status (A/M/D/U/N)"});
    expectSlots(w5, 100, {0x00BD, 0x00BE}, {"Inter2 cell 8 Ec/No", "gsmFreq1"});
    expectSlots(w5, 108, {0x00C5, 0x00C6}, {"gsmRssi4", "gsmStatus1"});
    expectSlots(w5, 112, {0x00C9}, {"gsmStatus4"});
    // From slot 23 to the end the ids run without a gap, so the id is the slot number plus 0x59:
    // slot 29 is 29 + 89 = 118 = 0x76, and slot 112 is 201 = 0xC9. An entry put in or taken out
    // within this range breaks the rule from there on.
    for (std::size_t slot = 23; slot <= 112; ++slot) EXPECT_EQ(w5.at(slot - 1).id, slot + 0x59) << slot;
}

TEST(FtdTables, SetCUsesOnlyItsOwnIdRange) {
    const FtdParameterTable& c = gsmParametersCTable();
    for (std::size_t i = 0; i < c.namedCount; ++i) {
        EXPECT_GE(c.at(i).id, 0x3201u) << i + 1;
        EXPECT_LE(c.at(i).id, 0x3325u) << i + 1;
        // With no second ids in this set, the range check on the first ids covers all the ids it
        // has.
        EXPECT_FALSE(c.at(i).twoIds) << i + 1;
    }
}

}  // namespace
