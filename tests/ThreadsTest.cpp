// The Windows DLL loaded as the suite loads it, used from many threads: a
// thread that decoded gives its memory back when it ends, and threads that
// decoded still end after the decoder is deleted and the library unloaded.
#if defined(_WIN32)
#include <gtest/gtest.h>
#include <malloc.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "platform/PluginLoader.h"
#include "tools/RecordLoader.h"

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
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(MORVIK_SAMPLES_DIR "/*.records", &found);
    if (search == INVALID_HANDLE_VALUE) return {};
    do files.push_back(std::string(MORVIK_SAMPLES_DIR "/") + found.cFileName);
    while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(files.begin(), files.end());

    std::vector<RecordLine> records;
    for (const std::string& file : files)
        if (!Morvik::Host::loadRecords(file, records)) ADD_FAILURE() << "cannot read " << file;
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
    explicit Thread(std::function<void()> work) : work_(std::move(work)) {
        handle_ = CreateThread(nullptr, 0, &Thread::run, this, 0, nullptr);
        if (!handle_) throw std::runtime_error("CreateThread failed");
    }
    ~Thread() {
        join(INFINITE);
        CloseHandle(handle_);
    }
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Whether the thread ended within `milliseconds`.
    bool join(DWORD milliseconds) { return WaitForSingleObject(handle_, milliseconds) == WAIT_OBJECT_0; }
    HANDLE handle() const { return handle_; }

private:
    static DWORD WINAPI run(void* self) {
        static_cast<Thread*>(self)->work_();
        return 0;
    }
    std::function<void()> work_;
    HANDLE handle_;
};

// The bytes of the C runtime's heap in use: the sum of its used blocks.
std::size_t heapInUse() {
    _HEAPINFO entry{};
    std::size_t used = 0;
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY) used += entry._size;
    return used;
}

TEST(DllThreads, ThreadsInTurnGiveTheirMemoryBackAndDecodeAsOneThreadDoes) {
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

// The threads that decoded are held alive while the decoder is deleted and
// the library unloaded, then let go: they end. A thread that does not end
// within the wait fails the test, which then ends its own process, as the
// threads that hang would keep it from ending.
TEST(DllThreads, ThreadsThatDecodedEndAfterTheLibraryIsUnloaded) {
    const std::vector<RecordLine> records = sampleRecords();
    ASSERT_GE(records.size(), 100u);
    auto plugin = std::make_unique<LoadedPlugin>();

    constexpr int kThreads = 8;
    HANDLE decoded = CreateSemaphoreA(nullptr, 0, kThreads, nullptr);
    HANDLE letGo = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_TRUE(decoded && letGo);
    std::vector<std::string> texts(kThreads);
    std::vector<std::unique_ptr<Thread>> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.push_back(std::make_unique<Thread>([&, i] {
            texts[i] = plugin->decode(records);
            ReleaseSemaphore(decoded, 1, nullptr);
            WaitForSingleObject(letGo, INFINITE);
        }));
    int decodedCount = 0;
    while (decodedCount < kThreads && WaitForSingleObject(decoded, 60000) == WAIT_OBJECT_0) ++decodedCount;
    EXPECT_EQ(decodedCount, kThreads);
    EXPECT_FALSE(texts[0].empty());
    for (int i = 1; i < decodedCount; ++i) EXPECT_EQ(texts[i], texts[0]) << "thread " << i;

    plugin.reset();
    EXPECT_EQ(GetModuleHandleA(Morvik::Host::pluginFileName()), nullptr) << "the library stayed loaded";
    SetEvent(letGo);
    int ended = 0;
    for (auto& thread : threads) ended += thread->join(10000) ? 1 : 0;
    if (ended != kThreads) {
        std::fprintf(stderr, "%d of %d threads did not end after the library was unloaded\n", kThreads - ended,
                     kThreads);
        std::fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 1);
    }
    threads.clear();
    CloseHandle(decoded);
    CloseHandle(letGo);
}

}  // namespace
#endif
