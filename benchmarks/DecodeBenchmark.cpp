// Decoding speed on two mixed streams of records:
//   samples   every record of samples/ once, so each family weighs as much as
//             it does there
//   mutated   variants of those records as real traces hold them too: cut
//             short, bits flipped, lengthened with random octets, another
//             message id (of the catalogue) or another header kind; the same
//             kinds of variant as tools/record-variants.sh writes, from a
//             fixed seed
// Three ways over the same records:
//   Floor            a plain hex dump as long as the record's decoded text
//                    (writeHexLines)
//   DecodeToSink     decodeToSink into a sink that only counts bytes
//   DecodeToString   decodeToString, then getAdditionalInfo, as the suite asks
// The benchmarks:
//   Floor, DecodeToSink, DecodeToString (/samples, /mutated)
//                    one way alone: records/s, heap allocations and bytes
//   Ratios           the two decodes' times against the floor's
//   LargeScanResults one scan-results record of about 1 MB, and
//   LargeAllOnes     three list records of 64 KiB, every octet FF: the peak
//                    heap against the length of the text
// How to run them and read their figures: README.md here.
//
//   decode-benchmark [--samples DIR] [google benchmark options]
//   decode-benchmark [--samples DIR] --passes N [--stream samples|mutated]
//                                            (untimed, for callgrind)
// DIR holds *.records files in trace-decode's format (default: samples/).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <chrono>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "plugin/TextImpl.h"
#include "tools/RecordLoader.h"

using Morvik::Zibrel::Runtime::Direction;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using Morvik::Zibrel::Runtime::LogDecoderState;
using Morvik::Zibrel::Runtime::TextSink;

// ------------------------------------------------------------ heap counting

namespace {

// The sizes come from the allocator itself, so that counting changes no
// allocation's size (and no allocator's choice of bin). The benchmark runs on
// one thread. Ratios times the ways with counting off (`counting`), so that
// the decodes, which allocate, do not pay for the counting the floor is spared.
struct HeapCounters {
    bool counting = true;
    std::size_t allocations = 0;
    std::size_t bytes = 0;  // allocated in all
    // Signed: a block allocated while counting was off may be freed while it
    // is on; live and peak are only read as differences.
    long long live = 0;
    long long peak = 0;
};
HeapCounters heap;

void* countedAlloc(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p || !heap.counting) return p;
    const std::size_t size = malloc_usable_size(p);
    ++heap.allocations;
    heap.bytes += size;
    heap.live += static_cast<long long>(size);
    heap.peak = std::max(heap.peak, heap.live);
    return p;
}

void countedFree(void* p) {
    if (!p) return;
    if (heap.counting) heap.live -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
    if (void* p = countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return countedAlloc(n); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, std::size_t) noexcept { countedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { countedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { countedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { countedFree(p); }

namespace {

// ------------------------------------------------------------- the stream

std::string samplesDir = MORVIK_SAMPLES_DIR;

struct Record {
    std::unique_ptr<Log> log;
    std::size_t textLength = 0;  // of decodeToString's text
};

Morvik::Decoder::Text::InternalTextDecoderInterface& plugin() {
    static std::unique_ptr<Morvik::Decoder::FrameWork::Decoder> decoder = [] {
        Morvik::Decoder::FrameWork::Decoder* raw = nullptr;
        MORVIK_Decoder(&raw);
        return std::unique_ptr<Morvik::Decoder::FrameWork::Decoder>(raw);
    }();
    return *static_cast<Morvik::Decoder::Text::Decoder&>(*decoder).textInterface();
}

std::vector<std::string> sampleFiles() {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(samplesDir, error))
        if (entry.path().extension() == ".records") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::unique_ptr<Log> makeLog(unsigned headerKind, unsigned messageId, Direction direction,
                             const std::vector<std::uint8_t>& payload) {
    return std::make_unique<Log>(headerKind, messageId, direction, payload);
}

// Every record of samples/, once, in file order.
std::vector<std::unique_ptr<Log>> sampleLogs() {
    std::vector<std::unique_ptr<Log>> logs;
    for (const std::string& file : sampleFiles()) {
        std::vector<Morvik::Host::RecordLine> records;
        std::string error;
        if (!Morvik::Host::loadRecords(file, records, error)) {
            std::fprintf(stderr, "decode-benchmark: %s\n", error.c_str());
            std::exit(2);
        }
        for (const Morvik::Host::RecordLine& r : records)
            logs.push_back(makeLog(r.headerKind, r.messageId, r.direction, r.payload));
    }
    if (logs.empty()) {
        std::fprintf(stderr, "decode-benchmark: no records in %s\n", samplesDir.c_str());
        std::exit(2);
    }
    return logs;
}

// The message ids of the catalogue.
class IdReceiver : public Morvik::Decoder::Text::StaticMessageInfoReceiver {
public:
    std::vector<unsigned> ids;
    bool setStaticMessageInfos(std::vector<Morvik::Zibrel::Runtime::StaticMessageInfo>& infos) override {
        for (const auto& info : infos) ids.push_back(info.getId());
        return true;
    }
};

// `count` variants of the sample records, each made one of five ways, as
// tools/record-variants.sh makes them: cut short, one to four bits flipped,
// lengthened by 1 to 200 random octets, another message id of the catalogue,
// or the header kind of another sample record.
std::vector<std::unique_ptr<Log>> mutatedLogs(const std::vector<std::unique_ptr<Log>>& samples, std::size_t count) {
    IdReceiver catalogue;
    plugin().collectStaticMessageInfos(catalogue);
    std::mt19937 random(1);
    auto below = [&random](std::size_t n) { return n ? static_cast<std::size_t>(random() % n) : 0; };
    std::vector<std::unique_ptr<Log>> logs;
    for (std::size_t r = 0; r < count; ++r) {
        const Log& sample = *samples[below(samples.size())];
        std::vector<std::uint8_t> payload = sample.payload();
        unsigned kind = sample.getHeaderKind(), id = sample.getMessageId();
        switch (below(5)) {
        case 0: payload.resize(below(payload.size() + 1)); break;
        case 1:
            for (std::size_t k = below(4) + 1; k > 0 && !payload.empty(); --k)
                payload[below(payload.size())] ^= static_cast<std::uint8_t>(1u << below(8));
            break;
        case 2:
            for (std::size_t k = below(200) + 1; k > 0; --k) payload.push_back(static_cast<std::uint8_t>(below(256)));
            break;
        case 3: id = catalogue.ids[below(catalogue.ids.size())]; break;
        default: kind = samples[below(samples.size())]->getHeaderKind(); break;
        }
        logs.push_back(makeLog(kind, id, sample.getDirection(), payload));
    }
    return logs;
}

// A stream: its records, each with the length of its decoded text.
std::vector<Record> withTextLengths(std::vector<std::unique_ptr<Log>> logs) {
    std::vector<Record> records;
    for (auto& log : logs) {
        Record record;
        ErrorInfo errors;
        record.textLength = plugin().decodeToString(*log, LogDecoderState(), errors).size();
        record.log = std::move(log);
        records.push_back(std::move(record));
    }
    return records;
}

enum class StreamKind { samples, mutated };
const std::size_t mutatedCount = 5000;

const std::vector<Record>& stream(StreamKind kind) {
    static const std::vector<Record> samples = withTextLengths(sampleLogs());
    if (kind == StreamKind::samples) return samples;
    static const std::vector<Record> mutated = [] {
        std::vector<std::unique_ptr<Log>> logs = sampleLogs();
        return withTextLengths(mutatedLogs(logs, mutatedCount));
    }();
    return mutated;
}

// ----------------------------------------------------------- the three ways

// The floor: what a careful plain writer of the same amount of text does.
// A hex dump of the payload, 16 octets a line, "XX " each, starting over
// until the text is `length` long, into a buffer whose room is kept from
// record to record. Its inner loop does no more than it must: two table
// look-ups and three stores an octet, and the payload's end found by a
// compare, not a remainder (an integer division an octet; README.md here
// tells what it cost).
void writeHexLines(std::string& out, const std::vector<std::uint8_t>& payload, std::size_t length) {
    static const char digits[] = "0123456789ABCDEF";
    static const std::uint8_t none[1] = {0};
    const std::uint8_t* data = payload.empty() ? none : payload.data();
    const std::size_t size = payload.empty() ? 1 : payload.size();
    out.clear();
    std::size_t i = 0;
    while (out.size() < length) {
        char line[16 * 3 + 1];
        char* p = line;
        for (int k = 0; k < 16; ++k) {
            *p++ = digits[data[i] >> 4];
            *p++ = digits[data[i] & 15];
            *p++ = ' ';
            i = i + 1 == size ? 0 : i + 1;
        }
        *p++ = '\n';
        out.append(line, std::min(static_cast<std::size_t>(p - line), length - out.size()));
    }
}

// Counts the bytes of the texts it is given.
class CountingSink : public TextSink {
public:
    std::size_t bytes = 0;

    int prepare() override { return 0; }
    int addUInt(int, unsigned, const char* name) override { return count(name, nullptr); }
    int addInt(int, int, const char* name) override { return count(name, nullptr); }
    int addText(int, const char* name, const char* valueText) override { return count(name, valueText); }
    int beginMessage(const char* title) override { return count(title, nullptr); }
    int endMessage() override { return 0; }
    int beginGroup(const char* name, const char* valueText) override { return count(name, valueText); }
    int endGroup() override { return 0; }
    int beginArray(const char* name, const char* valueText) override { return count(name, valueText); }
    int endArray() override { return 0; }
    int beginArrayItem(int, const char* valueText) override { return count(nullptr, valueText); }
    int endArrayItem(int) override { return 0; }
    int skipBits(int) override { return 0; }

private:
    int count(const char* a, const char* b) {
        if (a) bytes += std::strlen(a);
        if (b) bytes += std::strlen(b);
        return 0;
    }
};

// The three ways, one record at a time.
struct FloorWay {
    std::string buffer;
    void operator()(const Record& r) {
        writeHexLines(buffer, r.log->payload(), r.textLength);
        benchmark::DoNotOptimize(buffer.data());
    }
};

struct SinkWay {
    CountingSink sink;
    void operator()(const Record& r) {
        ErrorInfo errors;
        benchmark::DoNotOptimize(plugin().decodeToSink(*r.log, LogDecoderState(), errors, &sink));
        benchmark::DoNotOptimize(sink.bytes);
    }
};

struct StringWay {
    void operator()(const Record& r) {
        ErrorInfo textErrors;
        std::string text = plugin().decodeToString(*r.log, LogDecoderState(), textErrors);
        ErrorInfo infoErrors;
        std::string info = plugin().getAdditionalInfo(*r.log, LogDecoderState(), infoErrors);
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(info.data());
    }
};

// Heap allocations and heap bytes per record, and text bytes per record,
// over `records` records since `before`.
struct HeapUse {
    HeapCounters before = heap;
    void report(benchmark::State& state, double records, double textBytes) const {
        state.counters["allocs/record"] = static_cast<double>(heap.allocations - before.allocations) / records;
        state.counters["heap_bytes/record"] = static_cast<double>(heap.bytes - before.bytes) / records;
        state.counters["text_bytes/record"] = textBytes / records;
    }
};

// One record per iteration, round the stream: records/s, text bytes/s, heap
// allocations and bytes per record.
template <class Way, StreamKind Kind>
void overStream(benchmark::State& state) {
    const std::vector<Record>& records = stream(Kind);
    Way way;
    std::size_t next = 0, textBytes = 0;
    const HeapUse heapUse;
    for (auto _ : state) {
        const Record& record = records[next];
        way(record);
        textBytes += record.textLength;
        if (++next == records.size()) next = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(textBytes));
    heapUse.report(state, static_cast<double>(state.iterations()), static_cast<double>(textBytes));
}

// The three ways in turn, one pass over the stream each, so that a busy
// machine slows them alike: their times per record and the ratios to the
// floor.
template <StreamKind Kind>
void Ratios(benchmark::State& state) {
    const std::vector<Record>& records = stream(Kind);
    double seconds[3] = {};
    auto pass = [&records](auto& way) {
        auto start = std::chrono::steady_clock::now();
        for (const Record& record : records) way(record);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    heap.counting = false;
    {
        FloorWay floorWay;
        SinkWay sinkWay;
        StringWay stringWay;
        for (auto _ : state) {
            seconds[0] += pass(floorWay);
            seconds[1] += pass(sinkWay);
            seconds[2] += pass(stringWay);
        }
    }
    heap.counting = true;
    const double n = static_cast<double>(state.iterations() * records.size());
    state.counters["floor_ns"] = seconds[0] / n * 1e9;
    state.counters["sink_ns"] = seconds[1] / n * 1e9;
    state.counters["string_ns"] = seconds[2] / n * 1e9;
    state.counters["sink/floor"] = seconds[1] / seconds[0];
    state.counters["string/floor"] = seconds[2] / seconds[0];
}

// One large record, decoded as the suite asks: its peak heap against the
// length of its text.
void largeRecord(benchmark::State& state, const Log& log) {
    std::size_t textLength = 0;
    long long peak = 0;
    for (auto _ : state) {
        const long long liveBefore = heap.live;
        heap.peak = heap.live;
        ErrorInfo textErrors;
        std::string text = plugin().decodeToString(log, LogDecoderState(), textErrors);
        ErrorInfo infoErrors;
        std::string info = plugin().getAdditionalInfo(log, LogDecoderState(), infoErrors);
        textLength = text.size();
        peak = std::max(peak, heap.peak - liveBefore);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["payload_MB"] = static_cast<double>(log.payload().size()) / 1e6;
    state.counters["text_MB"] = static_cast<double>(textLength) / 1e6;
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak/text"] = static_cast<double>(peak) / static_cast<double>(textLength);
}

// One WCDMA scan-results record of about 1 MB: 128 frequencies of 1023
// pilots of 8 octets each.
void LargeScanResults(benchmark::State& state) {
    const unsigned frequencies = 128, pilots = 1023;
    std::vector<std::uint8_t> payload = {0, static_cast<std::uint8_t>(frequencies)};
    for (unsigned f = 0; f < frequencies; ++f) {
        const std::uint8_t head[] = {0x2C, 0x01, pilots >> 8, pilots & 0xFF};
        payload.insert(payload.end(), head, head + sizeof head);
        for (unsigned p = 0; p < pilots; ++p) {
            const std::uint8_t pilot[] = {1, 0x62, 0xF2, 0x10, static_cast<std::uint8_t>(p >> 8),
                                          static_cast<std::uint8_t>(p), 0x28, 0x14};
            payload.insert(payload.end(), pilot, pilot + sizeof pilot);
        }
    }
    largeRecord(state, Log(4156, 0x959F, Direction::Downlink, payload));
}

// A list record of 64 KiB, every octet FF: every count says as many elements
// as it can, so the storage sized ahead for them is as large as it gets.
void LargeAllOnes(benchmark::State& state) {
    const std::vector<std::uint8_t> payload(65536, 0xFF);
    largeRecord(state, Log(4156, static_cast<unsigned>(state.range(0)), Direction::Downlink, payload));
}

constexpr StreamKind samples = StreamKind::samples, mutated = StreamKind::mutated;
BENCHMARK_TEMPLATE(overStream, FloorWay, samples)->Name("Floor/samples");
BENCHMARK_TEMPLATE(overStream, SinkWay, samples)->Name("DecodeToSink/samples");
BENCHMARK_TEMPLATE(overStream, StringWay, samples)->Name("DecodeToString/samples");
BENCHMARK_TEMPLATE(overStream, FloorWay, mutated)->Name("Floor/mutated");
BENCHMARK_TEMPLATE(overStream, SinkWay, mutated)->Name("DecodeToSink/mutated");
BENCHMARK_TEMPLATE(overStream, StringWay, mutated)->Name("DecodeToString/mutated");
BENCHMARK_TEMPLATE(Ratios, samples)->Name("Ratios/samples")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Ratios, mutated)->Name("Ratios/mutated")->Unit(benchmark::kMicrosecond);
BENCHMARK(LargeScanResults)->Unit(benchmark::kMillisecond)->Iterations(3);
// Scan results, inter-frequency and inter-RAT cell lists.
BENCHMARK(LargeAllOnes)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0x959F)->Arg(0x9598)->Arg(0x9599);

// Each way's passes over a stream in a function of its own, for an
// instruction counter to tell apart (benchmarks/count-instructions.sh).
template <class Way>
[[gnu::noinline]] void passes(const std::vector<Record>& records, int count) {
    Way way;
    for (int i = 0; i < count; ++i)
        for (const Record& record : records) way(record);
}

// The passes of one way, timed or counted by an instruction counter as in
// Ratios (heap counting off), then one pass more, outside them, for its heap
// allocations and bytes per record.
template <class Way>
void countedPasses(const char* name, const std::vector<Record>& records, int count) {
    heap.counting = false;
    passes<Way>(records, count);
    heap.counting = true;
    const HeapCounters before = heap;
    Way way;
    for (const Record& record : records) way(record);
    const double n = static_cast<double>(records.size());
    std::printf("%-16s %6.2f allocations, %8.1f heap bytes a record\n", name,
                static_cast<double>(heap.allocations - before.allocations) / n,
                static_cast<double>(heap.bytes - before.bytes) / n);
}

const char* const usage =
    "usage: decode-benchmark [--samples DIR] [google benchmark options]\n"
    "       decode-benchmark [--samples DIR] --passes N [--stream samples|mutated]\n"
    "  --passes N  the three ways' passes over a stream, N from 1 to 9999, untimed\n"
    "              (for an instruction counter), and their heap allocations\n";

// A whole number from 1 to 9999, or 0.
int passesArgument(const char* text) {
    const std::size_t digits = std::strlen(text);
    if (digits == 0 || digits > 4 || text[0] == '0' || std::strspn(text, "0123456789") != digits) return 0;
    return std::atoi(text);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = {argv[0]};
    int passCount = 0;
    const char* streamName = nullptr;
    bool usageError = false;
    for (int i = 1; i < argc && !usageError; ++i) {
        const auto is = [&](const char* option) { return std::strcmp(argv[i], option) == 0; };
        if (!is("--samples") && !is("--passes") && !is("--stream")) {
            args.push_back(argv[i]);  // Google Benchmark's
        } else if (i + 1 == argc) {
            usageError = true;  // the option's value missing
        } else if (is("--samples")) {
            samplesDir = argv[++i];
        } else if (is("--passes")) {
            passCount = passesArgument(argv[++i]);
            usageError = passCount == 0;
        } else {
            streamName = argv[++i];
        }
    }
    if (streamName && std::strcmp(streamName, "samples") != 0 && std::strcmp(streamName, "mutated") != 0)
        usageError = true;
    // --passes runs nothing else; --stream goes with it.
    if ((passCount > 0 && args.size() > 1) || (streamName && passCount == 0)) usageError = true;
    if (usageError) {
        std::fputs(usage, stderr);
        return 2;
    }
    const StreamKind passStream =
        streamName && std::strcmp(streamName, "mutated") == 0 ? StreamKind::mutated : StreamKind::samples;
    if (passCount > 0) {
        // Without timing: the stream's size, then the three ways' passes.
        const std::vector<Record>& records = stream(passStream);
        std::printf("%zu records\n", records.size());
        std::size_t textBytes = 0;
        for (const Record& record : records) textBytes += record.textLength;
        std::printf("%.1f text bytes a record\n", static_cast<double>(textBytes) / static_cast<double>(records.size()));
        countedPasses<FloorWay>("floor", records, passCount);
        countedPasses<SinkWay>("decodeToSink", records, passCount);
        countedPasses<StringWay>("decodeToString", records, passCount);
        return 0;
    }
    // Google Benchmark's --help prints its own options and exits.
    for (const char* arg : args)
        if (std::strcmp(arg, "--help") == 0) std::fputs(usage, stdout);
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::fprintf(stderr, "decode-benchmark: %zu records from %s, %zu variants of them\n",
                 stream(StreamKind::samples).size(), samplesDir.c_str(), stream(StreamKind::mutated).size());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
