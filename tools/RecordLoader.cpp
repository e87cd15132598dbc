#include "tools/RecordLoader.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace Morvik {
namespace Host {

namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool loadRecords(const std::string& path, std::vector<RecordLine>& records) {
    const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(path.c_str(), "rb"));
    if (!in) return false;
    LineReader reader(in.get());
    RecordLine record;
    std::string error;
    std::string_view line;
    while (reader.next(line))
        if (parseRecordLine(line, record, error) == ParseResult::Record) records.push_back(record);
    return reader.readError() == 0;
}

}  // namespace Host
}  // namespace Morvik
