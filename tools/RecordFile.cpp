#include "tools/RecordFile.h"

#include <cctype>
#include <sstream>

namespace Morvik {
namespace Host {

using Zibrel::Runtime::Direction;

namespace {

bool parseNumber(const std::string& text, unsigned& value) {
    if (text.empty()) return false;
    std::size_t start = 0;
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        start = 2;
        base = 16;
    }
    unsigned long long v = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int digit;
        if (std::isdigit(c)) digit = c - '0';
        else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
        else return false;
        v = v * base + digit;
        if (v > 0xFFFFFFFFull) return false;
    }
    value = static_cast<unsigned>(v);
    return true;
}

int hexValue(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) return u - '0';
    if (std::isxdigit(u)) return std::tolower(u) - 'a' + 10;
    return -1;
}

}  // namespace

ParseResult parseRecordLine(const std::string& rawLine, RecordLine& record, std::string& error) {
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream in(line);
    std::string fields[4];
    int n = 0;
    while (n < 4 && in >> fields[n]) ++n;
    if (n == 0) return ParseResult::Blank;
    if (n < 4) {
        error = "expected record type, header kind, message id and direction";
        return ParseResult::Error;
    }
    const char* names[3] = {"record type", "header kind", "message id"};
    unsigned* targets[3] = {&record.recordType, &record.headerKind, &record.messageId};
    for (int i = 0; i < 3; ++i) {
        if (!parseNumber(fields[i], *targets[i])) {
            error = std::string("bad ") + names[i] + " '" + fields[i] + "'";
            return ParseResult::Error;
        }
    }
    if (fields[3] == "ul") record.direction = Direction::Uplink;
    else if (fields[3] == "dl") record.direction = Direction::Downlink;
    else if (fields[3] == "-") record.direction = Direction::Unknown;
    else {
        error = "unknown direction '" + fields[3] + "' (ul, dl or -)";
        return ParseResult::Error;
    }
    std::string hex;
    char c;
    while (in.get(c)) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (hexValue(c) < 0) {
            error = std::string("bad payload character '") + c + "'";
            return ParseResult::Error;
        }
        hex += c;
    }
    if (hex.size() % 2 != 0) {
        error = "odd number of hex digits in the payload";
        return ParseResult::Error;
    }
    record.payload.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2)
        record.payload.push_back(static_cast<std::uint8_t>(hexValue(hex[i]) * 16 + hexValue(hex[i + 1])));
    return ParseResult::Record;
}

const char* directionName(Direction direction) {
    switch (direction) {
    case Direction::Uplink: return "ul";
    case Direction::Downlink: return "dl";
    default: return "-";
    }
}

}  // namespace Host
}  // namespace Morvik
