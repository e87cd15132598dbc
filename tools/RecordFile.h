// Parsing of the host's record files: one record per line,
//   record-type header-kind message-id direction payload
// numbers decimal or 0x-prefixed, direction ul, dl or -, the payload as hex
// octets (blanks between octets allowed) to the end of the line. '#' starts a
// comment; blank lines are skipped.
#pragma once

#include <cstdint>
#include <string>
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

enum class ParseResult { Record, Blank, Error };

// Parses one line. On Error, `error` says what is wrong.
ParseResult parseRecordLine(const std::string& line, RecordLine& record, std::string& error);

const char* directionName(Zibrel::Runtime::Direction direction);

}  // namespace Host
}  // namespace Morvik
