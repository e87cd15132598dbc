// The plug-in library loaded as the suite loads it, used from many threads: a
// thread that decoded gives its memory back when it ends, and a thread that
// decoded may end at any moment: after the decoder is deleted and the library
// unloaded, as the library is unloaded, or as the process exits.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <malloc.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <glob.h>
#include <malloc.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "platform/PluginLoader.h"
#include "tools/RecordLoader.h"

#if defined(__SANITIZE_ADDRESS__)
#define MORVIK_ASAN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVIK_ASAN_HEAP 1
#endif
#endif
#if defined(MORVIK_ASAN_HEAP)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" void __sanitizer_print_memory_profile(std::size_t, std::size_t);  // the sanitizer's count of the heap in use
#endif

namespace {

using Morvik::Decoder::FrameWork::Decoder;
using Morvik::Decoder::FrameWork::DecoderMap;
using Morvik::Host::RecordLine;
using Morvik::Zibrel::Runtime::ErrorInfo;
using Morvik::Zibrel::Runtime::Log;
using TextItem = Morvik::Decoder::Text::DecodeItem;

// The records of samples/*.records, in the order of their file names.
std::vector<RecordLine> sampleRecords() {
    std::vector<std::string> files;
#if defined(_WIN32)
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(MORVIK_SAMPLES_DIR "/*.records", &found);
    if (search == INVALID_HANDLE_VALUE) return {};
    do files.push_back(std::string(MORVIK_SAMPLES_DIR "/") + found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
#else
    glob_t found{};
    if (glob(MORVIK_SAMPLES_DIR "/*.records", 0, nullptr, &found) == 0)
        for (std::size_t i = 0; i < found.gl_pathc; ++i) files.push_back(found.gl_pathv[i]);
    globfree(&found);
#endif
    std::sort(files.begin(), files.end());

    std::vector<RecordLine> records;
    std::string error;
    for (const std::string& file : files)
        if (!Morvik::Host::loadRecords(file, records, error)) ADD_FAILURE() << error;
    return records;
}

// The DLL loaded from beside the test program, as the host finds it, and a
// decoder made by its export, its record types registered.
class LoadedPlugin {
public:
    LoadedPlugin() {
        const std::string path = Morvik::Host::defaultPluginPaths("").at(0);
        std::string error;
        if (!library_.load(path, error)) throw std::runtime_error(error);
        using Export = bool (*)(Decoder**);
        auto exported = reinterpret_cast<Export>(library_.symbol("MORVIK_Decoder"));
        if (!exported) throw std::runtime_error(path + " does not export MORVIK_Decoder");
        Decoder* raw = nullptr;
        exported(&raw);
        decoder_.reset(raw);
        decoder_->registerRecordTypes(map_);
    }
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    // The records decoded as the host decodes them: each one's text, its
    // faults and its additional information, one after the other.
    std::string decode(const std::vector<RecordLine>& records) const {
        std::string out;
        for (const RecordLine& r : records) {
            auto decoder = map_.find(static_cast<int>(r.recordType));
            if (decoder == map_.end()) {
                out += "no decoder\n";
                continue;
            }
            Log log(r.headerKind, r.messageId, r.direction, r.payload);
            ErrorInfo errors(false);
            TextItem text(TextItem::Request::Text, log, errors);
            decoder->second->decodeItem(&text);
            out += text.text;
            for (const ErrorInfo::Entry& e : errors.entries())
                out.append(e.isError ? "error: " : "warning: ").append(e.text) += '\n';
            ErrorInfo infoErrors(false);
            TextItem info(TextItem::Request::AdditionalInfo, log, infoErrors);
            decoder->second->decodeItem(&info);
            out += "additional info: " + info.text + '\n';
        }
        return out;
    }

private:
    // Destroyed in turn: the decoder deleted, then the library unloaded.
    Morvik::Host::PluginLibrary library_;
    std::unique_ptr<Decoder> decoder_;
    DecoderMap map_;
};

// A thread of its own running `work`, as a caller of the library makes one.
class Thread {
public:
#if defined(_WIN32)
    explicit Thread(std::function<void()> work) : work_(std::move(work)) {
        handle_ = CreateThread(nullptr, 0, &Thread::run, this, 0, nullptr);
        if (!handle_) throw std::runtime_error("CreateThread failed");
    }
    ~Thread() {
        join(INFINITE);
        CloseHandle(handle_);
    }
    // Whether the thread ended within `milliseconds`.
    bool join(DWORD milliseconds) { return WaitForSingleObject(handle_, milliseconds) == WAIT_OBJECT_0; }
#else
    explicit Thread(std::function<void()> work) : work_(std::move(work)) {
        if (pthread_create(&thread_, nullptr, &Thread::run, this) != 0) throw std::runtime_error("pthread_create failed");
    }
    ~Thread() {
        if (!joined_) pthread_join(thread_, nullptr);
    }
    // Whether the thread ended within `milliseconds`, what it keeps released
    // after its work.
    bool join(unsigned milliseconds) {
        timespec until{};
        clock_gettime(CLOCK_REALTIME, &until);
        until.tv_sec += milliseconds / 1000;
        until.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000;
        if (until.tv_nsec >= 1000000000) until.tv_sec += 1, until.tv_nsec -= 1000000000;
        joined_ = joined_ || pthread_timedjoin_np(thread_, nullptr, &until) == 0;
        return joined_;
    }
#endif
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

private:
    std::function<void()> work_;
#if defined(_WIN32)
    static DWORD WINAPI run(void* self) {
        static_cast<Thread*>(self)->work_();
        return 0;
    }
    HANDLE handle_;
#else
    static void* run(void* self) {
        static_cast<Thread*>(self)->work_();
        return nullptr;
    }
    pthread_t thread_;
    bool joined_ = false;
#endif
};

// Whether heapInUse() counts exactly what the program holds. glibc's own
// count also holds the blocks that each thread caches for its next requests.
#if defined(_WIN32) || defined(MORVIK_ASAN_HEAP)
constexpr bool kExactHeap = true;
#else
constexpr bool kExactHeap = false;
#endif

// The bytes of the heap in use: the sum of its used blocks.
std::size_t heapInUse() {
#if defined(_WIN32)
    _HEAPINFO entry{};
    std::size_t used = 0;
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY) used += entry._size;
    return used;
#elif defined(MORVIK_ASAN_HEAP)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// How much the heap in use grew since it held `before` bytes; 0 when it shrank.
std::size_t grownSince(std::size_t before) {
    const std::size_t now = heapInUse();
    return now > before ? now - before : 0;
}

// Whether the plug-in library is still loaded in this process.
bool pluginLoaded() {
#if defined(_WIN32)
    return GetModuleHandleA(Morvik::Host::pluginFileName()) != nullptr;
#else
    void* const handle = dlopen(Morvik::Host::defaultPluginPaths("").at(0).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
#endif
}

// Counts threads up to a number, and lets those that wait go once.
class Gate {
public:
    void arrive() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++arrived_;
        changed_.notify_all();
    }
    // Whether `count` threads arrived within a minute.
    bool awaitArrivals(int count) {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::minutes(1), [&] { return arrived_ >= count; });
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return open_; });
    }
    void open() {
        std::unique_lock<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    bool open_ = false;
};

TEST(PluginThreads, ThreadsInTurnGiveTheirMemoryBackAndDecodeAsOneThreadDoes) {
    const std::vector<RecordLine> records = sampleRecords();
    ASSERT_GE(records.size(), 100u);
    LoadedPlugin plugin;
    const std::string expected = plugin.decode(records);

    constexpr int kThreads = 300;
    constexpr int kSettled = 100;  // threads after which the heap stays as it is
    std::size_t settled = 0;
    int differing = 0;
    for (int i = 1; i <= kThreads; ++i) {
        std::string text;
        Thread([&] { text = plugin.decode(records); });
        if (text != expected) ++differing;
        text = std::string();
        if (i == kSettled) settled = heapInUse();
    }
    EXPECT_EQ(differing, 0);
    const std::size_t last = heapInUse();
    EXPECT_LE(last, settled) << "the heap in use grew by " << (last - settled) << " bytes over "
                             << (kThreads - kSettled) << " threads";
}

// Starts `count` threads that each decode the records and then wait until
// `letGo` opens; gives them once all have decoded, each one's text in
// `texts`.
std::vector<std::unique_ptr<Thread>> threadsThatDecoded(const LoadedPlugin& plugin,
                                                        const std::vector<RecordLine>& records,
                                                        std::vector<std::string>& texts, Gate& letGo) {
    const int count = static_cast<int>(texts.size());
    auto decoded = std::make_shared<Gate>();
    std::vector<std::unique_ptr<Thread>> threads;
    for (int i = 0; i < count; ++i)
        threads.push_back(std::make_unique<Thread>([&plugin, &records, &texts, &letGo, decoded, i] {
            texts[i] = plugin.decode(records);
            decoded->arrive();
            letGo.wait();
        }));
    EXPECT_TRUE(decoded->awaitArrivals(count));
    return threads;
}

// The threads that decoded are held alive while the decoder is deleted and
// the library unloaded, then let go: they end, and what they kept is given
// back. On Windows unloading the library gives it back; elsewhere the library
// stays mapped (a thread's end runs its code, which releases what the thread
// kept) and each thread gives it back as it ends. A thread that does not end
// within the wait fails the test, which then ends its own process, as the
// threads that hang would keep it from ending.
TEST(PluginThreads, ThreadsThatDecodedEndAfterTheLibraryIsUnloadedAndWhatTheyKeptIsGivenBack) {
    const std::vector<RecordLine> records = sampleRecords();
    ASSERT_GE(records.size(), 100u);
    // What a load and an unload leave by themselves, with nothing decoded (on
    // Windows the C++ runtime linked into the library keeps some at every
    // load; elsewhere the library stays loaded with its statics).
    const std::size_t start = heapInUse();
    std::make_unique<LoadedPlugin>().reset();
    const std::size_t leftByACycle = grownSince(start);
    const std::size_t before = heapInUse();
    auto plugin = std::make_unique<LoadedPlugin>();

    constexpr int kThreads = 8;
    Gate letGo;
    std::vector<std::string> texts(kThreads);
    std::vector<std::unique_ptr<Thread>> threads = threadsThatDecoded(*plugin, records, texts, letGo);
    EXPECT_FALSE(texts[0].empty());
    for (int i = 1; i < kThreads; ++i) EXPECT_EQ(texts[i], texts[0]) << "thread " << i;
    texts = std::vector<std::string>(kThreads);  // their memory given back
    const std::size_t kept = grownSince(before);  // the threads' kept data, the decoder, the library's
    const auto expectGivenBack = [&](const char* when) {
        const std::size_t after = grownSince(before);
        if (kExactHeap) {
            EXPECT_LT(after, leftByACycle + kept / 8) << when << ", of " << kept << " bytes held, " << after
                                                      << " are left; a cycle alone leaves " << leftByACycle;
        }
    };

    plugin.reset();
#if defined(_WIN32)
    EXPECT_FALSE(pluginLoaded()) << "the library stayed loaded";
    expectGivenBack("with the library unloaded");
#else
    EXPECT_TRUE(pluginLoaded()) << "the library was unmapped, with threads left that run its code as they end";
#endif

    letGo.open();
    int ended = 0;
    for (auto& thread : threads) ended += thread->join(10000) ? 1 : 0;
    if (ended != kThreads) {
        std::fprintf(stderr, "%d of %d threads did not end after the library was unloaded\n", kThreads - ended,
                     kThreads);
        std::fflush(stderr);
        std::_Exit(1);
    }
    threads.clear();
    expectGivenBack("with the threads ended");
}

#if !defined(_WIN32)
// Set in a child process of the tests below, whose threads still hold their
// data as it exits: that is the process's to reclaim, not a leak.
bool inChild = false;

}  // namespace

extern "C" __attribute__((visibility("default"))) int __lsan_is_turned_off() { return inChild ? 1 : 0; }

namespace {

// What a child process wrote to its standard output and how it ended.
struct ChildRun {
    std::string output;
    int status = -1;  // as waitpid gives it
};

// Runs `body` in a child process whose standard output is read here; the
// child exits with status 0 when `body` returns. A child that has not ended
// within a minute is killed.
ChildRun runInChild(const std::function<void()>& body) {
    ChildRun run;
    int out[2];
    if (pipe(out) != 0) {
        ADD_FAILURE() << "pipe failed";
        return run;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        inChild = true;
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        body();
        std::exit(0);
    }
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        ADD_FAILURE() << "fork failed";
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        pollfd ready{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            kill(child, SIGKILL);
            ADD_FAILURE() << "the child process did not end within a minute";
            break;
        }
        char block[4096];
        const ssize_t got = read(out[0], block, sizeof block);
        if (got <= 0) break;
        run.output.append(block, static_cast<std::size_t>(got));
    }
    close(out[0]);
    waitpid(child, &run.status, 0);
    return run;
}

// How a child process ended, as a test's message tells it.
std::string howItEnded(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// A thread that decoded may end at any moment. In each of many child
// processes, 16 threads decode some records and wait; the child writes their
// text, with stdio, and lets them go, then at once unloads the library (and
// waits for the threads) or exits while they are still ending. Each child
// ends with status 0 and the whole of its output, whose last line stdio
// writes out only as the process exits.
TEST(PluginThreads, ThreadsThatDecodedMayEndAsTheLibraryIsUnloadedOrAsTheProcessExits) {
    std::vector<RecordLine> records = sampleRecords();
    ASSERT_GE(records.size(), 100u);
    records.resize(100);  // enough for every thread to keep its data
    constexpr int kThreads = 16;
    const struct {
        const char* when;
        int rounds;
        bool exits;  // while the threads end; else the library is unloaded then
    } moments[] = {{"as the library is unloaded", 40, false}, {"as the process exits", 100, true}};
    for (const auto& moment : moments) {
        int failed = 0;
        for (int round = 0; round < moment.rounds && failed < 3; ++round) {
            const ChildRun run = runInChild([&] {
                auto plugin = std::make_unique<LoadedPlugin>();
                const std::string expected = plugin->decode(records);
                Gate letGo;
                std::vector<std::string> texts(kThreads);
                std::vector<std::unique_ptr<Thread>> threads = threadsThatDecoded(*plugin, records, texts, letGo);
                int same = 0;
                for (const std::string& text : texts) same += text == expected ? 1 : 0;
                std::printf("%s%d of %d threads decoded the same text\n", expected.c_str(), same, kThreads);
                letGo.open();
                if (moment.exits) std::exit(0);
                plugin.reset();
                for (auto& thread : threads)
                    if (!thread->join(10000)) std::_Exit(3);  // a thread that does not end
            });
            const std::string last = std::to_string(kThreads) + " of " + std::to_string(kThreads) +
                                     " threads decoded the same text\n";
            const bool whole = run.output.size() > last.size() + 100 &&
                               run.output.compare(run.output.size() - last.size(), last.size(), last) == 0;
            if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0 || !whole) {
                ++failed;
                ADD_FAILURE() << moment.when << ", round " << round + 1 << ": the child ended with "
                              << howItEnded(run.status) << ", its output " << (whole ? "whole" : "cut short")
                              << " (" << run.output.size() << " bytes)";
            }
        }
    }
}
#endif
}  // namespace
