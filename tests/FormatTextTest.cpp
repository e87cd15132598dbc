// The value texts' own printf: every text as vsnprintf writes it, cut where
// vsnprintf cuts it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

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

#define EXPECT_AS_VSNPRINTF(size, ...)                     \
    do {                                                   \
        Texts t = texts(size, __VA_ARGS__);                \
        EXPECT_EQ(t.own, t.reference) << #__VA_ARGS__;     \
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

TEST(FormatText, EnumerationTextsWriteAsVsnprintf) {
    for (std::size_t size : {0u, 1u, 3u, 6u, 256u}) {
        for (int v : {0, 5, -5, 1234567, -2147483647 - 1}) {
            for (const char* name : {"", "Name", "ERROR Unknown enum"}) {
                char own[300] = "xxxx", reference[300] = "xxxx";
                Morvik::Zibrel::GeneratedCode::formatEnumText(own, size, v, name);
                std::snprintf(reference, size, "(%d) %s", v, name);
                EXPECT_STREQ(own, reference) << size << " " << v << " " << name;
            }
        }
    }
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

TEST(FormatText, OtherConversionsAreLeftToVsnprintf) {
    EXPECT_AS_VSNPRINTF(256, "%x %5.3d %ld", 255u, 7, 9L);
    EXPECT_AS_VSNPRINTF(256, "%s", static_cast<const char*>(nullptr));
}

}  // namespace
