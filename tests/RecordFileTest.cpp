// The host's record lines: fields, octets, widths and the faults named for a
// line; and the splitting of a stream into lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TestKit.h"
#include "tools/RecordFile.h"

using Morvik::Host::LineReader;
using Morvik::Host::parseRecordLine;
using Morvik::Host::ParseResult;
using Morvik::Host::RecordLine;
using Morvik::Host::StreamContent;
using Morvik::Zibrel::Runtime::Direction;
using TestKit::fileHolding;

namespace {

struct GoodLine {
    const char* line;
    unsigned recordType, headerKind, messageId;
    Direction direction;
    std::vector<std::uint8_t> payload;
};

TEST(RecordFile, ReadsTheFieldsAndOctetsOfARecord) {
    const GoodLine cases[] = {
        {"4087 4156 0x9540 dl 1D", 4087, 4156, 0x9540, Direction::Downlink, {0x1D}},
        {"4080 0X10 38208 ul", 4080, 16, 38208, Direction::Uplink, {}},
        {"  8221\t4441  0x0 -  0a0B 0c\t0D ", 8221, 4441, 0, Direction::Unknown, {0x0A, 0x0B, 0x0C, 0x0D}},
        {"4087 1 2 ul 00 FF# a comment 12", 4087, 1, 2, Direction::Uplink, {0x00, 0xFF}},
        {"4087 1 2 dl 0102\r", 4087, 1, 2, Direction::Downlink, {0x01, 0x02}},  // line end CR LF
        {"4087 0xFFFF 65535 -", 4087, 0xFFFF, 0xFFFF, Direction::Unknown, {}},   // widest id and kind
        {"0x10000 1 2 -", 0x10000, 1, 2, Direction::Unknown, {}},                // record type: no width
        {"4294967295 1 2 -", 0xFFFFFFFFu, 1, 2, Direction::Unknown, {}},
        // Longest numbers, runs of spaces and a trailing space.
        {"0xFFFFFFFF 0x00FFFF 000065535 dl 01  02   FF ", 0xFFFFFFFFu, 0xFFFF, 0xFFFF, Direction::Downlink,
         {0x01, 0x02, 0xFF}},
        {"0000000004087 0x0000001 2 ul 7f", 4087, 1, 2, Direction::Uplink, {0x7F}},
    };
    for (const GoodLine& c : cases) {
        RecordLine record;
        std::string error;
        ASSERT_EQ(parseRecordLine(c.line, record, error), ParseResult::Record) << c.line << ": " << error;
        EXPECT_EQ(record.recordType, c.recordType) << c.line;
        EXPECT_EQ(record.headerKind, c.headerKind) << c.line;
        EXPECT_EQ(record.messageId, c.messageId) << c.line;
        EXPECT_EQ(record.direction, c.direction) << c.line;
        EXPECT_EQ(record.payload, c.payload) << c.line;
    }
}

TEST(RecordFile, BlankAndCommentLinesAreSkipped) {
    for (const char* line : {"", "   \t ", "# 4087 1 2 ul 00", "  # comment", "\r"}) {
        RecordLine record;
        std::string error;
        EXPECT_EQ(parseRecordLine(line, record, error), ParseResult::Blank) << line;
    }
}

TEST(RecordFile, NamesTheFaultOfAMalformedLine) {
    using namespace std::string_literals;
    const std::string forty = "0x" + std::string(38, 'G');
    const struct {
        std::string line;
        const char* error;
    } cases[] = {
        {"4087 1 0x9540", "expected record type, header kind, message id and direction"},
        {"40x7 1 0x9540 ul", "bad record type '40x7'"},
        {"4087 0x 0x9540 ul", "bad header kind '0x'"},
        {"4087 1 0x95G0 ul 00", "bad message id '0x95G0'"},
        {"4087 1 95A0 ul 00", "bad message id '95A0'"},
        {"4087 1 -1 ul", "bad message id '-1'"},
        {"4294967296 1 2 ul", "bad record type '4294967296'"},
        {"4087 0x10000 0x9540 ul", "header kind '0x10000' is wider than 16 bits"},
        {"4087 1 65536 ul", "message id '65536' is wider than 16 bits"},
        {"4087 1 0x0000FFFFF ul", "message id '0x0000FFFFF' is wider than 16 bits"},
        {"4087 1 0x9540 up 00", "unknown direction 'up' (ul, dl or -)"},
        {"4087 1 0x9540 ulx 00", "unknown direction 'ulx' (ul, dl or -)"},
        {"40870000000 1 2 -", "bad record type '40870000000'"},
        {"0x1FFFFFFFF 1 2 -", "bad record type '0x1FFFFFFFF'"},
        {"4087 1 2 - 00 0", "odd number of hex digits in the payload"},
        {"4087 1 0x9540 ul 0G", "bad payload character 'G'"},
        {"4087 1 0x9540 ul 00 x1", "bad payload character 'x'"},
        {"4087 1 0x9540 ul 0A0", "odd number of hex digits in the payload"},
        {"4087 1 0x9540 ul 0A 0\r", "odd number of hex digits in the payload"},
        // A blank inside an octet would shift every octet after it.
        {"4087 1 0x9540 ul 0 CF 0", "a blank splits octet 1 of the payload"},
        {"4087 1 0x9540 ul 0A0B0 C", "a blank splits octet 3 of the payload"},
        {"4087 1 0x9540 ul 0A\t0 B", "a blank splits octet 2 of the payload"},
        // The field at fault quoted readably: control and non-ASCII octets
        // escaped, and the backslash, so that an escape cannot be mistaken
        // for text.
        {"4087 1 0x9540 ul 0\0"s, "bad payload character '\\x00'"},
        {"4087 1 0x9540 ul 00 \xC3\xA9", "bad payload character '\\xC3'"},
        {"4087 1 0x9540 ul 0\x7F", "bad payload character '\\x7F'"},
        {"4087 1 0x9540 ul\x01 00", "unknown direction 'ul\\x01' (ul, dl or -)"},
        {"40\\87 1 0x9540 ul", "bad record type '40\\x5C87'"},
        {"4087 1 0x9540 \xE2\x86\x91 00", "unknown direction '\\xE2\\x86\\x91' (ul, dl or -)"},
        // 40 characters are shown, then "..."; an escape is not split.
        {"4087 1 " + forty + " ul", "bad message id '0xGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG'"},
        {"4087 1 " + forty + "H ul", "bad message id '0xGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG...'"},
        {"4087 " + std::string(39, '1') + "\x01\x02 2 ul",
         "bad header kind '111111111111111111111111111111111111111\\x01...'"},
        {"4087 " + std::string(100000, 'f') + " 2 ul", "bad header kind 'ffffffffffffffffffffffffffffffffffffffff...'"},
    };
    for (const auto& c : cases) {
        RecordLine record;
        std::string error;
        EXPECT_EQ(parseRecordLine(c.line, record, error), ParseResult::Error) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
}

TEST(RecordFile, AReusedRecordHoldsOnlyTheLastLinesOctets) {
    RecordLine record;
    std::string error;
    ASSERT_EQ(parseRecordLine("4087 1 2 ul 01 02 03 04 05 06", record, error), ParseResult::Record);
    ASSERT_EQ(parseRecordLine("4087 1 2 ul 07", record, error), ParseResult::Record);
    EXPECT_EQ(record.payload, std::vector<std::uint8_t>{0x07});
    ASSERT_EQ(parseRecordLine("4087 1 2 ul", record, error), ParseResult::Record);
    EXPECT_TRUE(record.payload.empty());
}

// What a LineReader gives for `content`, read in blocks of `blockSize` or a
// line at a time, dropping the line after the first with skipLine() when
// `skipSecond`: its lines, what it found the stream to be, the line that holds
// its NUL (counted as the host counts lines, the dropped one too), and how far
// it read.
struct Reading {
    std::vector<std::string> lines;
    StreamContent content = StreamContent::Text;
    std::size_t nulLine = 0;
    long readTo = 0;
};

Reading readStream(const std::string& content, bool lineAtATime, std::size_t blockSize, bool skipSecond = false) {
    std::FILE* file = fileHolding(content);
    if (!file) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    LineReader reader(file, lineAtATime, blockSize);
    Reading reading;
    std::string_view line;
    if (reader.next(line)) reading.lines.emplace_back(line);
    if (skipSecond) reader.skipLine();
    while (reader.next(line)) reading.lines.emplace_back(line);
    EXPECT_EQ(reader.readError(), 0);
    reading.content = reader.content();
    reading.nulLine = reading.lines.size() + (skipSecond ? 1 : 0) + reader.nulLine();
    reading.readTo = std::ftell(file);
    std::fclose(file);
    return reading;
}

TEST(RecordFile, SplitsAStreamIntoLines) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string longLine(100, 'A');
    const struct {
        const char* what;
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", {}},
        {"last line without its end", "a\nb", {"a", "b"}},
        {"empty lines kept", "\n\na\n\n", {"", "", "a", ""}},
        {"CR of a CR LF stays in the line", "a\r\nb\r\n", {"a\r", "b\r"}},
        // Old Mac text ends its lines with a lone CR.
        {"lone CR ends a line", "a\rb\r\rc\r", {"a", "b", "", "c"}},
        {"line ends mixed", "a\r\nb\rc\n\rd", {"a\r", "b", "c", "", "d"}},
        {"lone CR at a block's end", std::string(15, 'x') + "\rb", {std::string(15, 'x'), "b"}},
        {"CR LF across blocks", std::string(15, 'x') + "\r\nb", {std::string(15, 'x') + "\r", "b"}},
        {"CR last in the stream", "a\r", {"a"}},
        {"byte-order mark after a lone CR skipped", "a\r" + bom + "b", {"a", "b"}},
        {"byte-order mark at the start skipped", bom + "a\nb\n", {"a", "b"}},
        {"byte-order mark alone", bom, {}},
        {"byte-order mark alone on the last line", "a\n" + bom, {"a"}},
        {"byte-order mark of a joined file skipped", "a\n" + bom + "b\n" + bom + "\n", {"a", "b", ""}},
        {"byte-order mark across blocks", std::string(15, 'x') + "\n" + bom + "b", {std::string(15, 'x'), "b"}},
        {"byte-order mark inside a line kept", "a" + bom + "\n", {"a" + bom}},
        {"lines across blocks", "0123456789\n0123456789abcdef\nxyz", {"0123456789", "0123456789abcdef", "xyz"}},
        {"line longer than the buffer", "a\n" + longLine + "\nb", {"a", longLine, "b"}},
        {"line of the buffer's length", std::string(16, 'x') + "\n" + std::string(32, 'y'),
         {std::string(16, 'x'), std::string(32, 'y')}},
    };
    for (const auto& c : cases) {
        for (bool lineAtATime : {false, true}) {
            for (std::size_t blockSize : {std::size_t{16}, std::size_t{17}, std::size_t{1} << 20})
                EXPECT_EQ(readStream(c.content, lineAtATime, blockSize).lines, c.lines)
                    << c.what << ", blocks of " << blockSize << (lineAtATime ? ", a line at a time" : "");
        }
    }
}

// Each line end is searched for once, whatever kind the lines end in: the
// searches pass over every octet a few times at most, not over the rest of the
// block at every line (old Mac text once took seconds a megabyte).
TEST(RecordFile, SearchesEachOctetForLineEndsAFewTimesAtMost) {
    const std::string record = "4087 1 2 ul 00";
    for (std::string lineEnd : {"\r", "\n", "\r\n"}) {
        std::string content;
        while (content.size() < (std::size_t{1} << 20)) content += record + lineEnd;
        std::FILE* file = fileHolding(content);
        ASSERT_NE(file, nullptr);
        LineReader reader(file);
        std::size_t lines = 0;
        std::string_view line;
        while (reader.next(line)) lines += line == record + lineEnd.substr(0, lineEnd.size() - 1);
        std::fclose(file);
        const std::string what = lineEnd == "\r" ? "CR" : lineEnd == "\n" ? "LF" : "CR LF";
        EXPECT_EQ(lines, content.size() / (record + lineEnd).size()) << what;
        EXPECT_LE(reader.scanned(), 4 * content.size()) << what;
    }
}

const char* nameOf(StreamContent content) {
    switch (content) {
    case StreamContent::Text: return "text";
    case StreamContent::Binary: return "binary";
    case StreamContent::Utf16: return "UTF-16";
    }
    return "?";
}

// A NUL octet ends the text: the lines before its line are given, and the
// NUL is told on its line. A NUL in the first startWindow octets with no
// record line before it shows a stream binary through and through (an image,
// a program), which gives no line, whatever line ends its octets hold. The
// same whatever the block size.
TEST(RecordFile, TellsAStreamBinaryOrUtf16) {
    using namespace std::string_literals;
    const std::string record = "4087 1 0x9540 ul 00";
    const std::string bom = "\xEF\xBB\xBF";
    const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01"s;
    // With its line end, one octet short of the window.
    const std::string comment = "#" + std::string(LineReader::startWindow - 3, '-');
    std::string records;
    for (int i = 0; i < 1000; ++i) records += record + "\n";
    const std::string records500 = records.substr(0, 500 * (record.size() + 1));
    const std::string records999 = records.substr(0, 999 * (record.size() + 1));
    const struct {
        const char* what;
        std::string content;
        std::vector<std::string> lines;
        StreamContent kind;
        std::size_t nulLine;  // of a binary stream
    } cases[] = {
        {"empty", "", {}, StreamContent::Text, 0},
        {"records and other text", record + "\n\xC3\xA9 text\n", {record, "\xC3\xA9 text"}, StreamContent::Text, 0},
        // A PNG image's signature holds a CR LF and a line feed.
        {"PNG image", png, {}, StreamContent::Binary, 3},
        {"ELF file", "\x7F" "ELF\x02\x01\x01\0"s, {}, StreamContent::Binary, 1},
        {"no record before the NUL: malformed, comment and blank lines",
         "4087 1 0x9540 up 00\n# " + record + "\n\n\x01\0"s, {}, StreamContent::Binary, 4},
        {"a record in the NUL's line only", record + "\0\n"s + record + "\n", {}, StreamContent::Binary, 1},
        {"a record before the NUL's line", record + "\n" + record + " # \0\n"s + record + "\n", {record},
         StreamContent::Binary, 2},
        {"a record after lines that are none", "\x89PNG\r\n" + record + "\n\0"s, {"\x89PNG\r", record},
         StreamContent::Binary, 3},
        {"a record after a byte-order mark, ended by CR LF", bom + record + "\r\n\0"s, {record + "\r"},
         StreamContent::Binary, 2},
        // CR LF, a lone CR, a line feed and a lone CR before the NUL.
        {"line ends of each kind before the NUL", "a\r\n" + record + "\rc\n\r\0"s, {"a\r", record, "c", ""},
         StreamContent::Binary, 5},
        {"line ends of each kind before the NUL, no record", "a\r\nb\rc\n\r\0"s, {}, StreamContent::Binary, 5},
        {"NUL on the window's last octet", comment + "\n\0"s, {}, StreamContent::Binary, 2},
        {"NUL past the window", comment + "-\n\0"s, {comment + "-"}, StreamContent::Binary, 2},
        // Logs cut short by a crash.
        {"2 records, then NULs", records.substr(0, 40) + std::string(64, '\0'), {record, record},
         StreamContent::Binary, 3},
        {"500 records, then 4 KiB of NULs", records500 + std::string(4096, '\0'),
         std::vector<std::string>(500, record), StreamContent::Binary, 501},
        {"NUL on line 1,000", records999 + "\0\n"s, std::vector<std::string>(999, record), StreamContent::Binary,
         1000},
        {"UTF-16, little-endian", "\xFF\xFE" "4\0" "0\0"s, {}, StreamContent::Utf16, 0},
        {"UTF-16, big-endian", "\xFE\xFF\0" "4\0" "0"s, {}, StreamContent::Utf16, 0},
        {"UTF-16 after a UTF-8 byte-order mark", "\xEF\xBB\xBF\xFF\xFE" "4\0"s, {}, StreamContent::Utf16, 0},
        {"UTF-16 byte-order mark without a NUL", "\xFF\xFE\n", {}, StreamContent::Utf16, 0},
        {"UTF-16 byte-order mark on a later line", "a\n\xFF\xFE\n", {"a", "\xFF\xFE"}, StreamContent::Text, 0},
        {"UTF-16 text from a later line on", "a\n\xFF\xFE" "4\0"s, {}, StreamContent::Binary, 2},
    };
    for (const auto& c : cases) {
        for (std::size_t blockSize : {std::size_t{16}, std::size_t{17}, std::size_t{1} << 20}) {
            Reading reading = readStream(c.content, false, blockSize);
            EXPECT_EQ(reading.lines, c.lines) << c.what << ", blocks of " << blockSize;
            EXPECT_STREQ(nameOf(reading.content), nameOf(c.kind)) << c.what << ", blocks of " << blockSize;
            if (c.kind == StreamContent::Binary) {
                EXPECT_EQ(reading.nulLine, c.nulLine) << c.what << ", blocks of " << blockSize;
            }
        }
    }
}

// After records, a NUL gives the lines before its line, in blocks or a line
// at a time, and is told on its line (when skipLine() drops the line it is in,
// on that line). Nothing is read after the block or line with the NUL, binary
// data needing no line end for as long as it goes on.
TEST(RecordFile, GivesTheLinesBeforeANulAndReadsNoFurther) {
    using namespace std::string_literals;
    const std::string record = "4087 1 0x9540 ul 00";
    const std::string pastWindow(LineReader::startWindow + 100, 'A');
    const struct {
        const char* what;
        std::string content;
        bool skipSecond;
        std::vector<std::string> lines;
        std::size_t nulLine;
    } cases[] = {
        {"complete lines before the NUL", record + "\nabc\r\ndef\rgh\0"s, false, {record, "abc\r", "def"}, 4},
        {"NUL in a line begun in the block before", record + "\nabcdefghij\0"s, false, {record}, 2},
        {"NUL after a lone CR", record + "\n0123456789abc\r\0"s, false, {record, "0123456789abc"}, 3},
        {"NUL past the window", record + "\n" + pastWindow + "\nb\0"s, false, {record, pastWindow}, 3},
        // Lines read further than the window before skipLine() drops them.
        {"NUL in a skipped line", record + "\n" + pastWindow + "\0"s, true, {record}, 2},
        {"NUL after a skipped line", record + "\n" + pastWindow + "\nb\n\0"s, true, {record, "b"}, 4},
    };
    for (const auto& c : cases) {
        const std::size_t nulAt = c.content.find('\0');
        for (bool lineAtATime : {false, true}) {
            for (std::size_t blockSize : {std::size_t{16}, std::size_t{17}}) {
                const std::string how =
                    c.what + ", blocks of "s + std::to_string(blockSize) + (lineAtATime ? ", a line at a time" : "");
                Reading reading = readStream(c.content + std::string(100000, 'z'), lineAtATime, blockSize, c.skipSecond);
                EXPECT_EQ(reading.lines, c.lines) << how;
                EXPECT_STREQ(nameOf(reading.content), "binary") << how;
                EXPECT_EQ(reading.nulLine, c.nulLine) << how;
                EXPECT_LE(reading.readTo, static_cast<long>(std::max(nulAt, LineReader::startWindow) + blockSize)) << how;
            }
        }
    }
}

// The window at a stream's start is read whole before its first line is
// given, whatever the block size; a line at a time, no line waits for it, and
// a stream gives the lines before its NUL's line whatever they are.
TEST(RecordFile, ALineAtATimeWaitsForNoWindow) {
    using namespace std::string_literals;
    const std::string content = "4087 1 0x9540 ul 00\n" + std::string(10000, '#');
    for (bool lineAtATime : {false, true}) {
        for (std::size_t blockSize : {std::size_t{16}, std::size_t{1} << 20}) {
            std::FILE* file = fileHolding(content);
            ASSERT_NE(file, nullptr);
            LineReader reader(file, lineAtATime, blockSize);
            std::string_view line;
            EXPECT_TRUE(reader.next(line));
            const long readTo = std::ftell(file);
            std::fclose(file);
            if (lineAtATime) EXPECT_EQ(readTo, 20) << "blocks of " << blockSize;
            else EXPECT_GE(readTo, static_cast<long>(LineReader::startWindow)) << "blocks of " << blockSize;
        }
    }
    const struct {
        std::string content;
        std::vector<std::string> lines;
        std::size_t nulLine;
    } typed[] = {
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, {"\x89PNG\r", "\x1A"}, 3},
        {"ab\rcd\0\n"s, {"ab"}, 2},  // read as one line, a lone CR in it
    };
    for (const auto& c : typed) {
        Reading reading = readStream(c.content, true, 1 << 20);
        EXPECT_EQ(reading.lines, c.lines) << c.content;
        EXPECT_STREQ(nameOf(reading.content), "binary") << c.content;
        EXPECT_EQ(reading.nulLine, c.nulLine) << c.content;
    }
}

// skipLine() drops the line next() would give next, reading on into the
// buffer as it is.
TEST(RecordFile, SkipsALine) {
    const std::string longLine(100, 'A');
    const struct {
        const char* what;
        std::string content;
        std::vector<std::string> lines;  // the first line, then those after the skipped one
    } cases[] = {
        {"long line skipped", "a\n" + longLine + "\nb\nc", {"a", "b", "c"}},
        {"long last line skipped", "a\n" + longLine, {"a"}},
        {"empty line skipped", "a\n\nb\n", {"a", "b"}},
        {"nothing left to skip", "a\n", {"a"}},
        // The line end at the last octet read of blocks of 16.
        {"long line ended by a lone CR skipped", "a\n" + std::string(109, 'A') + "\rb\nc", {"a", "b", "c"}},
        {"long line ended by CR LF skipped", "a\n" + std::string(109, 'A') + "\r\nb", {"a", "b"}},
    };
    for (const auto& c : cases) {
        for (bool lineAtATime : {false, true}) {
            for (std::size_t blockSize : {std::size_t{16}, std::size_t{17}, std::size_t{1} << 20})
                EXPECT_EQ(readStream(c.content, lineAtATime, blockSize, true).lines, c.lines)
                    << c.what << ", blocks of " << blockSize << (lineAtATime ? ", a line at a time" : "");
        }
    }
}

}  // namespace
