// The value texts' own printf: every text as vsnprintf writes it, cut where
// vsnprintf cuts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "ie/FormatText.h"

using Morvik::Zibrel::GeneratedCode::formatText;

namespace {

// formatText's and vsnprintf's texts of the same call into buffers of `size`.
struct Texts {
    std::string own, reference;
};

Texts texts(std::size_t size, const char* fmt, ...) {
    char own[300], reference[300];
    std::memset(own, 'x', sizeof own);
    std::memset(reference, 'x', sizeof reference);
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    formatText(own, size, fmt, args);
    std::vsnprintf(reference, size, fmt, again);
    va_end(again);
    va_end(args);
    // Up to the terminator, or the untouched buffer's start when size is 0.
    const std::size_t n = size ? size : 4;
    return {std::string(own, n).c_str(), std::string(reference, n).c_str()};
}

// formatText alone, where vsnprintf would take long to count what it cuts.
void own(char* buf, std::size_t size, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    formatText(buf, size, fmt, args);
    va_end(args);
}

#define EXPECT_AS_VSNPRINTF(size, ...)                     \
    do {                                                   \
        Texts t = texts(size, __VA_ARGS__);                \
        EXPECT_EQ(t.own, t.reference) << #__VA_ARGS__;     \
    } while (0)

// The text in a buffer of `size` up to its terminator; its first 4 octets,
// which nothing may have written, when size is 0.
std::string textIn(const char* buf, std::size_t size) {
    const std::size_t n = size ? size : 4;
    return std::string(buf, std::find(buf, buf + n, '\0'));
}

// True when formatText into the first `size` octets of a larger buffer left
// every octet past them as it was. It also writes into a heap block of just
// `size` octets, where the sanitizer build sees any octet read or written
// past the end.
bool keepsWhatFollows(std::size_t size, const char* fmt, ...) {
    char buf[300];
    std::memset(buf, 'x', sizeof buf);
    const std::unique_ptr<char[]> exact(new char[size]);
    va_list args, again;
    va_start(args, fmt);
    va_copy(again, args);
    formatText(buf, size, fmt, args);
    formatText(exact.get(), size, fmt, again);
    va_end(again);
    va_end(args);
    return std::all_of(buf + size, buf + sizeof buf, [](char c) { return c == 'x'; });
}

// As vsnprintf writes and cuts it, and nothing written past `size`.
#define EXPECT_CUT_AS_VSNPRINTF(size, ...)                                                \
    do {                                                                                  \
        EXPECT_AS_VSNPRINTF(size, __VA_ARGS__);                                           \
        EXPECT_TRUE(keepsWhatFollows(size, __VA_ARGS__)) << size << " " << #__VA_ARGS__; \
    } while (0)

TEST(FormatText, IntegerCharacterAndStringConversionsWriteAsVsnprintf) {
    for (int v : {0, 7, -7, 42, -42, 255, 65535, 2147483647, -2147483647 - 1}) {
        const unsigned u = static_cast<unsigned>(v);
        EXPECT_AS_VSNPRINTF(256, "(%d) %s", v, "Name");
        EXPECT_AS_VSNPRINTF(256, "%u (hex %0*X)", u, 4, u);
        EXPECT_AS_VSNPRINTF(256, "%u (hex %0*X)", u, 8, u);
        EXPECT_AS_VSNPRINTF(256, "%d (%04Xh)", v, u);
        EXPECT_AS_VSNPRINTF(256, "%02X (%c)", u & 0xFF, 'A');
        EXPECT_AS_VSNPRINTF(256, "[%5d|%-5d|%05d|%-05d|%*d|%*d]", v, v, v, v, 6, v, -6, v);
        EXPECT_AS_VSNPRINTF(256, "%X%u%d%%", u, u, v);
    }
    EXPECT_AS_VSNPRINTF(256, "%s|%8s|%-8s|%c%c", "", "ab", "ab", 'x', 'y');
    EXPECT_AS_VSNPRINTF(256, "no conversion");
}

TEST(FormatText, TextsAreCutAsVsnprintfCutsThem) {
    const std::string long255(300, 'n');
    for (std::size_t size : {0u, 1u, 2u, 5u, 9u, 256u}) {
        EXPECT_AS_VSNPRINTF(size, "(%d) %s", -12345, "Name");
        EXPECT_AS_VSNPRINTF(size, "%08X", 0xABCu);
        EXPECT_AS_VSNPRINTF(size, "%s", long255.c_str());
    }
}

// Fixed notation: ties of the binary value, values just below a tie, signs,
// widths, large values, and what is not finite.
TEST(FormatText, FixedNotationWritesAsVsnprintf) {
    for (double v : {0.0, -0.0, 0.125, 0.375, -0.125, 2.675, 1.005, 12.345, -3.0 / 256, 99.995, 1e15 + 0.5,
                     -65535 / 4.0, 10.0 * std::log10(3 / 16.0), 1e300, 5e-324}) {
        EXPECT_AS_VSNPRINTF(256, "(%d) %.02f dB", -3, v);
        EXPECT_AS_VSNPRINTF(256, "%.2lf|%.0f|%.1f|%f|%.17f", v, v, v, v, v);
        EXPECT_AS_VSNPRINTF(256, "[%8.2f|%-8.2f|%08.2f]", v, v, v);
        EXPECT_AS_VSNPRINTF(6, "%.2f", v);
    }
    for (double v : {HUGE_VAL, -HUGE_VAL, std::nan("")}) EXPECT_AS_VSNPRINTF(256, "%.2f %f", v, v);
}

// Numbers are built aside and moved in by one move of 24 octets while the
// room allows it, texts by moves of fixed size, and padding is written at
// the width asked, zeros included: at every size around those moves the
// text is cut as vsnprintf cuts it and nothing past the buffer is written.
TEST(FormatText, DirectWritesCutAsVsnprintfAtEverySize) {
    const std::string s62(62, 's'), s63(63, 's'), s64(64, 's');
    for (std::size_t size = 0; size <= 70; ++size) {
        for (int v : {0, 9, -9, 10, 99, 100, 12345, -2147483647 - 1}) {
            const unsigned u = static_cast<unsigned>(v);
            EXPECT_CUT_AS_VSNPRINTF(size, "%d", v);
            EXPECT_CUT_AS_VSNPRINTF(size, "ab%dcd%Xef%u", v, u, u);
            EXPECT_CUT_AS_VSNPRINTF(size, "%02X (%c)|%02X (_)|%02X", u & 0xFF, 'A' + (v & 15), u & 0xF, u);
            EXPECT_CUT_AS_VSNPRINTF(size, "%05d|%-6d|%*X|%016X|%017d|%0*X", v, v, 9, u, u, v, 20, u);
        }
        for (const char* text : {"", "Name", s62.c_str(), s63.c_str(), s64.c_str()})
            EXPECT_CUT_AS_VSNPRINTF(size, "%s", text);
        for (double v : {-4503599627370495.5, 2.675, 4503599627370496.0, HUGE_VAL}) {
            EXPECT_CUT_AS_VSNPRINTF(size, "%.2lf", v);
            EXPECT_CUT_AS_VSNPRINTF(size, "%.2f", v);
            EXPECT_CUT_AS_VSNPRINTF(size, "x%.3f|%.0f", v, v);
        }
    }
}

// "(%d) %s" written without the format: at every size around the longest
// texts, and at the value texts' own size, as snprintf writes and cuts it,
// and nothing written past the buffer.
TEST(FormatText, EnumerationTextsWriteAndCutAsSnprintf) {
    const std::string name27(27, 'n'), name28(28, 'n');
    const int values[] = {0, 5, -5, 9, 10, -1, 123456, 1234567, -2147483647 - 1};
    const char* const names[] = {"", "Name", "ERROR Unknown enum", name27.c_str(), name28.c_str()};
    std::vector<std::size_t> sizes(41);
    std::iota(sizes.begin(), sizes.end(), 0);
    sizes.push_back(256);
    for (std::size_t size : sizes) {
        for (int v : values) {
            for (const char* name : names) {
                char own[300], reference[300];
                std::memset(own, 'x', sizeof own);
                std::memset(reference, 'x', sizeof reference);
                Morvik::Zibrel::GeneratedCode::formatEnumText(own, size, v, name);
                std::snprintf(reference, size, "(%d) %s", v, name);
                const std::unique_ptr<char[]> exact(new char[size]);  // as in keepsWhatFollows
                Morvik::Zibrel::GeneratedCode::formatEnumText(exact.get(), size, v, name);
                EXPECT_EQ(textIn(own, size), textIn(reference, size)) << size << " " << v << " " << name;
                EXPECT_TRUE(std::all_of(own + size, own + sizeof own, [](char c) { return c == 'x'; }))
                    << size << " " << v << " " << name;
            }
        }
    }
    char buf[32];
    Morvik::Zibrel::GeneratedCode::formatEnumText(buf, sizeof buf, 5, name28.c_str());
    EXPECT_EQ(std::string(buf), "(5) " + name27);
    Morvik::Zibrel::GeneratedCode::formatEnumText(buf, sizeof buf, -2147483647 - 1, "Name");
    EXPECT_STREQ(buf, "(-2147483648) Name");
}

// Fixed notation of up to 3 decimals is rounded from the exact binary value,
// ties to the even digit: exact ties, values just above and below a tie
// (their binary expansion in the comment), a carry into the whole number,
// signs of what rounds to zero, values too small to reach the last decimal,
// and the largest magnitudes around 2^52, where the exact rounding stops.
TEST(FormatText, FixedNotationRoundsTheExactBinaryValue) {
    const struct {
        const char* fmt;
        double value;
        const char* text;
    } cases[] = {
        {"%.2f", 0.125, "0.12"},
        {"%.2f", 0.375, "0.38"},
        {"%.2lf", -0.625, "-0.62"},
        {"%.2f", 2.675, "2.67"},   // 2.67499999999999982236...
        {"%.2f", 0.005, "0.01"},   // 0.00500000000000000010408...
        {"%.2f", 0.015, "0.01"},   // 0.01499999999999999944488...
        {"%.2f", 9.995, "9.99"},   // 9.99499999999999921840...
        {"%.2f", 0.9999, "1.00"},
        {"%.2f", -0.001, "-0.00"},
        {"%.2f", -0.0, "-0.00"},
        {"%.2f", 1e-20, "0.00"},
        {"%.2f", 5e-324, "0.00"},
        {"%.2f", 4503599627370495.5, "4503599627370495.50"},
        {"%.2f", 4503599627370496.0, "4503599627370496.00"},
        {"%.3f", -4503599627370495.5, "-4503599627370495.500"},
        {"%.3f", 0.0625, "0.062"},
        {"%.3f", 0.0005, "0.001"},  // 0.00050000000000000001040...
        {"%.3f", 0.00048828125, "0.000"},
        {"%.1f", 0.25, "0.2"},
        {"%.1f", 0.35, "0.3"},  // 0.34999999999999997779...
        {"%.0f", 0.5, "0"},
        {"%.0f", 1.5, "2"},
        {"%.0f", 2.5, "2"},
        {"%.0f", -3.5, "-4"},
        {"%.4f", 0.00005, "0.0001"},  // 0.00005000000000000000239...
    };
    for (const auto& c : cases) {
        const std::string inText = std::string("[") + c.fmt + "]";
        EXPECT_EQ(texts(256, c.fmt, c.value).own, c.text) << c.fmt << " " << c.value;
        EXPECT_EQ(texts(256, inText.c_str(), c.value).own, std::string("[") + c.text + "]") << c.fmt << " " << c.value;
    }
}

// A width given by '*' and negative asks for the left; the most negative
// one, whose magnitude no int holds, is the width 2147483648, as in
// vsnprintf: the text fills the buffer, padded after it. A width beyond the
// buffer, either way, fills it and stops there.
TEST(FormatText, WidthsFromTheArgumentsUpToTheLargest) {
    const struct {
        const char* fmt;
        int width;
        int value;
        std::string text;
    } cases[] = {
        {"[%*d]", -2147483647 - 1, 5, "[5" + std::string(13, ' ')},
        {"[%-*d]", -2147483647 - 1, 5, "[5" + std::string(13, ' ')},
        {"ab%*c|", -2147483647 - 1, 'q', "abq" + std::string(12, ' ')},
        {"[%*d]", 2147483647, 5, "[" + std::string(14, ' ')},
        {"[%0*X]", 2147483647, 0xAB, "[" + std::string(14, '0')},
        {"[%-*d]", -3, 7, "[7  ]"},
        {"[%*d]", -3, -7, "[-7 ]"},
        {"[%0*d]", 4, -7, "[-007]"},
    };
    for (const auto& c : cases) {
        char buf[16];
        std::memset(buf, 'x', sizeof buf);
        own(buf, sizeof buf, c.fmt, c.width, c.value);
        EXPECT_EQ(std::string(buf), c.text) << c.fmt << " " << c.width;
    }
    EXPECT_CUT_AS_VSNPRINTF(256, "[%*d|%*u|%-*X]", -5, -1, 300, 2u, 7, 3u);
}

TEST(FormatText, OtherConversionsAreLeftToVsnprintf) {
    EXPECT_AS_VSNPRINTF(256, "%x %5.3d %ld", 255u, 7, 9L);
    EXPECT_AS_VSNPRINTF(256, "%s", static_cast<const char*>(nullptr));
}

}  // namespace
