// printf-style formatting into a buffer of the caller, cut as vsnprintf cuts
// (at most size - 1 characters, then a terminating zero; nothing when size is
// 0). The conversions the value texts use for integers, characters,
// strings and fixed-notation doubles are written directly; any other format
// goes to vsnprintf, so the text is always what vsnprintf would write in the
// C locale. A double written directly shows '.' as its point whatever the
// process's locale; the few formats left to vsnprintf follow the locale.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

// The digits of numbers, for the formatters and for writers that put short
// texts together themselves.

// The two-digit groups "00" to "99" and "00" to "FF", so that one division
// gives two digits.
struct DigitPairs {
    constexpr DigitPairs() : decimal(), hex() {
        for (int i = 0; i < 100; ++i) {
            decimal[2 * i] = static_cast<char>('0' + i / 10);
            decimal[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        for (int i = 0; i < 256; ++i) {
            hex[2 * i] = "0123456789ABCDEF"[i >> 4];
            hex[2 * i + 1] = "0123456789ABCDEF"[i & 15];
        }
    }
    char decimal[200];
    char hex[512];
};
inline constexpr DigitPairs kDigitPairs;

// The decimal digits of value, written backwards from `end`; returns their
// start. The last group is written as two digits, its leading '0' then
// skipped without a branch.
template <class Unsigned>
inline char* decimalDigits(Unsigned value, char* end) {
    while (value >= 100) {
        const unsigned pair = static_cast<unsigned>(value % 100);
        value /= 100;
        end -= 2;
        std::memcpy(end, kDigitPairs.decimal + 2 * pair, 2);
    }
    end -= 2;
    std::memcpy(end, kDigitPairs.decimal + 2 * value, 2);
    return end + (value < 10);
}

// An octet's two upper-case hexadecimal digits ("%02X") at out; returns
// where they end.
inline char* hexOctet(char* out, unsigned octet) {
    std::memcpy(out, kDigitPairs.hex + 2 * (octet & 255), 2);
    return out + 2;
}

// The upper-case hexadecimal digits of value, as decimalDigits.
inline char* hexDigits(unsigned value, char* end) {
    while (value >= 256) {
        end -= 2;
        hexOctet(end, value);
        value >>= 8;
    }
    end -= 2;
    hexOctet(end, value);
    return end + (value < 16);
}

void formatText(char* buf, std::size_t size, const char* fmt, va_list args);

// "(%d) %s" of value and name, as formatText would write it.
void formatEnumText(char* buf, std::size_t size, int value, const char* name);

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
