// Numbers and short texts: the one place where decimal and hexadecimal
// digits are made, and the one writer that puts a short text together piece
// by piece, for the host, the runtime and the plug-in alike.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace Morvik {
namespace Zibrel {
namespace Base {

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

// The decimal digits of value, written backwards from `end`, two at a
// time; returns their start. The last group is written as two digits, its
// leading '0' then skipped without a branch.
template <class Unsigned>
inline char* pairedDigits(Unsigned value, char* end) {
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

// The decimal digits of any whole number, a '-' first when it is negative,
// written backwards from `end` (21 characters at most); returns their start.
template <class Integer>
inline char* decimalDigits(Integer value, char* end) {
    static_assert(std::is_integral_v<Integer>, "a whole number");
    using Magnitude = std::conditional_t<(sizeof(Integer) > sizeof(unsigned)), unsigned long long, unsigned>;
    auto magnitude = static_cast<Magnitude>(value);
    bool negative = false;
    if constexpr (std::is_signed_v<Integer>) {
        negative = value < 0;
        if (negative) magnitude = Magnitude(0) - magnitude;
    }
    char* start;
    // A 64-bit number that fits in 32 bits, as most do, without 64-bit
    // divisions (a call each on 32-bit targets).
    if constexpr (sizeof(Magnitude) > sizeof(unsigned))
        start = magnitude >> 32 ? pairedDigits(magnitude, end) : pairedDigits(static_cast<unsigned>(magnitude), end);
    else
        start = pairedDigits(magnitude, end);
    if (negative) *--start = '-';
    return start;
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

// Copies n characters; short ones, as most names, values and numbers are, by
// two overlapping moves of fixed size instead of a call. Against a memcpy
// call it buys 3% of the instructions of decodeToString with the additional
// information, on the samples and on the mutated records alike.
inline void copyText(char* to, const char* from, std::size_t n) {
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        // 1 to 3 characters: the first, the middle and the last.
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// Writes a text piece by piece into a buffer of `size` octets (one at
// least), never past it: the text keeps at most size - 1 characters, as
// snprintf's does, and what does not fit is dropped, so a text too long is
// cut at the buffer's last character. The last octet is the terminator's;
// a character put there when the text is full only holds it until
// terminated() (a caller that takes the text by its end() may leave it).
class TextWriter {
public:
    // The longest number: a '-' and the 20 digits of 64 bits.
    static constexpr std::size_t kNumberRoom = 24;

    TextWriter(char* buffer, std::size_t size) : begin_(buffer), at_(buffer), last_(buffer + size - 1) {}

    TextWriter& text(const char* text, std::size_t length) {
        if (length > room()) length = room();
        copyText(at_, text, length);
        at_ += length;
        return *this;
    }
    template <std::size_t N>
    TextWriter& text(const char (&literal)[N]) {
        if (N - 1 > room()) return text(literal, N - 1);
        std::memcpy(at_, literal, N - 1);
        at_ += N - 1;
        return *this;
    }
    TextWriter& character(char c) {
        *at_ = c;
        at_ += at_ < last_;
        return *this;
    }
    TextWriter& repeat(char c, std::size_t count) {
        if (count > room()) count = room();
        std::memset(at_, c, count);
        at_ += count;
        return *this;
    }
    // A number's characters (or a short text that ends in one), built
    // backwards from end(), with room for as many after it, so that one move
    // of kNumberRoom octets from its start stays inside.
    struct Number {
        char* end() { return octets + kNumberRoom; }
        char octets[2 * kNumberRoom];
    };
    // The number's characters from `start` to its end: with room for
    // kNumberRoom characters, in one fixed move (what it moves past them lies
    // in the room, to be written over or left behind the text's end).
    TextWriter& number(Number& number, const char* start) {
        const auto length = static_cast<std::size_t>(number.end() - start);
        if (room() < kNumberRoom) return text(start, length);
        std::memcpy(at_, start, kNumberRoom);
        at_ += length;
        return *this;
    }
    // The value in decimal, a '-' first when it is negative.
    template <class Integer>
    TextWriter& decimal(Integer value) {
        Number digits;
        return number(digits, decimalDigits(value, digits.end()));
    }
    // The value in upper-case hexadecimal, padded with '0's to minDigits.
    TextWriter& hex(unsigned value, std::size_t minDigits = 1) {
        Number digits;
        const char* const start = hexDigits(value, digits.end());
        const auto length = static_cast<std::size_t>(digits.end() - start);
        if (length < minDigits) repeat('0', minDigits - length);
        return number(digits, start);
    }

    // Where the text ends.
    char* end() const { return at_; }
    // The text, terminated.
    const char* terminated() {
        *at_ = 0;
        return begin_;
    }
    // The characters the text can still take.
    std::size_t room() const { return static_cast<std::size_t>(last_ - at_); }

private:
    char* begin_;
    char* at_;
    char* last_;  // the terminator's place at the latest
};

}  // namespace Base
}  // namespace Zibrel
}  // namespace Morvik
