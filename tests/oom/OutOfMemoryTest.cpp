// Out of memory inside a request of the suite: each request is made with its
// first allocation failing, then its second, and so on until it runs through.
// A request that ran out reports it as it reports a failure (its result, and
// the error "out of memory" where it has a collector), and the next request
// works as before. A program of its own, as it replaces operator new
// (FailingNew.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FailingNew.h"
#include "TestKit.h"
#include "tools/RecordFile.h"
#include "tools/RecordLoader.h"

namespace {

using Morvik::Decoder::FrameWork::DecoderMap;
using Morvik::Decoder::Text::DecodeItem;
using Morvik::Zibrel::Runtime::StaticMessageInfo;
using TestKit::ErrorInfo;
using TestKit::Log;
using TestKit::LogDecoderState;
using TestKit::Plugin;
using Request = DecodeItem::Request;

// Whether the call reached its n-th allocation, which failed.
template <class Call>
bool failingAt(std::size_t n, Call call) {
    const unsigned long before = FailingNew::calls();
    FailingNew::failCall(before + n);
    call();
    FailingNew::failCall(0);
    return FailingNew::calls() - before >= n;
}

// Makes the request with its 1st, 2nd, ... allocation failing, until one
// makes no allocation fail; request(n) tells whether the n-th failed. Gives
// the number of failed requests.
template <class Attempt>
std::size_t failEachAllocation(Attempt request) {
    std::size_t n = 1;
    while (request(n)) ++n;
    return n - 1;
}

std::vector<std::string> entries(const ErrorInfo& errors) {
    std::vector<std::string> texts;
    for (const ErrorInfo::Entry& e : errors.entries()) texts.push_back((e.isError ? "E " : "W ") + std::string(e.text));
    return texts;
}

// The collector of a request that ran out of memory: the error that says so
// last, and counted as the one failure.
void expectOutOfMemory(const ErrorInfo& errors, const char* request) {
    const std::vector<std::string> texts = entries(errors);
    EXPECT_TRUE(!texts.empty() && texts.back() == "E out of memory") << request;
    EXPECT_EQ(errors.failures(), 1u) << request;
}

std::vector<Log> sampleRecords() {
    std::vector<Log> logs;
    for (const char* name : {"amr", "corenetwork", "ftd", "gsm", "headers", "traces", "wcdma"}) {
        const std::string path = std::string(MORVIK_SAMPLES_DIR) + "/" + name + ".records";
        std::vector<Morvik::Host::RecordLine> records;
        std::string error;
        if (!Morvik::Host::loadRecords(path, records, error)) ADD_FAILURE() << error;
        for (const Morvik::Host::RecordLine& r : records)
            logs.emplace_back(r.headerKind, r.messageId, r.direction, r.payload);
    }
    return logs;
}

// A request with memory enough: what it gives and its collector's entries.
struct Answer {
    std::string text;
    std::vector<std::string> entries;
    bool operator==(const Answer& other) const { return text == other.text && entries == other.entries; }
};

// A request, as the interface or decodeItem: request(errors, text, done)
// sets the text it gives and whether it says it was done (decodeItem only).
using RequestFn = std::function<void(ErrorInfo&, std::string&, std::optional<bool>&)>;

// Makes the request with each of its allocations failing in turn: each one
// that failed gives no text and says why; gives the answer of the one that
// ran through, and counts the failed ones in `failedRequests`. (An
// allocation may fail without failing the request: on Windows the C++
// runtime's note of a thread's objects to destroy at its end, which it
// does without.)
Answer failEachAllocationOf(const char* name, const RequestFn& request, std::size_t& failedRequests) {
    Answer answer;
    failEachAllocation([&](std::size_t n) {
        ErrorInfo errors;
        std::string given = "unset";
        std::optional<bool> done;
        const bool reached = failingAt(n, [&] { request(errors, given, done); });
        const bool failed = errors.failures() != 0;
        if (done) {
            EXPECT_EQ(*done, !failed) << name << ", allocation " << n;
        }
        if (failed) {
            EXPECT_TRUE(reached) << name << ", allocation " << n;
            EXPECT_EQ(given, "") << name << ", allocation " << n;
            expectOutOfMemory(errors, name);
            ++failedRequests;
        } else {
            answer = Answer{given, entries(errors)};
        }
        return reached;
    });
    return answer;
}

// Every sample record, and three large list records, each request of the
// text-decoder interface and of decodeItem with each of its allocations
// failing. Each record's requests are made first with the allocations
// failing (the first record of a kind finds the memory its kind keeps not
// made yet), then without: after the failures, they give what they give
// with memory enough.
TEST(OutOfMemory, EveryRequestOfARecordFailsAndTheNextWorks) {
    Plugin plugin;
    std::vector<Log> logs = sampleRecords();
    ASSERT_GE(logs.size(), 150u);
    // Lists of 64 KiB, every octet FF: as many elements as they can hold,
    // whose storage is more than a thread keeps, and texts of more than 1 MB.
    for (unsigned id : {0x959F, 0x9598, 0x9599})
        logs.emplace_back(TestKit::kEmptyHeader, id, Morvik::Zibrel::Runtime::Direction::Downlink,
                          std::vector<std::uint8_t>(65536, 0xFF));
    auto& text = plugin.text();
    std::size_t failedRequests = 0;
    for (const Log& log : logs) {
        using Done = std::optional<bool>;
        const Answer decoded = failEachAllocationOf(
            "decodeToString",
            [&](ErrorInfo& errors, std::string& given, Done&) {
                given = text.decodeToString(log, LogDecoderState(), errors);
            },
            failedRequests);
        const Answer info = failEachAllocationOf(
            "getAdditionalInfo",
            [&](ErrorInfo& errors, std::string& given, Done&) {
                given = text.getAdditionalInfo(log, LogDecoderState(), errors);
            },
            failedRequests);
        Answer item[2];
        for (const Request asked : {Request::Text, Request::AdditionalInfo}) {
            const bool textAsked = asked == Request::Text;
            item[textAsked ? 0 : 1] = failEachAllocationOf(
                textAsked ? "decodeItem, text" : "decodeItem, additional information",
                [&](ErrorInfo& errors, std::string& given, Done& done) {
                    DecodeItem decodeItem(asked, log, errors);
                    done = plugin.decoder().decodeItem(&decodeItem);
                    given = std::move(decodeItem.text);
                },
                failedRequests);
        }
        ErrorInfo textErrors, infoErrors;
        const Answer expectedText{plugin.decode(log, textErrors), entries(textErrors)};
        const Answer expectedInfo{plugin.additionalInfo(log, infoErrors), entries(infoErrors)};
        EXPECT_TRUE(decoded == expectedText && item[0] == expectedText) << log.getMessageId();
        EXPECT_TRUE(info == expectedInfo && item[1] == expectedInfo) << log.getMessageId();
    }
    EXPECT_GT(failedRequests, logs.size());
}

// The catalogue entry of a record, as the interface and as decodeItem.
TEST(OutOfMemory, CatalogueEntryRequestsFailAndTheNextWorks) {
    Plugin plugin;
    const Log log(4156, 0x959F, Morvik::Zibrel::Runtime::Direction::Downlink, {});
    const std::size_t interfaceFailures = failEachAllocation([&](std::size_t n) {
        // Its name looked at in place: a copy would allocate.
        bool named = false, unnamed = false;
        const bool failed = failingAt(n, [&] {
            const StaticMessageInfo info = plugin.text().getStaticMessageInfoForLog(log);
            named = info.getName() == "Wcdma Scan Results";
            unnamed = info.getName().empty();
        });
        EXPECT_EQ(named, !failed);
        EXPECT_EQ(unnamed, failed);
        return failed;
    });
    // An entry the item holds from before, whose texts are all too long to
    // be kept in place.
    const StaticMessageInfo earlier(0x1234, "An earlier entry's name", "An earlier entry's category",
                                    "An earlier entry's subcategory");
    const std::size_t itemFailures = failEachAllocation([&](std::size_t n) {
        ErrorInfo errors;
        DecodeItem item(Request::StaticInfo, log, errors);
        item.info = earlier;
        bool done = false;
        const bool failed = failingAt(n, [&] { done = plugin.decoder().decodeItem(&item); });
        EXPECT_EQ(done, !failed);
        if (failed) {
            expectOutOfMemory(errors, "decodeItem, catalogue entry");
            // Left as it was, not in part assigned.
            EXPECT_EQ(item.info.getId(), 0x1234u);
            EXPECT_EQ(item.info.getName(), earlier.getName());
            EXPECT_EQ(item.info.getCategory(), earlier.getCategory());
            EXPECT_EQ(item.info.getSubcategory(), earlier.getSubcategory());
            EXPECT_TRUE(item.info.hasSubcategory());
        } else {
            EXPECT_EQ(item.info.getName(), "Wcdma Scan Results");
        }
        return failed;
    });
    // The entry's name is the one string too long to be kept in place: the
    // interface's copy of the entry allocates once; decodeItem moves that
    // copy into the item.
    EXPECT_EQ(interfaceFailures, 1u);
    EXPECT_EQ(itemFailures, 1u);
}

// The receiver gets the whole catalogue, or nothing.
TEST(OutOfMemory, CollectingTheCatalogueHandsOverAllOrNothing) {
    struct Receiver : Morvik::Decoder::Text::StaticMessageInfoReceiver {
        std::size_t calls = 0, entries = 0;
        bool setStaticMessageInfos(std::vector<StaticMessageInfo>& infos) override {
            ++calls;
            entries = infos.size();
            return true;
        }
    };
    Plugin plugin;
    const std::size_t failures = failEachAllocation([&](std::size_t n) {
        Receiver receiver;
        const bool failed = failingAt(n, [&] { plugin.text().collectStaticMessageInfos(receiver); });
        EXPECT_EQ(receiver.calls, failed ? 0u : 1u);
        EXPECT_EQ(receiver.entries, failed ? 0u : 140u);
        return failed;
    });
    EXPECT_GT(failures, 0u);
}

// The entry point and the registration: a decoder or none, all record types
// or none.
TEST(OutOfMemory, TheDecoderIsMadeAndRegisteredWholeOrNotAtAll) {
    const std::size_t madeFailures = failEachAllocation([](std::size_t n) {
        // Not null before: the entry point sets it either way.
        auto* decoder = reinterpret_cast<Morvik::Decoder::FrameWork::Decoder*>(&n);
        bool made = false;
        const bool failed = failingAt(n, [&] { made = MORVIK_Decoder(&decoder); });
        EXPECT_EQ(made, !failed);
        EXPECT_EQ(decoder != nullptr, !failed);
        delete decoder;
        return failed;
    });
    EXPECT_GT(madeFailures, 0u);

    Plugin plugin;
    const std::size_t registerFailures = failEachAllocation([&](std::size_t n) {
        DecoderMap map{{1, nullptr}};
        const bool failed = failingAt(n, [&] { plugin.decoder().registerRecordTypes(map); });
        EXPECT_EQ(map.size(), failed ? 1u : 16u) << "allocation " << n;
        return failed;
    });
    EXPECT_EQ(registerFailures, 15u);  // one a record type
}

// A collector whose room is full and cannot grow: the last entries make way
// for the failure; with memory enough, it grows and keeps them all.
TEST(OutOfMemory, AFailureTakesThePlaceOfTheLastEntriesWhenTheCollectorCannotGrow) {
    // Four entries of 5 + 123 characters fill the 512 of the collector's own room.
    const std::string text(123, 'x');
    const std::vector<std::string> four = {"W " + text, "E " + text, "W " + text, "W " + text};
    const std::size_t failures = failEachAllocation([&](std::size_t n) {
        ErrorInfo errors;
        errors.addWarning(text);
        errors.addError(text);
        errors.addWarning(text);
        errors.addWarning(text);
        const bool failed = failingAt(n, [&] { errors.addFailure("out of memory"); });
        std::vector<std::string> expected(four.begin(), four.end() - (failed ? 1 : 0));
        expected.push_back("E out of memory");
        EXPECT_EQ(entries(errors), expected);
        EXPECT_TRUE(errors.isError());
        EXPECT_EQ(errors.failures(), 1u);
        return failed;
    });
    EXPECT_EQ(failures, 1u);
}

// The lines before a NUL at a stream's start are given when one of them is a
// record; a line that memory runs out judging is taken for one, so that no
// record is dropped on a guess. With memory enough, the line here is judged
// no record, and the stream binary through and through.
TEST(OutOfMemory, ALineThatCannotBeJudgedBeforeANulCountsAsARecord) {
    using namespace std::string_literals;
    for (bool judged : {true, false}) {
        std::FILE* file = TestKit::fileHolding("not a record\n\0"s);
        ASSERT_NE(file, nullptr);
        Morvik::Host::LineReader reader(file);
        std::vector<std::string> lines;
        std::string_view line;
        const auto read = [&] {
            while (reader.next(line)) lines.emplace_back(line);
        };
        if (judged) read();
        else EXPECT_TRUE(failingAt(1, read));  // the message that the line is malformed
        std::fclose(file);
        EXPECT_EQ(lines, judged ? std::vector<std::string>{} : std::vector<std::string>{"not a record"});
        EXPECT_EQ(reader.content(), Morvik::Host::StreamContent::Binary);
        EXPECT_EQ(lines.size() + reader.nulLine(), 2u);
    }
}

}  // namespace
