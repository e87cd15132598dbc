#include "tools/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace Morvik {
namespace Host {

using Zibrel::Runtime::Direction;

namespace {

// What each octet of a line is: a hex digit's value, a blank (those of the
// "C" locale's isspace) or anything else.
constexpr signed char blank = -1;
constexpr signed char other = -2;

struct CharTable {
    signed char kind[256];
    constexpr CharTable() : kind() {
        for (int c = 0; c < 256; ++c) kind[c] = other;
        for (int c = '0'; c <= '9'; ++c) kind[c] = static_cast<signed char>(c - '0');
        for (int c = 'a'; c <= 'f'; ++c) kind[c] = static_cast<signed char>(c - 'a' + 10);
        for (int c = 'A'; c <= 'F'; ++c) kind[c] = static_cast<signed char>(c - 'A' + 10);
        for (char c : {' ', '\t', '\n', '\v', '\f', '\r'}) kind[static_cast<unsigned char>(c)] = blank;
    }
};
constexpr CharTable chars;

int kindOf(char c) { return chars.kind[static_cast<unsigned char>(c)]; }
bool isBlank(char c) { return kindOf(c) == blank; }

// The next blank-separated word at or after `pos`; empty at the end.
std::string_view nextWord(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && isBlank(line[pos])) ++pos;
    std::size_t start = pos;
    while (pos < line.size() && !isBlank(line[pos])) ++pos;
    return line.substr(start, pos - start);
}

// A field of a line as an error message quotes it: printable ASCII as it is,
// the backslash and every other octet as \xHH; a long field cut after 40
// characters, followed by "...".
std::string quoted(std::string_view field) {
    constexpr std::size_t most = 40;
    std::string text = "'";
    for (char c : field) {
        if (text.size() > most) {
            text += "...";
            break;
        }
        unsigned char octet = static_cast<unsigned char>(c);
        if (octet >= 0x20 && octet < 0x7F && c != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += "0123456789ABCDEF"[octet >> 4];
            text += "0123456789ABCDEF"[octet & 0xF];
        }
    }
    return text += '\'';
}

bool parseNumber(std::string_view text, unsigned& value) {
    if (text.empty()) return false;
    std::size_t start = 0;
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        start = 2;
        base = 16;
    }
    unsigned long long v = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        int digit = kindOf(text[i]);
        if (digit < 0 || static_cast<unsigned>(digit) >= base) return false;
        v = v * base + static_cast<unsigned>(digit);
        if (v > 0xFFFFFFFFull) return false;
    }
    value = static_cast<unsigned>(v);
    return true;
}

// Reads the payload's octets, two hex digits each, blanks allowed between
// octets; false with `error` set on the first fault.
bool parsePayload(std::string_view text, std::vector<std::uint8_t>& payload, std::string& error) {
    payload.resize(text.size() / 2);  // room for as many octets as there can be
    std::uint8_t* out = payload.data();
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        int high = kindOf(*p);
        int low = p + 1 == end ? blank : kindOf(p[1]);
        if (high >= 0 && low >= 0) {
            *out++ = static_cast<std::uint8_t>(high << 4 | low);
            p += 2;
            continue;
        }
        if (high == blank) {
            ++p;
            continue;
        }
        std::size_t octets = static_cast<std::size_t>(out - payload.data());
        if (high == other || low == other) {
            error = "bad payload character " + quoted(std::string_view(high == other ? p : p + 1, 1));
        } else {
            std::size_t pos = static_cast<std::size_t>(p + 1 - text.data());
            if (nextWord(text, pos).empty()) error = "odd number of hex digits in the payload";
            else error = "a blank splits octet " + std::to_string(octets + 1) + " of the payload";
        }
        payload.clear();
        return false;
    }
    payload.resize(static_cast<std::size_t>(out - payload.data()));
    return true;
}

// The usual line, read in one pass: fields and octets each followed by
// spaces or the line's end, numbers short enough that they cannot overflow.
// False for anything else (the record may then be partly written), which the
// full reading below then takes, errors included.
class PlainLine {
public:
    explicit PlainLine(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}

    bool read(RecordLine& record) {
        return number(record.recordType, 32) && number(record.headerKind, idBits) &&
               number(record.messageId, idBits) && direction(record.direction) && payload(record.payload);
    }

private:
    // The field read ends here: at spaces, which are passed, or at the end.
    bool fieldEnd() {
        if (p_ == end_) return true;
        if (*p_ != ' ') return false;
        do ++p_;
        while (p_ != end_ && *p_ == ' ');
        return true;
    }

    bool number(unsigned& value, unsigned bits) {
        unsigned base = 10;
        std::size_t maxDigits = 9;
        if (end_ - p_ > 2 && p_[0] == '0' && (p_[1] == 'x' || p_[1] == 'X')) {
            p_ += 2;
            base = 16;
            maxDigits = 8;
        }
        const char* start = p_;
        const char* stop = end_ - p_ > static_cast<std::ptrdiff_t>(maxDigits) ? p_ + maxDigits : end_;
        unsigned v = 0;
        for (; p_ != stop; ++p_) {
            unsigned digit = static_cast<unsigned char>(kindOf(*p_));  // a non-digit becomes 254 or 255
            if (digit >= base) break;
            v = v * base + digit;
        }
        if (p_ == start || (bits < 32 && (v >> bits) != 0)) return false;
        value = v;
        return fieldEnd();
    }

    bool direction(Direction& direction) {
        if (end_ - p_ >= 2 && p_[1] == 'l' && (p_[0] == 'u' || p_[0] == 'd')) {
            direction = p_[0] == 'u' ? Direction::Uplink : Direction::Downlink;
            p_ += 2;
        } else if (p_ != end_ && p_[0] == '-') {
            direction = Direction::Unknown;
            ++p_;
        } else {
            return false;
        }
        return fieldEnd();
    }

    bool payload(std::vector<std::uint8_t>& payload) {
        std::size_t most = static_cast<std::size_t>(end_ - p_ + 1) / 3;
        if (payload.size() < most) payload.resize(most);
        std::uint8_t* out = payload.data();
        // Kept in locals: the octets written could otherwise alias p_.
        const char* p = p_;
        const char* const end = end_;
        for (;;) {
            // Octets followed by one space, the most common.
            while (end - p >= 3 && p[2] == ' ' && octet(p, out)) p += 3;
            while (p != end && *p == ' ') ++p;
            if (p == end) break;
            if (end - p < 2 || !octet(p, out)) return false;
            p += 2;
            if (p != end && *p != ' ') return false;
        }
        payload.resize(static_cast<std::size_t>(out - payload.data()));
        return true;
    }

    // Stores the octet of the two hex digits at p; false for other characters.
    static bool octet(const char* p, std::uint8_t*& out) {
        int high = kindOf(p[0]);
        int low = kindOf(p[1]);
        if ((high | low) < 0) return false;
        *out++ = static_cast<std::uint8_t>(high << 4 | low);
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

ParseResult parseRecordLine(std::string_view line, RecordLine& record, std::string& error) {
    if (const void* hash = std::memchr(line.data(), '#', line.size()))
        line = line.substr(0, static_cast<std::size_t>(static_cast<const char*>(hash) - line.data()));
    if (!line.empty() && !isBlank(line[0]) && PlainLine(line).read(record)) return ParseResult::Record;
    std::size_t pos = 0;
    std::string_view fields[4];
    int n = 0;
    while (n < 4 && !(fields[n] = nextWord(line, pos)).empty()) ++n;
    if (n == 0) return ParseResult::Blank;
    if (n < 4) {
        error = "expected record type, header kind, message id and direction";
        return ParseResult::Error;
    }
    struct Number {
        const char* name;
        unsigned* target;
        unsigned bits;
    };
    const Number numbers[3] = {{"record type", &record.recordType, 32},
                               {"header kind", &record.headerKind, idBits},
                               {"message id", &record.messageId, idBits}};
    for (int i = 0; i < 3; ++i) {
        const Number& number = numbers[i];
        std::string_view field = fields[i];
        if (!parseNumber(field, *number.target)) {
            error = std::string("bad ") + number.name + " " + quoted(field);
            return ParseResult::Error;
        }
        if (number.bits < 32 && (*number.target >> number.bits) != 0) {
            error = std::string(number.name) + " " + quoted(field) + " is wider than " +
                    std::to_string(number.bits) + " bits";
            return ParseResult::Error;
        }
    }
    if (fields[3] == "ul") record.direction = Direction::Uplink;
    else if (fields[3] == "dl") record.direction = Direction::Downlink;
    else if (fields[3] == "-") record.direction = Direction::Unknown;
    else {
        error = "unknown direction " + quoted(fields[3]) + " (ul, dl or -)";
        return ParseResult::Error;
    }
    return parsePayload(line.substr(pos), record.payload, error) ? ParseResult::Record : ParseResult::Error;
}

const char* directionName(Direction direction) {
    switch (direction) {
    case Direction::Uplink: return "ul";
    case Direction::Downlink: return "dl";
    default: return "-";
    }
}

LineReader::LineReader(std::FILE* in, bool lineAtATime, std::size_t blockSize)
    : in_(in),
      lineAtATime_(lineAtATime),
      blockSize_(blockSize < 16 ? 16 : blockSize),
      // Room for the window and the block that ends it, so that no octet of
      // it is left unlooked at when memory runs out.
      buffer_(std::max(blockSize_, 2 * startWindow)) {}

// A line ends at a line feed, or at a CR that no line feed follows; false
// when what is read holds no line end yet, or ends in a CR whose next octet,
// perhaps a line feed, is not read yet. A line feed is looked for up to the
// octet after the first CR only (lfEnd_), so that one found ends the line,
// and text of lone CRs is not searched to the end of the buffer at each line.
// (Inlined: it runs for every line, and a call would cost as much as its
// work.)
[[gnu::always_inline]] inline bool LineReader::findLineEnd(std::size_t& length) {
    const char* start = buffer_.data() + begin_;
    std::size_t searched = lfEnd_ - begin_;
    if (const void* lineFeed = std::memchr(start, '\n', searched)) {
        length = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start);
        scanned_ += length + 1;
        return true;
    }
    scanned_ += searched;
    std::size_t left = end_ - begin_;
    length = cr_ - begin_;
    return length != left && (length + 1 != left || atEof_);
}

void LineReader::pass(std::size_t count) {
    begin_ += count;
    if (cr_ < begin_) findCr(begin_);
}

void LineReader::findCr(std::size_t from) {
    const void* cr = std::memchr(buffer_.data() + from, '\r', end_ - from);
    cr_ = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - buffer_.data()) : end_;
    scanned_ += cr_ - from;
    boundLfSearch();
}

void LineReader::boundLfSearch() { lfEnd_ = end_ - cr_ > 2 ? cr_ + 2 : end_; }

bool LineReader::next(std::string_view& line) {
    for (;;) {
        const char* start = buffer_.data() + begin_;
        std::size_t left = end_ - begin_;
        std::size_t length = 0;
        bool ended = findLineEnd(length);
        if (ended) {
            pass(length + 1);
        } else {
            // The last line needs no line end.
            if (!atEof_) {
                fill();
                continue;
            }
            length = left;
            pass(left);
        }
        if (length >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0) {  // a UTF-8 byte-order mark
            start += 3;
            length -= 3;
        }
        line = std::string_view(start, length);
        return ended || (length != 0 && error_ == 0);
    }
}

void LineReader::skipLine() {
    for (;;) {
        std::size_t length = 0;
        if (findLineEnd(length)) {
            pass(length + 1);
            return;
        }
        // Emptied, the buffer has room to read on; a CR at its end is kept
        // until the octet after it tells whether it ends the line.
        pass(end_ - begin_ - (cr_ + 1 == end_ && !atEof_ ? 1 : 0));
        if (atEof_) return;
        fill(true);
    }
}

// Reads the next block (or line) behind what is left of the buffer; at the
// stream's start, blocks until the window is read whole (see look()).
void LineReader::fill(bool skipping) {
    std::size_t left = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, left);
    cr_ -= begin_;
    begin_ = 0;
    end_ = left;
    bool crFound = cr_ != end_;
    do read();
    while (atStart_ && !lineAtATime_ && !atEof_ && end_ < startWindow);
    if (crFound) boundLfSearch();
    else findCr(left);
    look(left, skipping);
}

// Reads a block (or a line) behind end_, growing the buffer when a line fills
// most of it.
void LineReader::read() {
    if (buffer_.size() - end_ < blockSize_ / 2) buffer_.resize(buffer_.size() * 2);
    std::size_t room = std::min(buffer_.size() - end_, blockSize_);
    errno = 0;
    std::size_t got = 0;
    bool ended = false;
    if (lineAtATime_) {
        int c = 0;
        while (got < room && c != '\n' && (c = std::getc(in_)) != EOF) buffer_[end_ + got++] = static_cast<char>(c);
        ended = c == EOF;
    } else {
        got = std::fread(buffer_.data() + end_, 1, room, in_);
        ended = got < room;
    }
    end_ += got;
    if (ended) {
        atEof_ = true;
        if (std::ferror(in_)) error_ = errno != 0 ? errno : EIO;
    }
}

namespace {

// Whether a line before a NUL near the stream's start is a record, which
// makes the stream records text cut short rather than binary data. A line
// that memory runs out judging is taken for one: no record is dropped on a
// guess.
bool isRecord(std::string_view line) {
    if (line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    try {
        RecordLine record;
        std::string error;
        return parseRecordLine(line, record, error) == ParseResult::Record;
    } catch (const std::bad_alloc&) {
        return true;
    }
}

}  // namespace

// A UTF-16 byte-order mark is looked for at the stream's start, a NUL in all
// that is read. The lines before a NUL's line are given, unless the NUL lies
// in the window at the stream's start with no record line before it: such a
// stream (an image, a program, compressed data) is binary through and
// through, whatever line ends its first octets happen to hold. A line at a
// time, the window is not waited for, and the lines before a NUL's line were
// given already.
void LineReader::look(std::size_t from, bool skipping) {
    const char* data = buffer_.data();
    std::string_view read(data + from, end_ - from);
    bool atStart = atStart_;
    atStart_ = false;
    std::size_t keep = 0;  // the octets of the buffer whose lines are given
    if (atStart && read.substr(0, 3) == "\xEF\xBB\xBF") read.remove_prefix(3);
    if (atStart && (read.substr(0, 2) == "\xFF\xFE" || read.substr(0, 2) == "\xFE\xFF")) {
        content_ = StreamContent::Utf16;
    } else if (const void* nul = std::memchr(read.data(), '\0', read.size())) {
        content_ = StreamContent::Binary;
        std::size_t at = static_cast<std::size_t>(static_cast<const char*>(nul) - data);
        // At the stream's start the buffer holds it from its first octet on.
        bool judged = atStart && !lineAtATime_ && at < startWindow;
        bool records = false;
        // The lines that end before the NUL, from the start of the line being
        // read or skipped, a CR LF counted once.
        std::size_t lineEnds = 0;
        for (std::size_t i = 0; i < at; ++i) {
            if (data[i] == '\n' || (data[i] == '\r' && data[i + 1] != '\n')) {
                ++lineEnds;
                if (judged && !records) records = isRecord(std::string_view(data + keep, i - keep));
                keep = i + 1;
            }
        }
        if (judged && !records) {
            keep = 0;
            nulLine_ = lineEnds + 1;
        } else {
            nulLine_ = skipping && lineEnds == 0 ? 0 : 1;  // the lines before it are given
        }
    } else {
        return;
    }
    end_ = keep;
    if (cr_ > end_) cr_ = end_;
    boundLfSearch();
    atEof_ = true;
}

}  // namespace Host
}  // namespace Morvik
