// Records files loaded whole, as the tests, the benchmark and the fuzz seed
// maker load the samples, or not at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "tools/RecordLoader.h"

using Morvik::Host::loadRecords;
using Morvik::Host::RecordLine;

namespace {

int processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// The name of a file of the test's own in the working folder; it holds the
// process, so that builds tested side by side keep apart.
std::string scratchPath(const char* what) {
    return "record-loader-test-" + std::to_string(processId()) + "-" + what + ".records";
}

// A scratch file with its content, removed at the end.
class ScratchFile {
public:
    ScratchFile(const char* what, const std::string& content) : path_(scratchPath(what)) {
        std::FILE* out = std::fopen(path_.c_str(), "wb");
        if (!out || std::fwrite(content.data(), 1, content.size(), out) != content.size())
            ADD_FAILURE() << "cannot write " << path_;
        if (out) std::fclose(out);
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A record as one line: its fields, then its octets in hex.
std::vector<std::string> shown(const std::vector<RecordLine>& records) {
    std::vector<std::string> lines;
    for (const RecordLine& r : records) {
        std::string line = std::to_string(r.recordType) + " " + std::to_string(r.headerKind) + " " +
                           std::to_string(r.messageId) + " " + Morvik::Host::directionName(r.direction);
        for (std::uint8_t octet : r.payload) {
            line += ' ';
            line += "0123456789ABCDEF"[octet >> 4];
            line += "0123456789ABCDEF"[octet & 0xF];
        }
        lines.push_back(line);
    }
    return lines;
}

// The records are added to those loaded before, blank lines and comments
// passed over.
TEST(RecordLoader, AppendsAFilesRecords) {
    const ScratchFile file("two", "# AMR\n\n4087 4472 0x4201 dl 01 02 # a comment\n0x1000 1 2 - \n");
    const std::vector<std::string> two{"4087 4472 16897 dl 01 02", "4096 1 2 -"};
    std::vector<RecordLine> records;
    std::string error;
    ASSERT_TRUE(loadRecords(file.path(), records, error)) << error;
    EXPECT_EQ(shown(records), two);
    ASSERT_TRUE(loadRecords(file.path(), records, error)) << error;
    std::vector<std::string> twice = two;
    twice.insert(twice.end(), two.begin(), two.end());
    EXPECT_EQ(shown(records), twice);
}

// A file that is not all records, or that cannot be read, fails whole: it
// adds no record, and the error names the file (and the line at fault).
TEST(RecordLoader, FailsNamingTheFileAndTheLineAtFault) {
    const std::string record = "4087 1 0x9540 ul 00\n";
    const struct {
        const char* what;
        std::optional<std::string> content;  // of the file; none: there is no file
        std::string error;                   // with FILE for the file's path
    } cases[] = {
        {"malformed", record + "# fine\n4087 1 0x9540 sideways 00\n" + record,
         "FILE:3: unknown direction 'sideways' (ul, dl or -)"},
        {"binary", record + "4087 1 " + '\0' + " ul\n" + record,
         "FILE is binary, not a records file (a NUL byte on line 2)"},
        {"utf-16", std::string("\xFF\xFE" "4\0\n\0", 6), "FILE is UTF-16 text, not a records file"},
        {"missing", std::nullopt, "cannot open FILE: No such file or directory"},
    };
    for (const auto& c : cases) {
        std::optional<ScratchFile> file;
        if (c.content) file.emplace(c.what, *c.content);
        const std::string path = scratchPath(c.what);
        std::string expected = c.error;
        expected.replace(expected.find("FILE"), 4, path);

        std::vector<RecordLine> records(1);
        std::string error;
        EXPECT_FALSE(loadRecords(path, records, error)) << c.what;
        EXPECT_EQ(error, expected) << c.what;
        EXPECT_EQ(records.size(), 1u) << c.what << ": the records loaded before, and no more";
    }
}

}  // namespace
