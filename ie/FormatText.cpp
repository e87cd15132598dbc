#include "ie/FormatText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

using Base::decimalDigits;
using Base::hexDigits;

// A double with 0 to 3 decimals as printf writes it, backwards from `end`:
// the exact binary value times 10^decimals rounded to the nearest integer,
// ties to the even one, a '-' first whenever the sign bit is set. The value
// is m * 2^-shift with an integer m below 2^53, so n = m * 10^decimals is
// below 2^63 and exact, and the rounding is decided on n's quotient and
// remainder by 2^shift: exact shifts. With shift 64 or more n / 2^shift is below 1/2
// and rounds to 0. Returns null for what it leaves to others: a magnitude
// of 2^52 or more (shift 0 or less), infinities and NaNs.
// It buys 2.4% of the instructions of decodeToString with the additional
// information on the samples (1.4% on the mutated records) and 4.5% of
// decodeToSink's (2.7%), measured against to_chars for every double.
template <int Decimals>
char* fixedDigits(double value, char* end) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 1074;
    if (exponent) {
        m |= std::uint64_t{1} << 52;
        shift = 1075 - exponent;
    }
    if (shift <= 0) return nullptr;
    static_assert(Decimals >= 0 && Decimals <= 3, "m * 10^Decimals stays below 2^63");
    constexpr std::uint64_t kScale[] = {1, 10, 100, 1000};
    const std::uint64_t n = m * kScale[Decimals];
    std::uint64_t rounded = 0;
    if (shift < 64) {
        rounded = n >> shift;
        const std::uint64_t rest = n & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        rounded += rest > half || (rest == half && (rounded & 1));
    }
    for (int i = 0; i < Decimals; ++i) {
        *--end = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    }
    if (Decimals) *--end = '.';
    end = decimalDigits(rounded, end);
    if (bits >> 63) *--end = '-';
    return end;
}

// fixedDigits of a precision known only when formatting; null too for a
// precision of more than 3 decimals or none (-1).
[[gnu::noinline]] char* fixedDigits(double value, int precision, char* end) {
    switch (precision) {
    case 0:
        return fixedDigits<0>(value, end);
    case 1:
        return fixedDigits<1>(value, end);
    case 2:
        return fixedDigits<2>(value, end);
    case 3:
        return fixedDigits<3>(value, end);
    default:
        return nullptr;
    }
}

// A conversion's flags, width and precision.
struct Directive {
    bool zero = false, left = false;
    std::size_t width = 0;
    int precision = -1;  // none
};

// A width or precision written in the format, from its first digit c on;
// false for one beyond INT_MAX, which is left to vsnprintf.
bool readCount(const char*& f, char& c, std::size_t& count) {
    for (; c >= '0' && c <= '9'; c = *++f) {
        if (count > (INT_MAX - 9) / 10) return false;
        count = count * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

// The converted text, a '-' before it when negative, padded to the width:
// spaces before it, or after it for '-', or for '0' zeros between the sign
// and the digits. The text is `length` characters at `text`, in `number`
// when it is given.
void putPadded(TextWriter& out, const Directive& directive, bool negative, const char* text, std::size_t length,
               TextWriter::Number* number) {
    const std::size_t shown = length + negative;
    const std::size_t pad = directive.width > shown ? directive.width - shown : 0;
    if (pad && !directive.left && !directive.zero) out.repeat(' ', pad);
    if (negative) out.character('-');
    if (pad && !directive.left && directive.zero) out.repeat('0', pad);
    if (number)
        out.number(*number, text);
    else
        out.text(text, length);
    if (pad && directive.left) out.repeat(' ', pad);
}

// %[flags 0 -][width or *](d u X c s), %[flags 0 -][width][.precision][l]f
// and %%; false, with nothing promised about the buffer, on any other
// conversion. A finite double with up to 3 decimals is written by
// fixedDigits, any other by to_chars, whose fixed notation is printf's to
// the digit.
bool interpret(TextWriter& out, const char* f, va_list args) {
    for (;;) {
        char c;
        for (; (c = *f) != '%'; ++f) {
            if (!c) return true;
            out.character(c);
        }
        c = *++f;
        Directive directive;
        if (c < 'A') {  // flags, width or precision; conversions are letters
            for (;; c = *++f) {
                if (c == '0')
                    directive.zero = true;
                else if (c == '-')
                    directive.left = true;
                else
                    break;
            }
            if (c == '*') {
                // A negative width asks for the left; INT_MIN's is 2147483648.
                const int width = va_arg(args, int);
                directive.left = directive.left || width < 0;
                directive.width = width < 0 ? 0u - static_cast<unsigned>(width) : static_cast<unsigned>(width);
                c = *++f;
            } else if (!readCount(f, c, directive.width)) {
                return false;
            }
            if (c == '.') {
                std::size_t precision = 0;
                c = *++f;
                if (!readCount(f, c, precision)) return false;
                directive.precision = static_cast<int>(precision);
            }
        }
        if (c == 'l' && f[1] == 'f') c = *++f;
        ++f;
        if (directive.precision >= 0 && c != 'f') return false;
        // The converted text: `length` characters at `text`, which for a
        // number are its characters in `number` from `text` on.
        TextWriter::Number number;
        TextWriter::Number* inNumber = nullptr;
        char scratch[64];
        const char* text = scratch;
        std::size_t length = 1;
        bool negative = false;
        switch (c) {
        case 'd':
        case 'u':
        case 'X': {
            unsigned magnitude;
            if (c == 'd') {
                const int value = va_arg(args, int);
                negative = value < 0;
                magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
            } else {
                magnitude = va_arg(args, unsigned);
            }
            text = c == 'X' ? hexDigits(magnitude, number.end()) : decimalDigits(magnitude, number.end());
            inNumber = &number;
            break;
        }
        case 'c':
            if (directive.zero) return false;
            scratch[0] = static_cast<char>(va_arg(args, int));
            break;
        case 's':
            if (directive.zero) return false;
            text = va_arg(args, const char*);
            if (!text) return false;
            length = std::strlen(text);
            break;
        case 'f': {
            const double value = va_arg(args, double);
            if (!std::isfinite(value)) return false;
            if (const char* const start = fixedDigits(value, directive.precision, number.end())) {
                text = start;
                inNumber = &number;
                break;
            }
            const int precision = directive.precision < 0 ? 6 : directive.precision;
            const auto written =
                std::to_chars(scratch, scratch + sizeof scratch, value, std::chars_format::fixed, precision);
            if (written.ec != std::errc()) return false;
            length = static_cast<std::size_t>(written.ptr - scratch);
            break;
        }
        case '%':
            if (directive.zero || directive.left || directive.width) return false;
            out.character('%');
            continue;
        default:
            return false;
        }
        if (inNumber) length = static_cast<std::size_t>(number.end() - text);
        if (c == 'f' && *text == '-') {
            negative = true;
            ++text;
            --length;
        }
        putPadded(out, directive, negative, text, length, inNumber);
    }
}

}  // namespace

void formatText(char* buf, std::size_t size, const char* fmt, va_list args) {
    if (!size) return;  // vsnprintf writes nothing either
    va_list again;
    va_copy(again, args);
    TextWriter out(buf, size);
    if (interpret(out, fmt, args))
        out.terminated();
    else
        std::vsnprintf(buf, size, fmt, again);
    va_end(again);
}

void formatEnumText(char* buf, std::size_t size, int value, const char* name) {
    if (!size) return;
    // "(value) " built as one number, so that it is moved in whole.
    TextWriter::Number prefix;
    char* const digitsEnd = prefix.end() - 2;
    std::memcpy(digitsEnd, ") ", 2);
    char* const start = decimalDigits(value, digitsEnd) - 1;
    *start = '(';
    TextWriter(buf, size).number(prefix, start).text(name, std::strlen(name)).terminated();
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
