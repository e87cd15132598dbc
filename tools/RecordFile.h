// Reading of the host's record files: one record per line,
//   record-type header-kind message-id direction payload
// numbers decimal or 0x-prefixed (header kind and message id at most 16 bits),
// direction ul, dl or -, the payload as hex octets to the end of the line,
// blanks allowed between octets but not inside one. '#' starts a comment;
// blank lines are skipped. A UTF-8 byte-order mark at the start of a line (of
// a file, or of one joined to another) is skipped.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Runtime.h"

namespace Morvik {
namespace Host {

struct RecordLine {
    unsigned recordType = 0;
    unsigned headerKind = 0;
    unsigned messageId = 0;
    Zibrel::Runtime::Direction direction = Zibrel::Runtime::Direction::Unknown;
    std::vector<std::uint8_t> payload;
};

// The width of a record's header kind and of its message id.
constexpr unsigned idBits = 16;

enum class ParseResult { Record, Blank, Error };

// Parses one line (without its line end). On Error, `error` says what is
// wrong, quoting the field at fault with its non-printable and non-ASCII
// octets as \xHH, cut short when long. The record's payload vector is reused:
// its capacity is kept.
ParseResult parseRecordLine(std::string_view line, RecordLine& record, std::string& error);

// What a stream is found to be as it is read: records text, as far as it
// tells, binary data (a NUL octet in it) or UTF-16 text (its byte-order mark
// at the stream's start).
enum class StreamContent { Text, Binary, Utf16 };

const char* directionName(Zibrel::Runtime::Direction direction);

// Splits a stream into lines, reading it in large blocks, or, for someone
// typing at a terminal, a line at a time (`lineAtATime`: each line is given
// as soon as it is complete). A line ends at a line feed or at a CR that no
// line feed follows (old Mac text); the CR of a CR LF stays in its line. A
// line may be as long as memory allows; the last one needs no line end. A
// UTF-8 byte-order mark is taken off the start of every line.
//
// What is read is looked at before any of its lines is given. A stream that
// starts with a UTF-16 byte-order mark (after a UTF-8 one, if any) gives no
// line at all. A NUL octet ends the text: every line before the NUL's line is
// given, not that line nor any after it, and nothing is read after the block
// that holds it, so that binary data without a line end is told at once. A
// stream that is plainly not records text gives no line at all: one whose
// first startWindow octets hold a NUL with no record line before it (a PNG
// image's signature holds two line ends before its first NUL). That window is
// read whole before the first line is given, except a line at a time, where
// no line waits for it. What a stream gives thus does not depend on the block
// size, and no record line before a NUL is ever dropped.
class LineReader {
public:
    // The octets at the stream's start in which a NUL with no record line
    // before it shows the stream to be binary through and through.
    static constexpr std::size_t startWindow = 4096;

    explicit LineReader(std::FILE* in, bool lineAtATime = false, std::size_t blockSize = 1 << 20);

    // The next line without its '\n', valid until the next call; false at the
    // end of the stream, on a read error (see readError) or where the stream
    // shows itself not to be text (see content).
    bool next(std::string_view& line);
    // Drops the line that next() would give next, without growing the
    // buffer: after next() threw (std::bad_alloc for a line too long for
    // memory), what is left of that line, so that next() gives the one after.
    void skipLine();
    // The errno value of a failed read; 0 while reads went well.
    int readError() const { return error_; }
    // What the octets read so far show the stream to be.
    StreamContent content() const { return content_; }
    // Of a binary stream: the line that holds its first NUL octet, counted on
    // from the last line that next() gave or skipLine() dropped (0: that
    // dropped line itself), once next() gave false.
    std::size_t nulLine() const { return nulLine_; }
    // The octets that the searches for line ends have passed over so far:
    // each octet read about once for each of CR and line feed.
    std::size_t scanned() const { return scanned_; }

private:
    bool findLineEnd(std::size_t& length);
    // Passes `count` octets of the buffer.
    void pass(std::size_t count);
    // Finds the first CR at or after `from`, and bounds the search for a
    // line feed by it.
    void findCr(std::size_t from);
    void boundLfSearch();
    // `skipping`: the octets left in the buffer belong to a line that
    // skipLine() drops.
    void fill(bool skipping = false);
    void read();
    // Looks at the octets read into the buffer from `from` on; where they show
    // the stream not to be text, ends the buffer before the lines that are not
    // to be given (at the NUL's line, or at the start of a stream that gives
    // none) and reads no more.
    void look(std::size_t from, bool skipping);

    std::FILE* in_;
    bool lineAtATime_;
    std::size_t blockSize_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // first unread octet
    std::size_t end_ = 0;    // end of the octets read
    std::size_t cr_ = 0;     // the first CR at or after begin_, or end_: most streams hold none
    // Where the search for a line feed from begin_ ends: past the octet after
    // cr_ (a line feed further on follows a CR that ends the line), or end_.
    // Each octet is thus searched about once, whatever the lines end in.
    std::size_t lfEnd_ = 0;
    std::size_t scanned_ = 0;
    bool atEof_ = false;     // read to the end, or to be read no further
    bool atStart_ = true;    // no octet looked at yet
    int error_ = 0;
    StreamContent content_ = StreamContent::Text;
    std::size_t nulLine_ = 0;
};

}  // namespace Host
}  // namespace Morvik
