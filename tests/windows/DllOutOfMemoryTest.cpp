// The Windows DLL out of memory in a decode, under Wine: the DLL and this
// program each link their own C++ runtime, so nothing thrown in the DLL could
// be caught here. With nearly all of the 32-bit address space taken, the text
// of a 1 MB scan-results record (about 23 MB) cannot be made: the requests
// fail, each with the error that the memory ran out, and this program goes
// on; with the space given back, the same record decodes.
//
//   dll-out-of-memory-test DLL
// Exit status 0 when all went as expected, 1 otherwise.

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Framework.h"
#include "platform/PluginLoader.h"

using namespace Morvik;
using Zibrel::Runtime::Direction;
using Zibrel::Runtime::ErrorInfo;
using Zibrel::Runtime::Log;
using Zibrel::Runtime::LogDecoderState;
using Request = Decoder::Text::DecodeItem::Request;

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    if (ok) return;
    std::printf("FAILED: %s\n", what);
    ++failures;
}

// The last error of a collector, or "" when it has none.
std::string_view lastError(const ErrorInfo& errors) {
    std::string_view last;
    for (const ErrorInfo::Entry& e : errors.entries())
        if (e.isError) last = e.text;
    return last;
}

// A WCDMA scan-results record (empty trace header) of 128 frequencies with
// 1023 pilots each, 8 octets a pilot: about 1 MB.
Log largeScanResults() {
    const unsigned frequencies = 128, pilots = 1023;
    std::vector<std::uint8_t> payload = {0, frequencies};
    payload.reserve(2 + frequencies * (4 + 8 * pilots));
    for (unsigned f = 0; f < frequencies; ++f) {
        payload.insert(payload.end(), {0x2C, 0x01, pilots >> 8, pilots & 0xFF});
        for (unsigned p = 0; p < pilots; ++p)
            payload.insert(payload.end(), {1, 0x62, 0xF2, 0x10, static_cast<std::uint8_t>(p >> 8),
                                           static_cast<std::uint8_t>(p), 0x28, 0x14});
    }
    return Log(4156, 0x959F, Direction::Downlink, payload);
}

// Address space reserved (not committed) so that allocations find none.
class Reservation {
public:
    // Reserves all the free address space it can find, then gives back
    // blocks, the smallest first, until `keep` bytes are free again.
    explicit Reservation(std::size_t keep) {
        for (std::size_t size = std::size_t{1} << 30; size >= 64 * 1024 && count_ < kMaxBlocks;) {
            void* at = VirtualAlloc(nullptr, size, MEM_RESERVE, PAGE_NOACCESS);
            if (at)
                blocks_[count_++] = Block{at, size};
            else
                size /= 2;
        }
        for (std::size_t freed = 0; freed < keep && count_ > 0; freed += blocks_[count_].size) release();
    }
    ~Reservation() {
        while (count_ > 0) release();
    }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;

private:
    struct Block {
        void* at;
        std::size_t size;
    };
    void release() { VirtualFree(blocks_[--count_].at, 0, MEM_RELEASE); }

    static constexpr std::size_t kMaxBlocks = 16384;
    Block blocks_[kMaxBlocks] = {};
    std::size_t count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dll-out-of-memory-test DLL\n");
        return 1;
    }
    Host::PluginLibrary library;
    std::string error;
    if (!library.load(argv[1], error)) {
        std::fprintf(stderr, "dll-out-of-memory-test: %s\n", error.c_str());
        return 1;
    }
    using ExportFn = bool (*)(Decoder::FrameWork::Decoder**);
    auto exported = reinterpret_cast<ExportFn>(library.symbol("MORVIK_Decoder"));
    Decoder::FrameWork::Decoder* raw = nullptr;
    check(exported && exported(&raw) && raw, "MORVIK_Decoder gives a decoder");
    if (!raw) return 1;
    std::unique_ptr<Decoder::FrameWork::Decoder> decoder(raw);
    Decoder::Text::InternalTextDecoderInterface& text = *static_cast<Decoder::Text::Decoder&>(*decoder).textInterface();
    const Log log = largeScanResults();

    // Both ways the suite asks for a text, with a few MB left.
    ErrorInfo itemErrors, stringErrors;
    Decoder::Text::DecodeItem item(Request::Text, log, itemErrors);
    std::string decoded = "not asked";
    bool itemDone = true;
    {
        auto* reservation = new Reservation(8u << 20);
        itemDone = decoder->decodeItem(&item);
        decoded = text.decodeToString(log, LogDecoderState(), stringErrors);
        delete reservation;
    }
    check(!itemDone, "decodeItem fails");
    check(item.text.empty(), "decodeItem gives no text");
    check(lastError(itemErrors) == "out of memory", "decodeItem's error says the memory ran out");
    check(decoded.empty(), "decodeToString gives no text");
    check(lastError(stringErrors) == "out of memory", "decodeToString's error says the memory ran out");

    // With the space given back, the record decodes.
    ErrorInfo againErrors;
    Decoder::Text::DecodeItem again(Request::Text, log, againErrors);
    check(decoder->decodeItem(&again), "decodeItem succeeds afterwards");
    check(again.text.size() > 20000000 && again.text.compare(0, 19, "Wcdma Scan Results\n") == 0,
          "the text is the record's");
    check(!againErrors.isErrorOrWarning(), "without fault");
    std::printf("%s: %zu characters of text after the failed requests\n", failures ? "FAILED" : "passed",
                again.text.size());
    return failures ? 1 : 0;
}
