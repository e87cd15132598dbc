// The one writer of numbers and short texts: the digits it makes, and that it
// never writes past its buffer, cutting the text at the buffer's last
// character.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "base/TextWriter.h"

using Morvik::Zibrel::Base::TextWriter;

namespace {

TEST(TextWriter, WritesNumbersInDecimalAndInPaddedHexadecimal) {
    const struct {
        long long value;
        const char* text;
    } decimals[] = {
        {0, "0"},
        {9, "9"},
        {10, "10"},
        {99, "99"},
        {100, "100"},
        {-7, "-7"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
        {4294967295LL, "4294967295"},
        {4294967296LL, "4294967296"},
        {-4294967296LL, "-4294967296"},
        {LLONG_MIN, "-9223372036854775808"},
    };
    for (const auto& c : decimals) {
        char buf[32];
        EXPECT_STREQ(TextWriter(buf, sizeof buf).decimal(c.value).terminated(), c.text);
        if (c.value >= INT_MIN && c.value <= INT_MAX) {
            EXPECT_STREQ(TextWriter(buf, sizeof buf).decimal(static_cast<int>(c.value)).terminated(), c.text);
        }
    }
    char buf[32];
    EXPECT_STREQ(TextWriter(buf, sizeof buf).decimal(4294967295u).terminated(), "4294967295");
    EXPECT_STREQ(TextWriter(buf, sizeof buf).decimal(ULLONG_MAX).terminated(), "18446744073709551615");

    const struct {
        unsigned value;
        std::size_t minDigits;
        const char* text;
    } hexes[] = {
        {0, 1, "0"}, {0, 4, "0000"}, {0xAB, 1, "AB"}, {0xAB, 4, "00AB"}, {0x12345, 4, "12345"},
        {0xFFFFFFFF, 2, "FFFFFFFF"}, {0xF, 8, "0000000F"},
    };
    for (const auto& c : hexes)
        EXPECT_STREQ(TextWriter(buf, sizeof buf).hex(c.value, c.minDigits).terminated(), c.text) << c.text;
}

// Every kind of piece, in a buffer of every size up to past the whole text:
// the text is the whole one cut to size - 1 characters, and nothing past the
// buffer is written (the heap block of just `size` octets shows it to the
// sanitizer build too).
TEST(TextWriter, NeverWritesPastItsBufferAndCutsAtItsLastCharacter) {
    const std::string whole = "IE 4660 (1234h)---- -2147483648 00000000AB|18446744073709551615.";
    const auto write = [](char* buf, std::size_t size) {
        return TextWriter(buf, size)
            .text("IE ")
            .decimal(4660)
            .text(" (", 2)
            .hex(0x1234, 4)
            .character('h')
            .character(')')
            .repeat('-', 4)
            .character(' ')
            .decimal(INT_MIN)
            .character(' ')
            .hex(0xAB, 10)
            .text("|")
            .decimal(ULLONG_MAX)
            .character('.')
            .terminated();
    };
    for (std::size_t size = 1; size <= whole.size() + 3; ++size) {
        char buf[100];
        std::memset(buf, 'x', sizeof buf);
        EXPECT_EQ(write(buf, size), whole.substr(0, size - 1)) << size;
        EXPECT_TRUE(std::all_of(buf + size, buf + sizeof buf, [](char c) { return c == 'x'; })) << size;
        const std::unique_ptr<char[]> exact(new char[size]);
        EXPECT_EQ(write(exact.get(), size), whole.substr(0, size - 1)) << size;
    }
    // Padding far wider than the buffer fills it and stops there.
    char buf[16];
    EXPECT_STREQ(TextWriter(buf, sizeof buf).text("0x").hex(0xAB, 1000).text("h").terminated(), "0x0000000000000");
    EXPECT_STREQ(TextWriter(buf, sizeof buf).repeat(' ', SIZE_MAX).decimal(5).terminated(), "               ");
}

// The text can be taken by its end, unterminated, as the host and the error
// collector take theirs.
TEST(TextWriter, ItsEndIsWhereTheTextStops) {
    char buf[32];
    TextWriter out(buf, 8);
    EXPECT_EQ(out.end(), buf);
    out.text("ab").decimal(123);
    EXPECT_EQ(out.end(), buf + 5);
    EXPECT_EQ(std::string(buf, out.end()), "ab123");
    EXPECT_EQ(out.room(), 2u);
    out.decimal(4567);
    EXPECT_EQ(std::string(buf, out.end()), "ab12345");
    EXPECT_EQ(out.room(), 0u);
}

}  // namespace
