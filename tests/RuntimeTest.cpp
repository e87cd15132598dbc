// The runtime stand-in's bit reader, error collector, catalogue container and
// text formatter, and the decode context on top of them.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

#include "TestKit.h"
#include "decode/DecodeData.h"
#include "decode/Recycled.h"

using namespace Morvik::Zibrel::Runtime;
using TestKit::RecordBuilder;

namespace {

// Members are made in the order they are declared, and data is built from log and errors, so both
// must stay above it. Each Reader begins at bit 0 with no entries in errors.
struct Reader {
    explicit Reader(const RecordBuilder& b) : log(b.log(0, 0)), data(log, errors) {}
    Log log;
    ErrorInfo errors;
    DecodeData data;
};

// The three fields pack into 101 1010100101 001, the octets B5 29. The middle field starts at bit
// 3 and ends at bit 12, so it has to be joined from both octets.
TEST(BitReader, ReadsMostSignificantBitFirstAcrossOctets) {
    Reader r(RecordBuilder().bits(3, 5).bits(10, 0x2A5).bits(3, 1));
    EXPECT_EQ(r.data.decodeUnsignedBits(3), 5u);
    EXPECT_EQ(r.data.decodeUnsignedBits(10), 0x2A5u);
    EXPECT_EQ(r.data.decodeUnsignedBits(3), 1u);
    EXPECT_FALSE(r.errors.isErrorOrWarning());
}

// The ten bits in front leave the later fields off the octet boundaries, so octet order is
// reversed on unaligned reads too: 7C 00 read at bit 10 gives 0x007C, which is 124, and FE FF
// gives 0xFFFE, which is -2 when signed.
TEST(BitReader, SignedAndLittleEndianReaders) {
    Reader r(RecordBuilder().bits(10, 0x3FF).hex("7C 00").hex("FE FF").hex("78 56 34 12").u32(0x80000000u));
    EXPECT_EQ(r.data.decodeSignedBits(10), -1);
    EXPECT_EQ(r.data.decodeUnsignedBitsLittleEndian(16), 124u);
    EXPECT_EQ(r.data.decodeSignedBitsLittleEndian(16), -2);
    EXPECT_EQ(r.data.decodeUnsignedBitsLittleEndian(32), 0x12345678u);
    // At the full width of 32 bits the top bit is already the sign of an int, so there is nothing
    // left to extend.
    EXPECT_EQ(r.data.decodeSignedBits(32), static_cast<int>(0x80000000u));
}

TEST(BitReader, ReadPastTheEndGivesZeroFlagsAnErrorAndStillAdvances) {
    Reader r(RecordBuilder().u8(0xFF));
    EXPECT_EQ(r.data.decodeUnsignedBits(4), 15u);
    // Only 4 of the 8 bits asked for are there. The result is 0, not the four ones that could
    // still be read, so a short field never yields a partial value.
    EXPECT_EQ(r.data.decodeUnsignedBits(8), 0u);
    EXPECT_TRUE(r.errors.isError());
    // The position moves by the width asked, 4 + 8 = 12, though the payload has 8 bits. The count
    // of bits left then has to stop at 0, where a plain unsigned 8 - 12 would wrap to a huge
    // number.
    EXPECT_EQ(r.data.getPos(), 12u);
    EXPECT_EQ(r.data.getNofBitsLeft(), 0u);
    ASSERT_EQ(TestKit::errors(r.errors).size(), 1u);
    EXPECT_NE(TestKit::errors(r.errors)[0].find("bitpos 4"), std::string::npos);
}

TEST(BitReader, ALimitBeyondThePayloadNeverReadsPastIt) {
    Reader r(RecordBuilder().u8(0xAB));
    r.data.pushIeLimit(1000);  // cut to the 8 bits that are there
    EXPECT_EQ(r.data.getNofBitsLeft(), 8u);
    EXPECT_EQ(r.data.decodeUnsignedBits(16), 0u);
    EXPECT_TRUE(r.errors.isError());
    // The failed read has moved the position to 16. Popping the limit puts it at the end of the
    // limit, which was cut to 8, so here the pop moves backwards.
    r.data.popIeLimit();
    EXPECT_EQ(r.data.getPos(), 8u);
}

TEST(BitReader, TryBitsMovesOnlyOnAMatchAndNeverFlags) {
    Reader r(RecordBuilder().u16(0x1234));
    EXPECT_FALSE(r.data.tryBits(16, 0x1235));
    EXPECT_EQ(r.data.getPos(), 0u);
    EXPECT_TRUE(r.data.tryBits(8, 0x12));
    EXPECT_EQ(r.data.getPos(), 8u);
    // 0x3400 is what the last octet would give if zeros were filled in behind it. The match is
    // refused all the same, since 8 bits are left and 16 are asked.
    EXPECT_FALSE(r.data.tryBits(16, 0x3400));  // fewer bits left than asked
    EXPECT_EQ(r.data.getPos(), 8u);
    EXPECT_FALSE(r.errors.isErrorOrWarning());
}

// The reader takes whole octets and shifts; this reads the same field one bit
// at a time.
unsigned bitByBit(const std::vector<std::uint8_t>& payload, unsigned pos, unsigned nbits) {
    // There is no bounds check, so the caller must see to it that pos + nbits stays within the
    // payload, and nbits at 32 or less to fit the result. Bit 0 is the top bit of the first octet:
    // for A5 0F, two bits at 7 take shift 0 of A5 and shift 7 of 0F, giving binary 10, or 2.
    unsigned value = 0;
    for (unsigned bit = pos; bit < pos + nbits; ++bit) value = (value << 1) | ((payload[bit / 8] >> (7 - bit % 8)) & 1u);
    return value;
}

TEST(BitReader, EveryWidthAtEveryOffsetReadsAsBitByBitUpToTheEnd) {
    // Ones and zeros in runs of every length, so that each field differs.
    const RecordBuilder record = RecordBuilder().hex("A5 0F F0 81 7E C3 3C FF 00 96");
    const std::vector<std::uint8_t> payload = record.payload();
    const unsigned size = static_cast<unsigned>(payload.size() * 8);
    // The ten octets make 80 bits, so the ends are 80, 77 and 17: the payload's own end, one
    // inside the last octet, and one a single bit into the third octet, with plenty of payload
    // behind it that must not be read.
    for (unsigned end : {size, size - 3, 17u}) {  // the payload's end, or a limit before it
        for (unsigned pos = 0; pos <= end; ++pos) {
            for (unsigned nbits = 1; nbits <= 32; ++nbits) {
                // A new reader is made for each combination because a recorded error stays in the
                // collector, and would make the isError check below fail for the fields that fit.
                Reader r(record);
                // A limit counts from the current position, so it is pushed while that is still 0;
                // after setPos it would end at pos + end instead.
                r.data.pushIeLimit(end);
                r.data.setPos(pos);
                const bool fits = pos + nbits <= end;
                const unsigned expected = fits ? bitByBit(payload, pos, nbits) : 0;
                EXPECT_EQ(r.data.decodeUnsignedBits(nbits), expected) << pos << "+" << nbits << " end " << end;
                EXPECT_EQ(r.errors.isError(), !fits) << pos << "+" << nbits << " end " << end;
                EXPECT_EQ(r.data.getPos(), pos + nbits);
                r.data.setPos(pos);
                // When the field does not fit, expected is 0, the value the failed read gave.
                // tryBits must still say no, and leave the position alone, where
                // decodeUnsignedBits moved it.
                EXPECT_EQ(r.data.tryBits(nbits, expected), fits) << pos << "+" << nbits << " end " << end;
                EXPECT_EQ(r.data.getPos(), fits ? pos + nbits : pos);
                r.data.setPos(pos);
                if (fits) {
                    // Flipping the lowest bit gives a value that still fits the width, since nbits
                    // is at least 1, but differs from the field in that one bit.
                    EXPECT_FALSE(r.data.tryBits(nbits, expected ^ 1u));
                }
            }
        }
    }
}

TEST(BitReader, PayloadsShorterThanTwoWordsReadAsBitByBit) {
    // Fields near the end come out of the copy of the last eight octets, the
    // whole payload and zeros behind it when it is shorter.
    const std::vector<std::uint8_t> pattern = {0xA5, 0x0F, 0xF0, 0x81, 0x7E, 0xC3, 0x3C, 0xFF, 0x96};
    // Zero octets are included: the loop over widths then does nothing, and the checks with no
    // bits still run at position 0. Nine octets are one more than the eight that are copied.
    for (std::size_t octets = 0; octets <= pattern.size(); ++octets) {
        const std::vector<std::uint8_t> payload(pattern.begin(), pattern.begin() + static_cast<long>(octets));
        const RecordBuilder record = RecordBuilder().octets(payload);
        const unsigned size = static_cast<unsigned>(octets * 8);
        for (unsigned pos = 0; pos <= size; ++pos) {
            for (unsigned nbits = 1; nbits <= 32 && pos + nbits <= size; ++nbits) {
                Reader r(record);
                r.data.setPos(pos);
                const unsigned expected = bitByBit(payload, pos, nbits);
                EXPECT_EQ(r.data.decodeUnsignedBits(nbits), expected) << octets << ": " << pos << "+" << nbits;
                r.data.setPos(pos);
                EXPECT_TRUE(r.data.tryBits(nbits, expected)) << octets << ": " << pos << "+" << nbits;
                EXPECT_FALSE(r.errors.isErrorOrWarning());
            }
            // No bits: 0, nothing flagged, up to the end.
            Reader r(record);
            r.data.setPos(pos);
            EXPECT_EQ(r.data.decodeUnsignedBits(0), 0u);
            // A field of no bits has the value 0, so it matches 0 and nothing else, and neither
            // answer moves the position.
            EXPECT_FALSE(r.data.tryBits(0, 1));
            EXPECT_TRUE(r.data.tryBits(0, 0));
            EXPECT_EQ(r.data.getPos(), pos);
            EXPECT_FALSE(r.errors.isErrorOrWarning());
        }
    }
}

TEST(BitReader, ACopyOfAReaderOfAShortPayloadReadsItsOwnCopy) {
    // A payload shorter than a word is read from the reader's copy of it.
    const Log shortLog = RecordBuilder().hex("C3 5A 0F").log(0, 0);
    const Log otherLog = RecordBuilder().hex("00 00 00").log(0, 0);
    BitData original(shortLog);
    const BitData copied(original);
    BitData assigned(otherLog);
    assigned = original;
    // The original is overwritten with zeros before the copies are read. A copy that still pointed
    // into the original's own storage would now read 0 in place of its bits.
    original = BitData(otherLog);
    ErrorInfo errors;
    for (const BitData* bits : std::initializer_list<const BitData*>{&copied, &assigned}) {
        // The position is kept outside BitData, so each copy gets its own, starting at 4. Sixteen
        // bits from there in C3 5A 0F are 3 5A 0, or 0x35A0, which ends at bit 20 and leaves 4 of
        // 24.
        BitPos pos(4);
        EXPECT_EQ(bits->decodeUnsignedBits(pos, 16, errors), 0x35A0u);
        EXPECT_EQ(bits->getNofBitsLeft(pos, errors), 4u);
    }
    EXPECT_FALSE(errors.isErrorOrWarning());
}

TEST(BitReader, LittleEndianReadersOfOneAndThreeOctets) {
    Reader r(RecordBuilder().hex("01 02 83 FE").bits(12, 0xABC));
    EXPECT_EQ(r.data.decodeUnsignedBitsLittleEndian(24), 0x830201u);
    EXPECT_EQ(r.data.decodeSignedBitsLittleEndian(8), -2);
    EXPECT_EQ(r.data.decodeUnsignedBitsLittleEndian(12), 0xABCu);  // not whole octets: as read
    EXPECT_FALSE(r.errors.isErrorOrWarning());
}

TEST(BitReader, AShortReadNamesTheBitsAskedThePositionAndTheBitsLeft) {
    // posAfter is the position after the failed read. It is pos plus the width, with two
    // exceptions among the cases: 40 bits count as 32, in the text as in the position, and a
    // position near the top of the range stays put, as 4294967290 + 32 would wrap round to 26.
    struct Case {
        unsigned limit;  // pushed at bit 0; 0 for none
        unsigned pos;
        unsigned nbits;
        const char* text;
        unsigned posAfter;
    };
    // The case with 0 bits at position 20 is an error because the position is already beyond the
    // 16 bits of payload; at the very end, a read of no bits flags nothing.
    const Case cases[] = {
        {0, 0, 17, "Read of 17 bits at bitpos 0 with 16 bits left", 17},
        {0, 7, 10, "Read of 10 bits at bitpos 7 with 9 bits left", 17},
        {0, 16, 9, "Read of 9 bits at bitpos 16 with 0 bits left", 25},
        {0, 20, 0, "Read of 0 bits at bitpos 20 with 0 bits left", 20},
        {0, 0, 40, "Read of 32 bits at bitpos 0 with 16 bits left", 32},
        {0, 4294967290u, 32, "Read of 32 bits at bitpos 4294967290 with 0 bits left", 4294967290u},
        {12, 0, 13, "Read of 13 bits at bitpos 0 with 12 bits left", 13},
        {12, 3, 10, "Read of 10 bits at bitpos 3 with 9 bits left", 13},
    };
    for (const Case& c : cases) {
        Reader r(RecordBuilder().hex("A5 0F"));
        // Pushed before setPos, so that the limit is measured from bit 0 as the table says.
        if (c.limit > 0) r.data.pushIeLimit(c.limit);
        r.data.setPos(c.pos);
        EXPECT_EQ(r.data.decodeUnsignedBits(c.nbits), 0u) << c.text;
        EXPECT_EQ(r.data.getPos(), c.posAfter) << c.text;
        // The whole list is compared, so a short read must leave exactly one entry, and that one
        // an error.
        EXPECT_EQ(TestKit::errors(r.errors), std::vector<std::string>{c.text});
        EXPECT_TRUE(TestKit::warnings(r.errors).empty());
    }
    // More than 32 bits that fit: 32 of them are read.
    Reader r(RecordBuilder().hex("12 34 56 78 9A"));
    EXPECT_EQ(r.data.decodeUnsignedBits(40), 0x12345678u);
    EXPECT_EQ(r.data.getPos(), 32u);
    EXPECT_FALSE(r.errors.isErrorOrWarning());
}

TEST(BitReader, JumpsNeverFlagAndRefuseToGoBelowZero) {
    Reader r(RecordBuilder().u8(0));
    EXPECT_TRUE(r.data.jumpBits(100));
    EXPECT_EQ(r.data.getNofBitsLeft(), 0u);
    // 100 - 101 would be -1, so the jump is refused whole: the position stays at 100 and is not
    // set to 0. Forward jumps have no such bound, as the first one goes well past the 8 bits of
    // payload.
    EXPECT_FALSE(r.data.jumpBits(-101));
    EXPECT_EQ(r.data.getPos(), 100u);
    EXPECT_FALSE(r.errors.isErrorOrWarning());
}

TEST(BitReader, PopWithoutALimitGivesThePayloadEnd) {
    Log log = RecordBuilder().u16(0).log(0, 0);
    BitData bits(log);
    // Nothing was pushed, so the pop has no limit to give back and answers with the payload's
    // length in bits.
    EXPECT_EQ(bits.popBitLimit(), 16u);
}

TEST(DecodeContext, LimitsNestAndCutToWhatIsLeft) {
    Reader r(RecordBuilder().zeros(120));
    r.data.setPos(8);
    r.data.pushIeLimit(64);  // outer: bits 8..72
    r.data.jumpBits(16);     // at 24, 48 left before the outer limit
    // 24 + 80 would end at 104, past the outer end at 72, so the inner limit is cut to 72 and 48
    // bits are left.
    r.data.pushIeLimit(80);
    EXPECT_EQ(r.data.getNofBitsLeft(), 48u);
    r.data.decodeUnsignedBits(8);
    // The read stopped at 32, but the pop moves on to the end of the limit at 72, skipping what
    // was not read. Code after a pop can therefore count on the position whatever was read inside.
    r.data.popIeLimit();
    EXPECT_EQ(r.data.getPos(), 72u);
    r.data.pushIeLimit(0);
    EXPECT_EQ(r.data.getNofBitsLeft(), 0u);
    r.data.popIeLimit();
    r.data.popIeLimit();
    EXPECT_EQ(r.data.getPos(), 72u);
    // The same 48 as before comes from another end: with both limits gone, the payload's 120 bits
    // less the 72 passed.
    EXPECT_EQ(r.data.getNofBitsLeft(), 48u);
}

TEST(BitReader, LimitsNestAsDeepAsTheyArePushed) {
    Log log = RecordBuilder().zeros(64).log(0, 0);
    BitData bits(log);
    ErrorInfo errors;
    BitPos pos(0);
    for (unsigned depth = 1; depth <= 20; ++depth) {  // each limit one bit nearer
        // Limits at this level are absolute bit positions, as the call takes no current position.
        // Cutting an inner limit to the outer one is seen only through DecodeData: here 100 is
        // pushed over 44 and 64 bits are left, not 44.
        bits.pushBitLimit(64 - depth);
        EXPECT_EQ(bits.getNofBitsLeft(pos, errors), 64 - depth);
    }
    bits.pushBitLimit(100);  // beyond the payload: the payload's end holds
    EXPECT_EQ(bits.getNofBitsLeft(pos, errors), 64u);
    // The pop gives the limit as it was pushed, not as it was cut to the payload, and brings back
    // the one below it, 44.
    EXPECT_EQ(bits.popBitLimit(), 100u);
    for (unsigned depth = 20; depth >= 1; --depth) {
        EXPECT_EQ(bits.getNofBitsLeft(pos, errors), 64 - depth);
        EXPECT_EQ(bits.popBitLimit(), 64 - depth);
    }
    EXPECT_EQ(bits.getNofBitsLeft(pos, errors), 64u);
    EXPECT_EQ(bits.popBitLimit(), 64u);
}

TEST(DecodeContext, RangeFaultTextsAreWarnings) {
    Reader r(RecordBuilder().u8(0));
    r.data.reportRangeFault("PrimarySC", 600, 0, 511, 104, 120);
    r.data.reportSignedRangeFault("OpenLoopPowerOffset", -20, -155, -30, 48, 64);
    // A value out of range is only a warning, so code that asks isError goes on, while
    // isErrorOrWarning still sees it.
    EXPECT_FALSE(r.errors.isError());
    EXPECT_TRUE(r.errors.isErrorOrWarning());
    EXPECT_EQ(TestKit::warnings(r.errors),
              (std::vector<std::string>{
                  "Range fault in field PrimarySC, value = 600, range = [0, 511], bitpos [104, 120]",
                  "Range fault in field OpenLoopPowerOffset, value = -20, range = [-155, -30], bitpos [48, 64]"}));
}

TEST(DecodeContext, RangeFaultTextsWithNumbersAtTheirLongest) {
    Reader r(RecordBuilder().u8(0));
    // The value is unsigned and the bounds are signed, so 4294967295 must not come out as -1. The
    // two bit positions are printed as given, even when the second is lower than the first.
    r.data.reportRangeFault("F", 4294967295u, INT_MIN, INT_MAX, 4294967295u, 0);
    // An empty name is not replaced by anything: the text keeps the blank on its left and the
    // comma on its right.
    r.data.reportSignedRangeFault("", INT_MIN, -1, 0, 0, 7);
    EXPECT_EQ(TestKit::warnings(r.errors),
              (std::vector<std::string>{
                  "Range fault in field F, value = 4294967295, range = [-2147483648, 2147483647], "
                  "bitpos [4294967295, 0]",
                  "Range fault in field , value = -2147483648, range = [-1, 0], bitpos [0, 7]"}));
}

TEST(DecodeContext, KeepsTheHeaderKindAndTheLayer3Start) {
    Log log = RecordBuilder().u32(0).log(4280, 0x9500);
    ErrorInfo errors;
    DecodeData d(log, errors);
    EXPECT_EQ(d.getHeaderKind(), 4280u);
    // The jump moves the position to 24, and markL3Start keeps the position at the time of the
    // call, so it has to come after the jump.
    d.jumpBits(24);
    d.markL3Start();
    EXPECT_EQ(d.getL3Start(), 24u);
}

TEST(TextFormatter, WritesOneIndentedLinePerNode) {
    TextHierFormatData f(Direction::Downlink);
    f.prepare();
    f.beginMessage("Title");
    f.addUInt(8, 7, "Count");
    f.addInt(8, -3, "Offset");
    // An empty value leaves out the colon for groups, arrays and items, but not for addText, which
    // writes the name, a colon and a blank even then. The widths given and skipBits leave no trace
    // in the text.
    f.beginGroup("Group", "");
    f.addText(8, "Kind", "(1) One  ");
    f.skipBits(16);
    f.endGroup();
    f.beginArray("List", "");
    f.beginArrayItem(0, "");
    f.beginGroup("Cell", "12.50");
    f.endGroup();
    f.endArrayItem(0);
    f.beginArrayItem(1, "AB");
    f.endArrayItem(1);
    f.endArray();
    f.endMessage();
    f.endGroup();  // unbalanced: tolerated
    EXPECT_EQ(f.getText(),
              "Title\n"
              "  Count: 7\n"
              "  Offset: -3\n"
              "  Group\n"
              "    Kind: (1) One  \n"
              "  List\n"
              "    [0]\n"
              "      Cell: 12.50\n"
              "    [1]: AB\n");
}

TEST(TextFormatter, ATextLongerThanAPartComesOutWhole) {
    // Lines of every length from 1 to 300 characters at depths 1 to 4, in
    // rounds until the text spans several parts; lines straddle their ends.
    TextHierFormatData f(Direction::Uplink);
    std::string expected;
    f.beginMessage("T");
    expected += "T\n";
    unsigned depth = 1;
    for (std::size_t round = 0; expected.size() < 3 * TextHierFormatData::kPart + 12345; ++round) {
        for (std::size_t n = 1; n <= 300; ++n) {
            // The letter changes with both the length and the round, so that parts swapped, lost
            // or written twice would not pass for the right text.
            const std::string name(n, static_cast<char>('a' + (n + round) % 26));
            const std::string indent(2 * depth, ' ');
            f.addUInt(8, static_cast<unsigned>(n), name.c_str());
            expected += indent + name + ": " + std::to_string(n) + "\n";
            f.addText(8, name.c_str(), "");
            expected += indent + name + ": \n";
            f.beginArrayItem(static_cast<int>(round), name.c_str());
            expected += indent + "[" + std::to_string(round) + "]: " + name + "\n";
            ++depth;
            // Each item opened stays open for the next three lengths, then the loop closes down to
            // depth 1. As 300 is a multiple of 4, a round ends at depth 1 too. The index passed to
            // endArrayItem is 0 whatever was opened, and the expected text does not depend on it.
            for (; n % 4 == 0 && depth > 1; --depth) f.endArrayItem(0);
        }
    }
    // The copying getText comes first, because the one on the moved formatter may take its text
    // away.
    const std::string copy = f.getText();
    EXPECT_TRUE(copy == expected);  // not printed when they differ: several megabytes
    EXPECT_TRUE(std::move(f).getText() == expected);
}

TEST(TextFormatter, FormattersAliveTogetherAndOneAfterTheOtherKeepTheirOwnTexts) {
    // The first formatter of a thread writes into the buffer the thread
    // keeps; one made while it lives writes into its own.
    auto outer = std::make_unique<TextHierFormatData>(Direction::Downlink);
    outer->beginMessage("Outer");
    {
        TextHierFormatData inner(Direction::Downlink);
        inner.beginMessage("Inner");
        inner.addUInt(8, 1, "A");
        // Writing to the outer formatter while the inner one is half done shows at once if the two
        // shared a buffer: the line would turn up in the wrong text.
        outer->addUInt(8, 2, "B");
        EXPECT_EQ(std::move(inner).getText(), "Inner\n  A: 1\n");
    }
    outer->addText(8, "C", "three");
    EXPECT_EQ(std::move(*outer).getText(), "Outer\n  B: 2\n  C: three\n");
    outer.reset();
    // After a long text, the kept buffer gives the next text nothing of it.
    {
        TextHierFormatData longText(Direction::Downlink);
        for (int i = 0; i < 5000; ++i) longText.addText(8, "Filler", "xxxxxxxxxxxxxxxxxxxxxxxx");
        // With no message begun there is no indent, so each line is 6 + 2 + 24 + 1 = 33
        // characters: name, colon and blank, value, line end.
        EXPECT_EQ(std::move(longText).getText().size(), 5000u * 33);
    }
    TextHierFormatData next(Direction::Downlink);
    next.beginMessage("Next");
    const std::string text = std::move(next).getText();
    EXPECT_EQ(text, "Next\n");
    EXPECT_LT(text.capacity(), 64u);  // a text of its own size, not the buffer
}

TEST(ErrorCollector, KeepsEveryEntryInOrderPastItsOwnRoom) {
    // Entries of many lengths, empty and far longer than the collector's own
    // room among them, until they must have moved to the heap.
    ErrorInfo errors;
    std::vector<std::pair<bool, std::string>> expected;
    for (std::size_t i = 0; i < 60; ++i) {
        const bool isError = i % 3 == 0;
        // Lengths run from 0 to 16 and start again, so entries 0, 17, 34 and 51 are empty, and
        // entry 7 alone is 1500 long.
        const std::string text = i == 7 ? std::string(1500, 'L') : std::string(i % 17, static_cast<char>('a' + i % 26));
        if (isError)
            errors.addError(text);
        else
            errors.addWarning(text);
        expected.emplace_back(isError, text);
        if (i == 0) {
            // The first entry is an error with an empty text, so the collector must go by the
            // entry and not by whether there are characters.
            EXPECT_TRUE(errors.isError());
        }
    }
    const ErrorInfo copy = errors;
    for (const ErrorInfo* e : std::initializer_list<const ErrorInfo*>{&errors, &copy}) {
        std::vector<std::pair<bool, std::string>> seen;
        for (const ErrorInfo::Entry& entry : e->entries()) seen.emplace_back(entry.isError, std::string(entry.text));
        EXPECT_EQ(seen, expected);
    }
    EXPECT_EQ(TestKit::errors(errors).size(), 20u);
    EXPECT_EQ(TestKit::warnings(errors).size(), 40u);
    ErrorInfo none;
    EXPECT_TRUE(none.entries().empty());
    EXPECT_FALSE(none.isErrorOrWarning());
    none.addWarning("");
    EXPECT_TRUE(none.isErrorOrWarning());
    EXPECT_FALSE(none.isError());
}

TEST(ErrorCollector, AnEntryAddedAgainFromTheCollectorsOwnTextKeepsItsText) {
    // The last entry's text added again from the collector's own buffer,
    // while the additions move that buffer to the heap and on.
    ErrorInfo errors;
    const std::string text(100, 'a');
    errors.addWarning(text);
    for (int i = 0; i < 40; ++i) {
        // The last text is looked up afresh each time, since an addition may move the buffer and
        // leave an older view dangling. During add the source lies in that same buffer, so its
        // characters must be copied before the old storage is let go.
        std::string_view last;
        for (const ErrorInfo::Entry& entry : errors.entries()) last = entry.text;
        errors.add(i % 2 == 0, last.data(), last.size());
    }
    std::size_t count = 0;
    for (const ErrorInfo::Entry& entry : errors.entries()) {
        EXPECT_EQ(entry.text, text) << "entry " << count;
        ++count;
    }
    EXPECT_EQ(count, 41u);
}

TEST(ErrorCollector, TextsOfTheReaderAndTheDecodeContextPastItsOwnRoom) {
    // Short reads and range faults, one with a name longer than the own room,
    // written in place until they must have moved to the heap.
    Reader r(RecordBuilder().u8(0x5A));
    const std::string longName(600, 'N');
    std::vector<std::pair<bool, std::string>> expected;
    for (unsigned i = 0; i < 30; ++i) {
        EXPECT_EQ(r.data.decodeUnsignedBits(32), 0u);
        // Every failed read still moves on by 32 bits, so read i starts at 32 * i. Only the first
        // has the payload's 8 bits before it.
        expected.emplace_back(true, "Read of 32 bits at bitpos " + std::to_string(32 * i) + " with " +
                                        (i == 0 ? "8" : "0") + " bits left");
        // True for 5, 15 and 25, so three warnings stand among the 30 errors, and the one at 15
        // carries the long name.
        if (i % 10 == 5) {
            r.data.reportRangeFault(i == 15 ? longName : "Field", i, 0, 3, 1, 2);
            expected.emplace_back(false, "Range fault in field " + (i == 15 ? longName : std::string("Field")) +
                                             ", value = " + std::to_string(i) + ", range = [0, 3], bitpos [1, 2]");
        }
    }
    const ErrorInfo copy = r.errors;
    ErrorInfo assigned;
    // The target of the assignment already holds an entry, which must be gone afterwards and not
    // stand in front of the copied ones.
    assigned.addWarning("replaced");
    assigned = copy;
    for (const ErrorInfo* e : std::initializer_list<const ErrorInfo*>{&r.errors, &copy, &assigned}) {
        std::vector<std::pair<bool, std::string>> seen;
        for (const ErrorInfo::Entry& entry : e->entries()) seen.emplace_back(entry.isError, std::string(entry.text));
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(TestKit::errors(*e).size(), 30u);
    }
}

TEST(Catalogue, KeepsInsertionOrderAndFallsBackToIdZero) {
    StaticMessageInfoManager m;
    m.addStaticMessageInfo(StaticMessageInfo(0, "Unknown Message", "Error"));
    m.addStaticMessageInfo(StaticMessageInfo(7, "Seven", "Cat", "Sub"));
    EXPECT_EQ(m.getStaticMessageInfo(7).getName(), "Seven");
    // Number 8 was never added, so the entry with id 0 answers for it. That entry must therefore
    // be in the catalogue for the lookup to have something to fall back on.
    EXPECT_EQ(m.getStaticMessageInfo(8).getName(), "Unknown Message");
    std::vector<StaticMessageInfo> v(1);
    m.getVector(v);
    // getVector adds to what the vector holds: the one element it was made with stays at index 0,
    // and the two entries follow at 1 and 2.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].getId(), 0u);
    EXPECT_FALSE(v[1].hasSubcategory());
    EXPECT_EQ(v[2].getSubcategory(), "Sub");
}

// The blocks of the objects made for each record, kept by each thread.
TEST(RecycledBlocks, AReleasedBlockServesTheNextObjectOfItsSize) {
    using namespace Morvik::Zibrel::GeneratedCode;
    void* first = recycledNew(200);
    std::memset(first, 1, 200);
    // The size goes back along with the block and must be the one asked for, as the block is kept
    // for later requests of that size.
    recycledDelete(first, 200);
    void* second = recycledNew(200);
    std::memset(second, 2, 200);
    EXPECT_EQ(second, first);
    recycledDelete(second, 200);
}

// A list's storage: it keeps its elements as it grows through the size
// classes and past the largest kept one, and the block of a released list
// serves the next list of its size.
TEST(RecycledBlocks, ListsGrowKeepingTheirElementsAndReuseReleasedStorage) {
    using namespace Morvik::Zibrel::GeneratedCode;
    using List = std::vector<std::uint32_t, RecycledAllocator<std::uint32_t>>;
    const std::uint32_t* released = nullptr;
    {
        List list;
        for (std::uint32_t i = 0; i < 3000; ++i) list.push_back(i * 7);  // up to 12,000 bytes
        for (std::uint32_t i = 0; i < 3000; ++i) ASSERT_EQ(list[i], i * 7);
        // Forty elements of 4 bytes make 160, the size asked again below. Locals are destroyed in
        // reverse order, so this list gives its block back before the large one does. Its address
        // is kept only to be compared, never read through.
        List small(40, 5);
        released = small.data();
    }
    List next(40, 6);
    EXPECT_EQ(next.data(), released);
    // The block still belonged to a list of fives, so the sixes at both ends show that the new
    // list fills its storage anew.
    EXPECT_EQ(next.front(), 6u);
    EXPECT_EQ(next.back(), 6u);
}

#if defined(MORVIK_ASAN)
// Under the address sanitizer a kept block cannot be used until it is
// handed out again.
TEST(RecycledBlocksDeathTest, AKeptBlockIsUnusableUntilHandedOutAgain) {
    using namespace Morvik::Zibrel::GeneratedCode;
    // The statement runs in a child process, which has to die with the given words in its error
    // output. The volatile pointer keeps the compiler from dropping a write whose result nobody
    // reads.
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(recycledNew(200));
            recycledDelete(const_cast<char*>(block), 200);
            block[0] = 1;
        },
        "use-after-poison");
}
#endif

TEST(RecycledBlocks, BlocksLiveTogetherNeverShareMemoryWhateverTheirSizes) {
    using namespace Morvik::Zibrel::GeneratedCode;
    // More blocks of one size than a thread keeps, and more bytes of one
    // size than it keeps in all.
    std::vector<std::size_t> sizes = {1, 8, 64, 65, 2047, 2048, 2049, 70000};
    sizes.insert(sizes.end(), 20, 200);
    sizes.insert(sizes.end(), 40, 1990);
    // The later rounds are served partly from blocks released in the round before, so reused and
    // new blocks are alive side by side.
    for (int round = 0; round < 3; ++round) {
        std::vector<unsigned char*> blocks;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            blocks.push_back(static_cast<unsigned char*>(recycledNew(sizes[i])));
            // Each block is filled with its own number. There are 68 sizes, so the numbers fit in
            // an octet; with more than 255, the comparisons below would no longer hold.
            std::memset(blocks.back(), static_cast<int>(i + 1), sizes[i]);
        }
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_EQ(blocks[i][0], i + 1) << "block " << i << ", round " << round;
            EXPECT_EQ(blocks[i][sizes[i] - 1], i + 1) << "block " << i << ", round " << round;
            // Blocks are released one by one while later ones are still to be checked, so a
            // release that wrote into a neighbour would show in one of the next comparisons.
            recycledDelete(blocks[i], sizes[i]);
        }
    }
}

}  // namespace
