// Records files loaded whole, as the tests, the benchmark and the fuzz seed
// maker load the samples: with the host's reader, whatever ends the lines.
#include <gtest/gtest.h>

#include <cstdio>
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

std::string sample(const char* name) { return std::string(MORVIK_SAMPLES_DIR) + "/" + name + ".records"; }

// The octets of a file; empty when it cannot be read.
std::string contentOf(const std::string& path) {
    std::string content;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        char block[4096];
        for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) != 0;) content.append(block, got);
        std::fclose(in);
    }
    return content;
}

// A file of the test's own in the working folder, removed at the end; its
// name holds the process, so that builds tested side by side keep apart.
class ScratchFile {
public:
    ScratchFile(const char* what, const std::string& content)
        : path_("record-loader-test-" + std::to_string(processId()) + "-" + what + ".records") {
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

// Every line of a text with `lineEnd` for its line feed.
std::string withLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string changed;
    for (char c : text) {
        if (c == '\n') changed += lineEnd;
        else changed += c;
    }
    return changed;
}

// A sample with its lines ended by a lone CR (old Mac text), by CR LF, or
// with no end to its last line gives the records of the sample as it is, one
// for each of its record lines (those that start with a digit; the others
// are comments and blank lines).
TEST(RecordLoader, LoadsTheSameRecordsWhateverEndsTheLines) {
    for (const char* name : {"gsm", "wcdma"}) {
        const std::string content = contentOf(sample(name));
        ASSERT_FALSE(content.empty()) << sample(name);
        ASSERT_EQ(content.find('\r'), std::string::npos) << sample(name) << " is expected with line feeds";
        std::size_t recordLines = 0;
        for (std::size_t start = 0; start < content.size();) {
            if (content[start] >= '0' && content[start] <= '9') ++recordLines;
            const std::size_t end = content.find('\n', start);
            start = end == std::string::npos ? content.size() : end + 1;
        }

        std::vector<RecordLine> records;
        ASSERT_TRUE(loadRecords(sample(name), records)) << sample(name);
        ASSERT_EQ(records.size(), recordLines) << sample(name);
        const std::vector<std::string> expected = shown(records);

        const struct {
            const char* what;
            std::string content;
        } forms[] = {
            {"lone-cr", withLineEnds(content, "\r")},
            {"cr-lf", withLineEnds(content, "\r\n")},
            {"no-last-line-end", content.substr(0, content.size() - 1)},
        };
        for (const auto& form : forms) {
            const ScratchFile file(form.what, form.content);
            std::vector<RecordLine> loaded;
            EXPECT_TRUE(loadRecords(file.path(), loaded)) << name << ", " << form.what;
            EXPECT_EQ(shown(loaded), expected) << name << ", " << form.what;
        }
    }
}

// The records are added to those loaded before; a file that cannot be opened
// adds none and says so.
TEST(RecordLoader, AppendsAFilesRecordsOrTellsItCannotReadIt) {
    std::vector<RecordLine> records;
    ASSERT_TRUE(loadRecords(sample("amr"), records));
    const std::vector<std::string> amr = shown(records);
    ASSERT_FALSE(amr.empty());
    ASSERT_TRUE(loadRecords(sample("amr"), records));
    std::vector<std::string> twice = amr;
    twice.insert(twice.end(), amr.begin(), amr.end());
    EXPECT_EQ(shown(records), twice);

    EXPECT_FALSE(loadRecords(sample("no-such-sample"), records));
    EXPECT_EQ(shown(records), twice);
}

}  // namespace
