/*
 * Appends a file's records to the caller's vector as its lines are parsed, and cuts the vector
 * back to its old length on failure. The loop ends at the first malformed line or when the reader
 * gives no more. Only then is the reader asked why it stopped, and an empty `error` means success.
 */
#include "tools/RecordLoader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace Morvik {
namespace Host {

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Why the reader stopped before the end of the file at `path`, after giving
// `lines` lines; empty when it read the file to its end.
std::string whyStopped(const LineReader& reader, const std::string& path, std::size_t lines) {
    if (reader.readError() != 0) return "cannot read " + path + ": " + std::strerror(reader.readError());
    switch (reader.content()) {
    case StreamContent::Utf16: return path + " is UTF-16 text, not a records file";
    case StreamContent::Binary:
        return path + " is binary, not a records file (a NUL byte on line " +
               std::to_string(lines + reader.nulLine()) + ")";
    case StreamContent::Text: break;
    }
    return {};
}

}  // namespace

bool loadRecords(const std::string& path, std::vector<RecordLine>& records, std::string& error) {
    const std::size_t before = records.size();
    errno = 0;
    const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(path.c_str(), "rb"));
    if (!in) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    LineReader reader(in.get());
    RecordLine record;
    std::string_view line;
    std::size_t lines = 0;
    // Text left by the caller would otherwise count as a failure below.
    error.clear();
    while (reader.next(line)) {
        ++lines;
        const ParseResult result = parseRecordLine(line, record, error);
        if (result == ParseResult::Error) {
            error = path + ":" + std::to_string(lines) + ": " + error;
            break;
        }
        // Copied, not moved, so `record` keeps its payload's capacity for the next line.
        if (result == ParseResult::Record) records.push_back(record);
    }
    if (error.empty()) error = whyStopped(reader, path, lines);
    if (error.empty()) return true;
    records.resize(before);
    return false;
}

}  // namespace Host
}  // namespace Morvik
