#include "ie/FormatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Moves N octets from `from` down to `to`, which may overlap them: all are
// read before any is written, in fixed moves that need no call.
template <std::size_t N>
void moveDown(char* to, const char* from) {
    char octets[N];
    std::memcpy(octets, from, N);
    std::memcpy(to, octets, N);
}

// Writes text and a terminator at p, cut to `room` characters; when all of
// it fits its terminator is moved with it.
void putLast(char* p, std::size_t room, const char* text) {
    const std::size_t len = std::strlen(text);
    if (len <= room) {
        std::memcpy(p, text, len + 1);
    } else {
        std::memcpy(p, text, room);
        p[room] = 0;
    }
}

// Appends up to the buffer's capacity; what does not fit is dropped. The
// buffer has room for one character at least: the last place is the
// terminator's, which a character put there when the text is full only
// holds until end().
class Out {
public:
    Out(char* buf, std::size_t size) : p_(buf), last_(buf + size - 1) {}
    void put(char c) {
        *p_ = c;
        p_ += p_ < last_;
    }
    void put(const char* text, std::size_t len) {
        const std::size_t room = static_cast<std::size_t>(last_ - p_);
        if (len > room) len = room;
        std::memcpy(p_, text, len);
        p_ += len;
    }
    // A text built in a Scratch: when it is 16 characters or fewer and
    // there is room for 16 more, all of it in one fixed move of 16 octets
    // (what follows the text is overwritten later or lies past the end).
    void putScratch(const char* text, std::size_t len) {
        if (len <= 16 && last_ - p_ > 16) {
            std::memcpy(p_, text, 16);
            p_ += len;
        } else {
            put(text, len);
        }
    }
    void repeat(char c, int count) {
        for (int i = 0; i < count; ++i) put(c);
    }
    void end() { *p_ = 0; }
    // text as the last thing put, then the end.
    void endWith(const char* text) { putLast(p_, static_cast<std::size_t>(last_ - p_), text); }

private:
    char* p_;
    char* const last_;
};

// Room for a converted value, written backwards from `end`: a fixed number
// has at most 24 characters ('-', 19 digits, '.', 3 decimals), so 16
// octets can always be read from its start. The 16 places before `end`
// hold '0's for a zero-padded number of width 16 or less, and the 16 after
// it are set so that no octet copied with a text is left unwritten.
struct Scratch {
    Scratch() { std::memset(bytes + 24, '0', 32); }
    char bytes[64];
    char* end() { return bytes + 40; }
};

unsigned magnitudeOf(int value) {
    return value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
}

// decimalDigits of a signed value, a '-' first when it is negative.
inline char* signedDigits(int value, char* end) {
    char* start = decimalDigits(magnitudeOf(value), end);
    if (value < 0) *--start = '-';
    return start;
}

// A double with 0 to 3 decimals as printf writes it, backwards from `end`:
// the exact binary value times 10^decimals rounded to the nearest integer,
// ties to the even one, a '-' first whenever the sign bit is set. The value
// is m * 2^-shift with an integer m below 2^53, so n = m * 10^decimals is
// below 2^63 and exact, and the rounding is decided on n's quotient and
// remainder by 2^shift: exact shifts. With shift 64 or more n / 2^shift is below 1/2
// and rounds to 0. Returns null for what it leaves to others: a magnitude
// of 2^52 or more (shift 0 or less), infinities and NaNs.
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

// %[flags 0 -][width or *](d u X c s), %[-][width][.precision][l]f and %%;
// false, with nothing promised about the buffer, on any other conversion and
// on zero padding wider than 16. A finite double with up to 3 decimals is
// written by fixedDigits, any other by to_chars, whose fixed notation is
// printf's to the digit.
bool formatDirect(Out& out, const char* f, va_list args) {
    for (;; ++f) {
        char c;
        for (; (c = *f) != '%'; ++f) {
            if (!c) return true;
            out.put(c);
        }
        c = *++f;
        // The commonest conversions, "%d", "%c" and "%02X", without the
        // general way.
        if (c == 'd') {
            Scratch scratch;
            const char* const start = signedDigits(va_arg(args, int), scratch.end());
            out.putScratch(start, static_cast<std::size_t>(scratch.end() - start));
            continue;
        }
        if (c == 'c') {
            out.put(static_cast<char>(va_arg(args, int)));
            continue;
        }
        if (c == '0' && f[1] == '2' && f[2] == 'X') {
            f += 2;
            Scratch scratch;  // its '0's pad a single digit
            const char* const start = std::min<const char*>(hexDigits(va_arg(args, unsigned), scratch.end()),
                                                            scratch.end() - 2);
            out.putScratch(start, static_cast<std::size_t>(scratch.end() - start));
            continue;
        }
        bool zero = false, left = false;
        int width = 0, precision = -1;
        if (c < 'A') {  // flags, width or precision; conversions are letters
            for (;; c = *++f) {
                if (c == '0') zero = true;
                else if (c == '-') left = true;
                else break;
            }
            if (c == '*') {
                width = va_arg(args, int);
                if (width < 0) {
                    left = true;
                    width = -width;
                }
                c = *++f;
            } else {
                for (; c >= '0' && c <= '9'; c = *++f) width = width * 10 + (c - '0');
            }
            if (c == '.') {
                precision = 0;
                for (c = *++f; c >= '0' && c <= '9'; c = *++f) precision = precision * 10 + (c - '0');
            }
        }
        if (c == 'l' && f[1] == 'f') c = *++f;
        if (precision >= 0 && c != 'f') return false;
        // The converted text: built in the scratch back from its end, from
        // `start` on, or else `len` characters at `text`.
        Scratch scratch;
        char* start = nullptr;
        const char* text = nullptr;
        std::size_t len = 0;
        bool negative = false;
        switch (c) {
        case 'd': {
            const int value = va_arg(args, int);
            negative = value < 0;
            start = decimalDigits(magnitudeOf(value), scratch.end());
            break;
        }
        case 'u':
            start = decimalDigits(va_arg(args, unsigned), scratch.end());
            break;
        case 'X':
            start = hexDigits(va_arg(args, unsigned), scratch.end());
            break;
        case 'c':
            if (zero) return false;
            start = scratch.end() - 1;
            *start = static_cast<char>(va_arg(args, int));
            break;
        case 'f': {
            const double value = va_arg(args, double);
            if (zero || !std::isfinite(value)) return false;
            start = fixedDigits(value, precision, scratch.end());
            if (start) break;
            const auto written = std::to_chars(scratch.bytes, scratch.bytes + sizeof scratch.bytes, value,
                                               std::chars_format::fixed, precision < 0 ? 6 : precision);
            if (written.ec != std::errc()) return false;
            text = scratch.bytes;
            len = static_cast<std::size_t>(written.ptr - text);
            break;
        }
        case 's':
            if (zero) return false;
            text = va_arg(args, const char*);
            if (!text) return false;
            len = std::strlen(text);
            break;
        case '%':
            if (zero || left || width) return false;
            out.put('%');
            continue;
        default:
            return false;
        }
        if (start) {
            if (zero && !left) {
                const int digits = width - negative;
                if (digits > 16) return false;
                if (start > scratch.end() - digits) start = scratch.end() - digits;
            }
            if (negative) *--start = '-';
            text = start;
            len = static_cast<std::size_t>(scratch.end() - start);
        }
        const int pad = width - static_cast<int>(len);
        if (pad > 0) {
            if (!left) out.repeat(' ', pad);
            out.put(text, len);
            if (left) out.repeat(' ', pad);
        } else if (start) {
            out.putScratch(text, len);
        } else {
            out.put(text, len);
        }
    }
}

// "(" and value written backwards from `end`; returns the start.
char* enumPrefix(int value, char* end) {
    char* const start = signedDigits(value, end) - 1;
    *start = '(';
    return start;
}

// formatEnumText into a buffer too small for its direct way; apart, so that
// the direct way keeps few registers to save.
[[gnu::noinline]] void formatShortEnumText(char* buf, std::size_t size, int value, const char* name) {
    if (!size) return;
    Scratch scratch;
    char* const end = scratch.end();
    std::memcpy(end, ") ", 2);
    const char* const start = enumPrefix(value, end);
    Out out(buf, size);
    out.putScratch(start, static_cast<std::size_t>(end + 2 - start));
    out.endWith(name);
}

// formatText by formatDirect, else by vsnprintf.
[[gnu::noinline]] void formatInterpreted(char* buf, std::size_t size, const char* fmt, va_list args) {
    if (!size) return;  // vsnprintf writes nothing either
    va_list again;
    va_copy(again, args);
    Out out(buf, size);
    if (formatDirect(out, fmt, args))
        out.end();
    else
        std::vsnprintf(buf, size, fmt, again);
    va_end(again);
}

// The commonest formats that are one conversion alone: "%d", "%s", and
// "%.2f" or "%.2lf".
enum class Alone { none, integer, string, fixed2 };

// The shape of a format from what follows its first character, a '%'.
Alone aloneShape(const char* after) {
    switch (after[0]) {
    case 'd':
        return after[1] ? Alone::none : Alone::integer;
    case 's':
        return after[1] ? Alone::none : Alone::string;
    case '.': {
        if (after[1] != '2') return Alone::none;
        const char* const rest = after[2] == 'l' ? after + 3 : after + 2;
        return rest[0] == 'f' && !rest[1] ? Alone::fixed2 : Alone::none;
    }
    default:
        return Alone::none;
    }
}

// Such a format is written straight into a buffer of kAloneRoom or more: a
// number (24 characters at most) is built backwards from buf + kAloneEnd
// and moved to the start in 32 octets, so that nothing past the first 56 is
// read or written.
constexpr std::size_t kAloneEnd = 24, kAloneRoom = 64;

void moveAlone(char* buf, const char* start) {
    const std::size_t len = static_cast<std::size_t>(buf + kAloneEnd - start);
    moveDown<32>(buf, start);
    buf[len] = 0;
}

// "%d" into a buffer of kAloneRoom or more.
void formatAloneInteger(char* buf, int value) { moveAlone(buf, signedDigits(value, buf + kAloneEnd)); }

// A string or a fixed2 format into a buffer of kAloneRoom or more; a null
// string and a double that fixedDigits leaves to others go to
// formatInterpreted.
[[gnu::noinline]] void formatAlone(Alone shape, char* buf, std::size_t size, const char* fmt, va_list args) {
    va_list own;  // args stay as they are for formatInterpreted
    va_copy(own, args);
    if (shape == Alone::string) {
        const char* const text = va_arg(own, const char*);
        va_end(own);
        if (text) return putLast(buf, size - 1, text);
    } else {
        const char* const start = fixedDigits<2>(va_arg(own, double), buf + kAloneEnd);
        va_end(own);
        if (start) return moveAlone(buf, start);
    }
    formatInterpreted(buf, size, fmt, args);
}

}  // namespace

void formatEnumText(char* buf, std::size_t size, int value, const char* name) {
    if (size < 32) {
        formatShortEnumText(buf, size, value, name);
        return;
    }
    // "(", the value and ") " are 14 characters at most, written directly:
    // a digit alone in one move, any other value built backwards from
    // buf + 14 and moved to the start in one move of 16 octets, so that
    // nothing past the first 30 octets is read or written.
    std::size_t prefix = 4;
    if (static_cast<unsigned>(value) < 10) {
        std::memcpy(buf, "(0) ", 4);
        buf[1] = static_cast<char>('0' + value);
    } else {
        char* const end = buf + 14;
        std::memcpy(end, ") ", 2);
        const char* const start = enumPrefix(value, end);
        moveDown<16>(buf, start);
        prefix = static_cast<std::size_t>(end + 2 - start);
    }
    putLast(buf + prefix, size - 1 - prefix, name);
}

void formatText(char* buf, std::size_t size, const char* fmt, va_list args) {
    if (size >= kAloneRoom && fmt[0] == '%') {
        const Alone shape = aloneShape(fmt + 1);
        if (shape == Alone::integer) {
            formatAloneInteger(buf, va_arg(args, int));
            return;
        }
        if (shape != Alone::none) {
            formatAlone(shape, buf, size, fmt, args);
            return;
        }
    }
    formatInterpreted(buf, size, fmt, args);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
