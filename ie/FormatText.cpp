#include "ie/FormatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Morvik {
namespace Zibrel {
namespace GeneratedCode {

namespace {

// Appends up to the buffer's capacity; what does not fit is dropped.
class Out {
public:
    Out(char* buf, std::size_t size) : buf_(buf), size_(size) {}
    void put(char c) {
        if (n_ + 1 < size_) buf_[n_++] = c;
    }
    void put(const char* text, std::size_t len) {
        const std::size_t room = n_ + 1 < size_ ? size_ - 1 - n_ : 0;
        if (len > room) len = room;
        if (len) std::memcpy(buf_ + n_, text, len);
        n_ += len;
    }
    void repeat(char c, int count) {
        for (int i = 0; i < count; ++i) put(c);
    }
    void end() {
        if (size_ > 0) buf_[n_] = 0;
    }

private:
    char* buf_;
    std::size_t size_;
    std::size_t n_ = 0;
};

// The digits of value in base 10 or 16 (upper case), written backwards from
// `end`; returns their start. The base is a constant of each instance, so
// that no digit costs a division.
template <unsigned Base>
char* digitsOf(unsigned value, char* end) {
    do {
        *--end = "0123456789ABCDEF"[value % Base];
        value /= Base;
    } while (value);
    return end;
}

unsigned magnitudeOf(int value) {
    return value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
}

// %[flags 0 -][width or *](d u X c s), %[-][width][.precision][l]f and %%;
// false, with nothing promised about the buffer, on any other conversion. A
// finite double is written by to_chars, whose fixed notation is printf's to
// the digit.
bool formatDirect(Out& out, const char* fmt, va_list args) {
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') {
            out.put(*p);
            continue;
        }
        ++p;
        bool zero = false, left = false;
        for (;; ++p) {
            if (*p == '0') zero = true;
            else if (*p == '-') left = true;
            else break;
        }
        int width = 0;
        if (*p == '*') {
            width = va_arg(args, int);
            if (width < 0) {
                left = true;
                width = -width;
            }
            ++p;
        } else {
            for (; *p >= '0' && *p <= '9'; ++p) width = width * 10 + (*p - '0');
        }
        int precision = -1;
        if (*p == '.') {
            precision = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p) precision = precision * 10 + (*p - '0');
        }
        if (*p == 'l' && p[1] == 'f') ++p;
        if (precision >= 0 && *p != 'f') return false;
        char digits[64];
        char* const digitsEnd = digits + sizeof digits;
        const char* text = nullptr;
        std::size_t len = 0;
        bool negative = false;
        char c = 0;
        switch (*p) {
        case 'd': {
            const int value = va_arg(args, int);
            negative = value < 0;
            text = digitsOf<10>(magnitudeOf(value), digitsEnd);
            break;
        }
        case 'u':
            text = digitsOf<10>(va_arg(args, unsigned), digitsEnd);
            break;
        case 'X':
            text = digitsOf<16>(va_arg(args, unsigned), digitsEnd);
            break;
        case 'c':
            if (zero) return false;
            c = static_cast<char>(va_arg(args, int));
            text = &c;
            len = 1;
            break;
        case 'f': {
            const double value = va_arg(args, double);
            if (zero || !std::isfinite(value)) return false;
            const auto written = std::to_chars(digits, digitsEnd, value, std::chars_format::fixed,
                                               precision < 0 ? 6 : precision);
            if (written.ec != std::errc()) return false;
            text = digits;
            len = static_cast<std::size_t>(written.ptr - digits);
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
        const bool number = *p == 'd' || *p == 'u' || *p == 'X';
        if (number) len = static_cast<std::size_t>(digitsEnd - text);
        const std::size_t signLen = negative ? 1 : 0;
        const int pad = width > static_cast<int>(len + signLen) ? width - static_cast<int>(len + signLen) : 0;
        if (!left && !(zero && number)) out.repeat(' ', pad);
        if (negative) out.put('-');
        if (!left && zero && number) out.repeat('0', pad);
        out.put(text, len);
        if (left) out.repeat(' ', pad);
    }
    return true;
}

// The decimal digits of value, a sign first when it is negative.
void putDecimal(Out& out, int value) {
    char digits[16];
    char* const end = digits + sizeof digits;
    if (value < 0) out.put('-');
    const char* start = digitsOf<10>(magnitudeOf(value), end);
    out.put(start, static_cast<std::size_t>(end - start));
}

}  // namespace

void formatEnumText(char* buf, std::size_t size, int value, const char* name) {
    Out out(buf, size);
    out.put('(');
    putDecimal(out, value);
    out.put(") ", 2);
    out.put(name, std::strlen(name));
    out.end();
}

void formatText(char* buf, std::size_t size, const char* fmt, va_list args) {
    va_list again;
    va_copy(again, args);
    Out out(buf, size);
    if (formatDirect(out, fmt, args))
        out.end();
    else
        std::vsnprintf(buf, size, fmt, again);
    va_end(again);
}

}  // namespace GeneratedCode
}  // namespace Zibrel
}  // namespace Morvik
