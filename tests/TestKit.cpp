/*
 * Makes test inputs and reads back test results. The search helpers parse the strings that
 * RecordingSink stores, so they depend on its exact "op(arg,arg)" spelling and must change along
 * with it. A Plugin owns one decoder for its lifetime, and its decoding methods all go through
 * text() with a new LogDecoderState per call.
 */
#include "TestKit.h"

#include <algorithm>
#include <sstream>

#ifdef _WIN32
#include <process.h>
#endif

namespace TestKit {

// Windows' tmpfile names its files by a count of its own process's, so
// that tests run side by side can ask for one name at once: there the name
// holds the process too.
std::FILE* fileHolding(const std::string& content) {
#ifdef _WIN32
    static unsigned count = 0;
    const std::string name = "record-file-test-" + std::to_string(_getpid()) + "-" + std::to_string(++count) + ".tmp";
    std::FILE* file = std::fopen(name.c_str(), "w+bD");  // D: removed when closed
#else
    std::FILE* file = std::tmpfile();
#endif
    if (!file) return nullptr;
    std::fwrite(content.data(), 1, content.size(), file);
    // Writing leaves the position at the end, and C requires a repositioning between a write and a
    // read on one stream.
    std::rewind(file);
    return file;
}

unsigned RecordingSink::bitsShown() const {
    unsigned total = 0;
    for (const std::string& c : calls) {
        std::size_t open = c.find('(');
        std::string op = c.substr(0, open);
        // Only these calls carry a width, always as first argument. stoul stops at the first
        // non-digit, so "addUInt(16,258,Frame number)" adds 16 and "skipBits(32)" adds 32.
        if (op == "addUInt" || op == "addInt" || op == "addText" || op == "skipBits")
            total += static_cast<unsigned>(std::stoul(c.substr(open + 1)));
    }
    return total;
}

// Compares the label in place instead of splitting at every comma, since labels and values may
// hold commas themselves. In "addUInt(16,258,Frame number)" the commas of the arguments stand at 2
// and 6, so the label is all that follows from 7.
static bool showsLabel(const std::string& call, const std::string& label) {
    std::size_t open = call.find('(');
    if (open == std::string::npos || call.back() != ')') return false;
    std::string op = call.substr(0, open);
    std::string args = call.substr(open + 1, call.size() - open - 2);
    std::size_t first = args.find(',');
    if (first == std::string::npos) return false;
    if (op == "addUInt" || op == "addInt") {  // bits,value,label
        std::size_t second = args.find(',', first + 1);
        return second != std::string::npos && args.compare(second + 1, std::string::npos, label) == 0;
    }
    // The comma required after the label keeps "func" from matching a field named "function".
    if (op == "addText")  // bits,label,value
        return args.compare(first + 1, label.size(), label) == 0 && args.size() > first + 1 + label.size() &&
               args[first + 1 + label.size()] == ',';
    if (op == "beginGroup" || op == "beginArray")  // label,value
        return args.compare(0, label.size(), label) == 0 && args.size() > label.size() && args[label.size()] == ',';
    return false;
}

std::string callFor(const std::vector<std::string>& calls, const std::string& label) {
    for (const std::string& call : calls)
        if (showsLabel(call, label)) return call;
    return "";
}

std::vector<std::string> callsFrom(const std::vector<std::string>& calls, const std::string& first) {
    return std::vector<std::string>(std::find(calls.begin(), calls.end(), first), calls.end());
}

static std::vector<std::string> entries(const ErrorInfo& e, bool wantErrors) {
    std::vector<std::string> out;
    for (const ErrorInfo::Entry& entry : e.entries())
        if (entry.isError == wantErrors) out.emplace_back(entry.text);
    return out;
}

std::vector<std::string> warnings(const ErrorInfo& e) { return entries(e, false); }
std::vector<std::string> errors(const ErrorInfo& e) { return entries(e, true); }

Plugin::Plugin() {
    Morvik::Decoder::FrameWork::Decoder* raw = nullptr;
    MORVIK_Decoder(&raw);
    decoder_.reset(raw);
}

Plugin::~Plugin() = default;

// The cast is unchecked: it holds only while MORVIK_Decoder makes a Text::Decoder.
Morvik::Decoder::Text::InternalTextDecoderInterface& Plugin::text() {
    return *static_cast<Morvik::Decoder::Text::Decoder&>(*decoder_).textInterface();
}

std::string Plugin::decode(const Log& log, ErrorInfo& errorInfo) {
    LogDecoderState state;
    return text().decodeToString(log, state, errorInfo);
}

std::string Plugin::decode(const Log& log) {
    // This collector ends with the call, so a test that asserts on faults needs the other
    // overload.
    ErrorInfo errorInfo(false);
    return decode(log, errorInfo);
}

// The sink appends, so one used for several records keeps the earlier calls too.
bool Plugin::record(const Log& log, RecordingSink& sink, ErrorInfo& errorInfo) {
    LogDecoderState state;
    return text().decodeToSink(log, state, errorInfo, &sink);
}

std::string Plugin::additionalInfo(const Log& log, ErrorInfo& errorInfo) {
    LogDecoderState state;
    return text().getAdditionalInfo(log, state, errorInfo);
}

}  // namespace TestKit
