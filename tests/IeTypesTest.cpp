// The scalar and generic information elements and the shared loop and range
// helpers, decoded from built records and written into a recording sink.
#include <gtest/gtest.h>

#include "TestKit.h"
#include "ie/IeGeneric.h"
#include "ie/IeScalar.h"

using namespace Morvik::Zibrel::GeneratedCode;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using TestKit::RecordBuilder;
using TestKit::RecordingSink;
using TestKit::kEmptyHeader;

namespace {

using Calls = std::vector<std::string>;

// One record's decode and text contexts over a recording sink.
struct Wire {
    // Members are initialised in the order they are declared, not in the order of this list.
    // errors and log must stand above d, and sink above t, because the contexts are built from
    // them.
    explicit Wire(const RecordBuilder& record) : log(record.log(kEmptyHeader, 0)), d(log, errors), t(&sink, &errors) {}
    ErrorInfo errors;
    Log log;
    DecodeData d;
    RecordingSink sink;
    DecodeTextData t;
};

template <class Ie>
std::string scalarText(const RecordBuilder& record) {
    // Faults raised by the decode stay in this local Wire and are dropped, so this helper checks
    // the text alone.
    Wire w(record);
    Ie ie;
    ie.decode(w.d);
    ValueText buf;
    return ie.valueText(buf.data(), ValueText::size);
}

TEST(ScalarIe, ValueTexts) {
    // The low octet comes first, so 7C 00 is 0x007C, 124.
    EXPECT_EQ(scalarText<IeArfcnLe16>(RecordBuilder().hex("7C 00")), "124");
    EXPECT_EQ(scalarText<IeArfcnLe16>(RecordBuilder().hex("FF 03")), "1023");
    // 00 04 is 0x0400, which is 1024, the first value past the ten-bit maximum 1023 that is
    // treated as "not present".
    EXPECT_EQ(scalarText<IeArfcnLe16>(RecordBuilder().hex("00 04")), "ARFCN not present");
    EXPECT_EQ(scalarText<IeArfcnLe16>(RecordBuilder().hex("FF FF")), "ARFCN not present");
    // The text splits the value into its upper and lower three bits: 45 is 5 * 8 + 5. 63 is the
    // largest value that fits, so 64 is the first invalid one.
    EXPECT_EQ(scalarText<IeGsmBsic8>(RecordBuilder().u8(45)), "(45) 5-5");
    EXPECT_EQ(scalarText<IeGsmBsic8>(RecordBuilder().u8(63)), "(63) 7-7");
    EXPECT_EQ(scalarText<IeGsmBsic8>(RecordBuilder().u8(64)), "Invalid");
    EXPECT_EQ(scalarText<IeGsmBsic8>(RecordBuilder().u8(255)), "Invalid");
    // The divisor is 256. 0x10000 - 2560 is the two's complement form of -2560, which gives
    // -10.00.
    EXPECT_EQ(scalarText<IeFixedS16Q8>(RecordBuilder().u16(0x10000 - 10 * 256)), "-10.00");
    EXPECT_EQ(scalarText<IeFixedS16Q8>(RecordBuilder().u16(0x10000 - 128)), "-0.50");
    // The raw value is -1, about -0.004. It rounds to zero but keeps its minus sign.
    EXPECT_EQ(scalarText<IeFixedS16Q8>(RecordBuilder().u16(0xFFFF)), "-0.00");
    // 32767 / 256 is about 127.996, so rounding to two decimals shows 128.00, a number that the
    // type itself cannot hold.
    EXPECT_EQ(scalarText<IeFixedS16Q8>(RecordBuilder().u16(0x7FFF)), "128.00");
    EXPECT_EQ(scalarText<IeFixedS16Q8>(RecordBuilder().u16(0x8000)), "-128.00");
    EXPECT_EQ(scalarText<IeFixedU16Q8>(RecordBuilder().u16(0xFFFF)), "256.00");
    // The divisor is 1024 here: 65535 / 1024 is about 63.999 and rounds up, and 512 / 1024 is
    // 0.50.
    EXPECT_EQ(scalarText<IeFixedU16Q10>(RecordBuilder().u16(0xFFFF)), "64.00");
    EXPECT_EQ(scalarText<IeFixedU16Q10>(RecordBuilder().u16(512)), "0.50");
}

TEST(ScalarIe, ValueTextTruncatesToTheCallersBuffer) {
    Wire w(RecordBuilder().u8(64));
    IeGsmBsic8 bsic;
    bsic.decode(w.d);
    char small[4] = {'x', 'x', 'x', 'x'};
    // The size counts the terminating zero, so four characters of room leave three for the text
    // "Invalid".
    EXPECT_STREQ(bsic.valueText(small, 4), "Inv");
    // With a size of 0 there is no room even for the terminator, and the call must still return
    // the buffer it was given.
    EXPECT_EQ(bsic.valueText(small, 0), small);
}

TEST(ScalarIe, MemberPrintsAsGroupAccountingItsWidth) {
    Wire w(RecordBuilder().hex("7C 00 2D"));
    IeArfcnLe16 arfcn;
    IeGsmBsic8 bsic;
    arfcn.decode(w.d);
    bsic.decode(w.d);
    showGroup(w.t, "ARFCN", arfcn);
    showGroup(w.t, "BSIC", bsic);
    // The value goes into the second argument of the group, and the width is accounted for inside
    // it by skipBits, so no separate value line is written.
    EXPECT_EQ(w.sink.calls, (Calls{"beginGroup(ARFCN,124)", "skipBits(16)", "endGroup()", "beginGroup(BSIC,(45) 5-5)",
                                   "skipBits(8)", "endGroup()"}));
}

TEST(Helpers, RangeFaultWarningIsExactAndTheValueIsKept) {
    // Six bits of 0x3E are 111110, which is -2 as a signed value.
    Wire w(RecordBuilder().u8(0).bits(4, 9).bits(6, 0x3E));
    // Moves past the first octet so that the positions in the warnings start at 8. A position
    // counted from the field and not from the record would then be noticed.
    w.d.decodeUnsignedBits(8);
    // The range includes both ends, so 9 is the first value above [0, 8]. The position range in
    // the warning runs from the first bit of the field to the bit just behind it.
    EXPECT_EQ(readChecked(w.d, 4, "amrMode", 0, 8), 9u);
    EXPECT_EQ(readSignedChecked(w.d, 6, "rxLevel", -1, 5), -2);
    EXPECT_EQ(TestKit::warnings(w.errors),
              (Calls{"Range fault in field amrMode, value = 9, range = [0, 8], bitpos [8, 12]",
                     "Range fault in field rxLevel, value = -2, range = [-1, 5], bitpos [12, 18]"}));
    // A value outside its range is a warning and not an error. That matters for loops, which stop
    // on an error.
    EXPECT_TRUE(TestKit::errors(w.errors).empty());
}

TEST(Helpers, CountedLoopStopsAtCapacityAndBeforeTheFirstElementAfterAnError) {
    RecordBuilder record;
    for (unsigned i = 0; i < 40; ++i) record.u8(i);
    Wire w(record);
    Repeated<unsigned, 32> items;
    // The count asks for 40 elements and the list holds 32, so the loop ends after 32 octets, bit
    // 256, and leaves the other eight unread.
    decodeRepeated(w.d, items, counted(40), [&](unsigned& e) { e = w.d.decodeUnsignedBits(8); });
    EXPECT_EQ(items.size(), 32u);
    EXPECT_EQ(items[31], 31u);
    EXPECT_EQ(w.d.getPos(), 256u);

    w.errors.addError("earlier");
    decodeRepeated(w.d, items, counted(4), [&](unsigned& e) { e = w.d.decodeUnsignedBits(8); });
    // The list held 32 elements from the first decode. It is emptied before the loop looks at the
    // error, so no old elements survive a decode that reads nothing.
    EXPECT_EQ(items.size(), 0u);
}

TEST(Helpers, AppendPieceKeepsTextsBelow255CharactersDroppingWholePieces) {
    ValueText text;
    // 127 pieces of two characters fill the text to 254, the longest it may become.
    for (int i = 0; i < 127; ++i) EXPECT_TRUE(appendPiece(text, "ab"));
    EXPECT_FALSE(appendPiece(text, "ab"));  // 254 + 2 would reach 256
    EXPECT_FALSE(appendPiece(text, "a"));   // 254 + 1 is 255: not below
    // The two refused pieces left nothing behind, not even the single character that would have
    // fitted a 256-character buffer without its terminator.
    EXPECT_EQ(std::string(text.c_str()).size(), 254u);
}

// A value list read from `start` with the record ended at `end` (bits).
struct ValueList {
    std::vector<unsigned> values;
    unsigned posAfter;
    Calls errors;
};

template <std::size_t Capacity, class Read>
ValueList readValueList(const RecordBuilder& record, unsigned start, unsigned end, bool earlierError, Read read) {
    Wire w(record);
    // The position has to be set before the limit, because the limit is a number of bits counted
    // from the current position: start 4 and end 38 give a limit of 34 bits.
    w.d.setPos(start);
    w.d.pushIeLimit(end - start);
    if (earlierError) w.errors.addError("earlier");
    Repeated<unsigned, Capacity> r;
    // A decode that fails to clear the list would leave this 99 in the result, which is visible
    // above all where no value is expected.
    r.append() = 99;  // left by an earlier decode
    read(w.d, r);
    // The values are copied into a vector because the list and the Wire end with this function.
    return ValueList{std::vector<unsigned>(r.begin(), r.end()), w.d.getPos(), TestKit::errors(w.errors)};
}

template <std::size_t Capacity>
ValueList decodedValues(const RecordBuilder& record, unsigned start, unsigned end, LoopStops stops, unsigned bits,
                        bool earlierError = false) {
    using List = Repeated<unsigned, Capacity>;
    // The path under test: the whole list in one call to decodeValues.
    return readValueList<Capacity>(record, start, end, earlierError,
                                   [&](DecodeData& d, List& r) { decodeValues(d, r, stops, bits); });
}

// The element loop one value at a time, as decodeRepeated reads any element.
template <std::size_t Capacity>
ValueList valuesOneByOne(const RecordBuilder& record, unsigned start, unsigned end, LoopStops stops, unsigned bits,
                         bool earlierError = false) {
    using List = Repeated<unsigned, Capacity>;
    return readValueList<Capacity>(record, start, end, earlierError, [&](DecodeData& d, List& r) {
        // The reference path: each value is its own call to decodeUnsignedBits, so the stop rules
        // come from decodeRepeated alone.
        decodeRepeated(d, r, stops, [&d, bits](unsigned& e) { e = d.decodeUnsignedBits(bits); });
    });
}

TEST(Helpers, ValueListsStopAsTheElementLoopDoes) {
    // 0100 0001  0100 0010  0100 0011  0100 0100  0100 0101
    const RecordBuilder record = RecordBuilder().hex("41 42 43 44 45");
    // A read that fails still appends a 0 and still moves the position by its full width. From
    // start 4 with end 38, four octets are read up to bit 36, the fifth finds 2 bits, is kept as 0
    // and leaves the position at 44. The sixth is not tried, because the loop stops on the error.
    struct Case {
        const char* name;
        unsigned start, end;
        LoopStops stops;
        unsigned bits;
        std::vector<unsigned> values;
        unsigned posAfter;
        Calls errors;
    } cases[] = {
        {"the read after the last octet is kept as 0 with its error", 0, 40, counted(7), 8,
         {0x41, 0x42, 0x43, 0x44, 0x45, 0}, 48, {"Read of 8 bits at bitpos 40 with 0 bits left"}},
        {"octets off the octet boundary", 4, 40, counted(4), 8, {0x14, 0x24, 0x34, 0x44}, 36, {}},
        {"the end in the middle of an octet", 4, 38, counted(6), 8, {0x14, 0x24, 0x34, 0x44, 0}, 44,
         {"Read of 8 bits at bitpos 36 with 2 bits left"}},
        {"until fewer than 8 bits are left", 0, 36, untilEnd(8), 8, {0x41, 0x42, 0x43, 0x44}, 32, {}},
        {"until fewer than 12 bits are left", 0, 40, untilEnd(12), 8, {0x41, 0x42, 0x43, 0x44}, 32, {}},
        {"4 bits left are enough to try one more octet", 0, 36, untilEnd(4), 8, {0x41, 0x42, 0x43, 0x44, 0}, 40,
         {"Read of 8 bits at bitpos 32 with 4 bits left"}},
        {"single bits up to the capacity", 0, 40, fixedNumber(), 1, {0, 1, 0, 0, 0, 0}, 6, {}},
        {"a count past the capacity", 0, 40, counted(10), 4, {4, 1, 4, 2, 4, 3}, 24, {}},
        {"16-bit values", 0, 40, counted(3), 16, {0x4142, 0x4344, 0}, 48,
         {"Read of 16 bits at bitpos 32 with 8 bits left"}},
        {"at the end: one read, kept as 0 with its error", 40, 40, counted(2), 8, {0}, 48,
         {"Read of 8 bits at bitpos 40 with 0 bits left"}},
        {"a count of 0", 8, 40, counted(0), 8, {}, 8, {}},
    };
    for (const Case& c : cases) {
        const ValueList got = decodedValues<6>(record, c.start, c.end, c.stops, c.bits);
        EXPECT_EQ(got.values, c.values) << c.name;
        EXPECT_EQ(got.posAfter, c.posAfter) << c.name;
        EXPECT_EQ(got.errors, c.errors) << c.name;
    }
    // With an error already present nothing is read: the position stays at 8, the 99 left in the
    // list is gone, and no second error is added.
    const ValueList afterError = decodedValues<6>(record, 8, 40, counted(2), 8, true);
    EXPECT_TRUE(afterError.values.empty());
    EXPECT_EQ(afterError.posAfter, 8u);
    EXPECT_EQ(afterError.errors, Calls{"earlier"});
}

// decodeValues must behave exactly like the plain element loop. Instead of fixed results this test
// compares the two over every end position of a 192-bit record, where the stop conditions, the
// capacity and failing reads meet in different orders.
TEST(Helpers, ValueListsMatchTheLoopOneValueAtATimeWhereverTheRecordEnds) {
    RecordBuilder record;
    for (unsigned i = 0; i < 24; ++i) record.u8(0x5A ^ (i * 37));
    // The capacity is 16, so counted(3) and counted(9) stay below it and counted(40) runs into it.
    // untilEnd(3) allows reads that must fail for the wider values, while untilEnd(20) stops early
    // for the narrow ones.
    const LoopStops stops[] = {counted(3), counted(9), counted(40), untilEnd(8), untilEnd(3), untilEnd(20),
                               fixedNumber()};
    // A width of 7 drifts against the octet boundaries, and the starts 0, 3, 6 and 9 shift the
    // other widths off them, so both aligned and unaligned lists are covered.
    for (unsigned bits : {1u, 4u, 7u, 8u, 16u, 32u})
        for (const LoopStops& s : stops)
            for (unsigned start = 0; start < 12; start += 3)
                for (unsigned end = start; end <= 192; ++end)
                    for (bool earlierError : {false, true}) {
                        const ValueList fast = decodedValues<16>(record, start, end, s, bits, earlierError);
                        const ValueList slow = valuesOneByOne<16>(record, start, end, s, bits, earlierError);
                        const std::string where = "bits " + std::to_string(bits) + ", start " +
                                                  std::to_string(start) + ", end " + std::to_string(end);
                        // ASSERT ends the test at the first difference. With this many
                        // combinations, one fault would otherwise be reported over and over.
                        ASSERT_EQ(fast.values, slow.values) << where;
                        ASSERT_EQ(fast.posAfter, slow.posAfter) << where;
                        ASSERT_EQ(fast.errors, slow.errors) << where;
                    }
}

// ---------------------------------------------------------------- generic types

TEST(HexDataString, PreviewAndItemsOfPrintableAndOtherOctets) {
    Wire w(RecordBuilder().hex("48 69 00 FF 20 7F 80"));
    IeHexDataString hex;
    hex.decode(w.d, 7);
    hex.decodeText(w.t);
    // 20 and 7F count as printable and are kept, while 00, FF and 80 become an underscore, in the
    // preview as well as in the items. In the literal the escape \x7F ends at the underscore
    // because that is not a hex digit; a digit or a letter from A to F in its place would be taken
    // into the escape.
    EXPECT_EQ(w.sink.calls, (Calls{"beginArray(Data string (hex),Hi__ \x7F_)",
                                   "beginArrayItem(0,48 (H))",  "skipBits(8)", "endArrayItem(0)",
                                   "beginArrayItem(1,69 (i))",  "skipBits(8)", "endArrayItem(1)",
                                   "beginArrayItem(2,00 (_))",  "skipBits(8)", "endArrayItem(2)",
                                   "beginArrayItem(3,FF (_))",  "skipBits(8)", "endArrayItem(3)",
                                   "beginArrayItem(4,20 ( ))",  "skipBits(8)", "endArrayItem(4)",
                                   "beginArrayItem(5,7F (\x7F))", "skipBits(8)", "endArrayItem(5)",
                                   "beginArrayItem(6,80 (_))",  "skipBits(8)", "endArrayItem(6)",
                                   "endArray()"}));
}

TEST(HexDataString, StopsAt256OctetsWithA254CharacterPreview) {
    RecordBuilder record;
    for (int i = 0; i < 300; ++i) record.u8('A');
    Wire w(record);
    IeHexDataString hex;
    hex.decode(w.d, 300);
    // The list holds 256 octets, and the other 44 of the 300 stay unread for whoever decodes next.
    EXPECT_EQ(hex.octets.size(), 256u);
    EXPECT_EQ(w.d.getNofBitsLeft(), 44u * 8);
    hex.decodeText(w.t);
    EXPECT_EQ(w.sink.calls.front(), "beginArray(Data string (hex)," + std::string(254, 'A') + ")");
    // One call opens the array, three belong to each item and one closes it: 770 in all. The items
    // are not shortened along with the preview.
    EXPECT_EQ(w.sink.calls.size(), 1 + 256 * 3 + 1u);
    EXPECT_EQ(TestKit::callsFrom(w.sink.calls, "beginArrayItem(255,41 (A))"),
              (std::vector<std::string>{"beginArrayItem(255,41 (A))", "skipBits(8)", "endArrayItem(255)", "endArray()"}));
}

TEST(HexDataString, PreviewTakesOneCharacterPerOctetUpTo254) {
    // The pair 255 and 254 is the turning point: the preview stops growing while the items go on.
    const std::pair<unsigned, std::size_t> cases[] = {{0, 0}, {1, 1}, {253, 253}, {254, 254}, {255, 254}};
    for (const auto& [octets, shown] : cases) {
        RecordBuilder record;
        // Odd positions hold 0x01, which is not printable, so the expected preview alternates
        // between z and an underscore.
        for (unsigned i = 0; i < octets; ++i) record.u8(i % 2 ? 0x01 : 'z');
        Wire w(record);
        IeHexDataString hex;
        hex.decode(w.d, octets);
        hex.decodeText(w.t);
        std::string preview;
        for (std::size_t i = 0; i < shown; ++i) preview += i % 2 ? '_' : 'z';
        EXPECT_EQ(w.sink.calls.front(), "beginArray(Data string (hex)," + preview + ")") << octets;
        EXPECT_EQ(w.sink.calls.size(), 1 + octets * 3 + 1u) << octets;
    }
}

TEST(HexDataString, NothingReadForLengthZeroOrAfterAnError) {
    Wire w(RecordBuilder().hex("41 42"));
    IeHexDataString hex;
    hex.decode(w.d, 0);
    EXPECT_EQ(w.d.getPos(), 0u);
    hex.decodeText(w.t);
    // An empty string still writes its array, so the reader sees that the element was there.
    EXPECT_EQ(w.sink.calls, (Calls{"beginArray(Data string (hex),)", "endArray()"}));

    w.errors.addError("earlier");
    // There are two octets to read, so it is the earlier error alone that keeps the list empty and
    // the position at 0.
    hex.decode(w.d, 2);
    EXPECT_EQ(hex.octets.size(), 0u);
    EXPECT_EQ(w.d.getPos(), 0u);
}

TEST(HexDataString, ReadPastTheEndIsCountedThenTheLoopStops) {
    Wire w(RecordBuilder().hex("41"));
    IeHexDataString hex;
    hex.decode(w.d, 5);
    // The first octet is read, the second read fails and is kept, and the error then stops the
    // loop before the third. That also explains why there is one error and not four.
    EXPECT_EQ(hex.octets.size(), 2u);
    EXPECT_EQ(TestKit::errors(w.errors).size(), 1u);
}

TEST(ByteString, CStringIsCutTo255AndToTheCallersBufferAndEndsAtAZeroOctet) {
    RecordBuilder record;
    for (int i = 0; i < 256; ++i) record.u8('x');
    Wire w(record);
    IeByteString full;
    // 256 octets are one more than the C string may hold, so the limit of 255 characters takes
    // effect even where the buffer has room.
    full.decode(w.d, 256);
    ASSERT_EQ(full.octets.size(), 256u);
    IeByteString withZero;
    // The zero octet in the middle ends the C string, although all four octets are in the list.
    const std::uint8_t abc[] = {0x41, 0x42, 0x00, 0x43};
    withZero.assign(abc, 4);

    struct Case {
        const IeByteString* string;
        std::size_t size;
        std::string text;
    };
    const Case cases[] = {
        {&full, 256, std::string(255, 'x')},
        {&full, 400, std::string(255, 'x')},  // 255 at most, whatever the room
        {&full, 255, std::string(254, 'x')},
        {&full, 4, "xxx"},
        {&full, 1, ""},
        {&withZero, 256, "AB"},
        {&withZero, 2, "A"},
    };
    for (const Case& c : cases) {
        // One character more than the function is told about. It keeps its mark unless something
        // is written past the given size.
        std::vector<char> buf(c.size + 1, '#');
        EXPECT_EQ(byteStringToCString(*c.string, buf.data(), c.size), buf.data());
        EXPECT_EQ(std::string(buf.data()), c.text) << c.size;
        EXPECT_EQ(buf[c.size], '#') << c.size;  // nothing past the buffer
    }
    char untouched = '#';
    EXPECT_EQ(byteStringToCString(full, &untouched, 0), &untouched);
    // With size 0 not even the terminator may be written, so the single character keeps its mark.
    EXPECT_EQ(untouched, '#');
}

TEST(BcdNumber, AssignKeepsAtMost128DigitsReplacingEarlierOnes) {
    std::vector<std::uint8_t> digits(200);
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = static_cast<std::uint8_t>(i % 10);
    IeBcdNumber number;
    const std::uint8_t earlier[] = {9, 9, 9};
    // The three earlier digits must vanish. If assign appended, the text would begin with 999.
    number.assign(earlier, 3);
    number.assign(digits.data(), digits.size());
    EXPECT_EQ(number.digits.size(), 128u);
    std::string shown;
    for (int i = 0; i < 128; ++i) shown += static_cast<char>('0' + i % 10);
    // The braces are needed: with RecordBuilder() in the parentheses this line would declare a
    // function named w.
    Wire w(RecordBuilder{});
    number.decodeText(w.t);
    // The digits stand in the header text of the array, which has no items.
    EXPECT_EQ(w.sink.calls, (Calls{"beginArray(Number," + shown + ")", "endArray()"}));
}

TEST(ByteString, TextIsAnArrayOfChars) {
    Wire w(RecordBuilder().hex("41 42"));
    IeByteString s;
    s.decode(w.d, 2);
    s.decodeText(w.t);
    // Each character is written as a number field, so "A" appears as 65, and the title text of the
    // array stays empty.
    EXPECT_EQ(w.sink.calls, (Calls{"beginArray(String,)", "beginArrayItem(0,)", "addUInt(8,65,Char)",
                                   "endArrayItem(0)", "beginArrayItem(1,)", "addUInt(8,66,Char)", "endArrayItem(1)",
                                   "endArray()"}));
}

TEST(TextByteString, GroupHoldsTheTextAndNothingElse) {
    Wire w(RecordBuilder().hex("4F 4B 21"));
    IeTextByteString text;
    // Two of the three octets are asked for, so the 21 is neither shown nor consumed.
    text.decode(w.d, 2);
    showGroup(w.t, "Value", text);
    // No skipBits follows for the 16 bits of the text, so the calls do not account for them.
    EXPECT_EQ(w.sink.calls, (Calls{"beginGroup(Value,OK)", "endGroup()"}));
    EXPECT_EQ(w.d.getPos(), 16u);
}

TEST(LengthString, LengthOctetLimitsTheString) {
    Wire w(RecordBuilder().hex("02 4F 4B 21"));
    IeLengthString text;
    text.decode(w.d);
    showGroup(w.t, "Name", text);
    // The length octet 02 limits the text to two characters and the 21 stays out. The one width
    // accounted for is that of the length octet.
    EXPECT_EQ(w.sink.calls, (Calls{"beginGroup(Name,OK)", "skipBits(8)", "endGroup()"}));
}

TEST(IpAddress, SelectorChoosesTheAlternative) {
    // The first octet selects the form. For 00 the octets behind it are left alone. For 04 and 06
    // the whole address is written with the width of its first part, and the other parts follow as
    // skipBits: 4 * 8 bits or 8 * 16 bits.
    struct Case {
        const char* hex;
        Calls calls;
    };
    const Case cases[] = {
        {"00 C0 A8", {"skipBits(8)", "beginGroup(No IP Address,)", "endGroup()"}},
        {"04 C0 A8 00 01",
         {"skipBits(8)", "beginGroup(IP v4 Address,)", "addText(8,Address,192.168.0.1)", "skipBits(8)", "skipBits(8)",
          "skipBits(8)", "endGroup()"}},
        {"06 0000 0000 0000 0000 0000 0000 0000 0001",
         {"skipBits(8)", "beginGroup(IP v6 Address,)", "addText(16,Address,0000:0000:0000:0000:0000:0000:0000:0001)",
          "skipBits(16)", "skipBits(16)", "skipBits(16)", "skipBits(16)", "skipBits(16)", "skipBits(16)",
          "skipBits(16)", "endGroup()"}},
    };
    for (const Case& c : cases) {
        Wire w(RecordBuilder().hex(c.hex));
        IeIpAddress address;
        address.decode(w.d);
        address.decodeText(w.t);
        EXPECT_EQ(w.sink.calls, c.calls) << c.hex;
    }
}

TEST(IpAddress, MasksUseTheirOwnLabel) {
    Wire w(RecordBuilder().hex("FF FF FF 00  FFFF FFFF 0000 0000 0000 0000 0000 ABCD"));
    IeIpv4AddressMask v4;
    IeIpv6AddressMask v6;
    // Both masks come from one record, one after the other: four octets for the first and sixteen
    // for the second.
    v4.decode(w.d);
    v6.decode(w.d);
    v4.decodeText(w.t);
    v6.decodeText(w.t);
    EXPECT_EQ(w.sink.calls.at(0), "addText(8,Address mask,255.255.255.0)");
    // The first mask makes four calls, 0 to 3, one text and three skips, so the second one starts
    // at index 4.
    EXPECT_EQ(w.sink.calls.at(4), "addText(16,Address mask,FFFF:FFFF:0000:0000:0000:0000:0000:ABCD)");
}

TEST(OtherGenericTypes, Texts) {
    Wire w(RecordBuilder().hex("00 41 00 42 01 23  A0  07"));
    IeWideString wide;
    // The odd fifth octet is left unread. The position stops at bit 32, and the next string starts
    // with the octet 01.
    wide.decode(w.d, 5);  // two characters
    IeWideString third;
    third.decode(w.d, 2);  // 0x0123: not in the narrow set
    IeBitArray bits;
    // A0 begins with the bits 101, which become the three items.
    bits.decode(w.d, 3);
    IeData64k data;
    // Skips the other five bits of A0, so that the next element starts on the octet 07.
    w.d.jumpBits(5);
    data.decode(w.d, 1);
    IeBcdNumber number;
    const std::uint8_t digits[] = {1, 2, 15, 3, 10};
    // 15 is left out of the text and 10 is shown as an asterisk, so these five digits give "123*".
    number.assign(digits, 5);
    IeBitPosition position;
    // The value is set by hand, so nothing is read for it. It is still written with its width of
    // 16 bits.
    position.value = 513;
    IeInt32Text int32;
    int32.value = -5;
    ValueText buf;

    wide.decodeText(w.t);
    third.decodeText(w.t);
    bits.decodeText(w.t);
    data.decodeText(w.t);
    number.decodeText(w.t);
    position.decodeText(w.t);
    EXPECT_EQ(w.sink.calls,
              (Calls{"beginArray(Text string,AB)", "endArray()", "beginArray(Text string,?)", "endArray()",
                     "beginArray(Bit Array,)", "beginArrayItem(0,1)", "skipBits(1)", "endArrayItem(0)",
                     "beginArrayItem(1,0)", "skipBits(1)", "endArrayItem(1)", "beginArrayItem(2,1)", "skipBits(1)",
                     "endArrayItem(2)", "endArray()", "beginArray(Data,)", "beginArrayItem(0,)",
                     "addUInt(8,7,byte)", "endArrayItem(0)", "endArray()", "beginArray(Number,123*)", "endArray()",
                     "addUInt(16,513,bitPosition)"}));
    EXPECT_STREQ(int32.valueText(buf.data(), ValueText::size), "-5");
}

}  // namespace
