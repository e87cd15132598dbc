// trace-decode: stands in for the suite. Loads the plug-in, lets its decoder
// register, and routes each record of a file through the registered record
// types to the decoder, printing the text, warnings, errors and additional
// information. `trace-decode --help` tells how to use it.

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Framework.h"
#include "platform/PluginLoader.h"
#include "base/TextWriter.h"
#include "tools/RecordFile.h"

// Where an installation puts the plug-in, relative to the host's folder, when
// libraries and programs go to different folders.
#ifndef MORVIK_HOST_PLUGIN_RELDIR
#define MORVIK_HOST_PLUGIN_RELDIR "../lib"
#endif

using namespace Morvik;
using Zibrel::Runtime::ErrorInfo;
using Zibrel::Runtime::Log;
using Zibrel::Runtime::StaticMessageInfo;
using Zibrel::Base::TextWriter;

namespace {

using ExportFn = bool (*)(Decoder::FrameWork::Decoder**);

// Exit statuses.
constexpr int statusOk = 0;
constexpr int statusFailed = 1;  // a line malformed or out of memory, a file unreadable or not records, a failed write
constexpr int statusUsage = 2;   // a usage error, or the plug-in did not load or falls short

const char usageLine[] = "usage: trace-decode [--plugin PATH] [--catalogue] [--] [FILE...]\n";

const char helpText[] =
    "\n"
    "Decodes trace records with the plug-in, as the suite does, and prints each\n"
    "record's text, its warnings and errors, and its additional information.\n"
    "Records come from the FILEs in turn; without FILE, or for FILE -, from\n"
    "standard input. One record per line:\n"
    "\n"
    "  # record-type header-kind message-id direction payload\n"
    "  4087 4472 0x4201 dl 01 02 03 00 00 00 00 27 00 01 2A\n"
    "\n"
    "4087 is one of the record types the plug-in registers (it decodes them all\n"
    "alike). Numbers are decimal or 0x-prefixed; header kind and message id are\n"
    "at most 16 bits; direction is ul, dl or -; the payload is hex octets to the\n"
    "end of the line, blanks allowed between octets. '#' starts a comment; blank\n"
    "lines are skipped.\n"
    "\n"
    "Options:\n"
    "  --plugin PATH, --plugin=PATH\n"
    "                 load the plug-in from PATH instead of from beside this\n"
    "                 program (or from its installed library folder)\n"
    "  --catalogue    list the catalogue (id, name, category, subcategory)\n"
    "  --help, -h     print this help\n"
    "  --             end of the options: what follows are files\n"
    "\n"
    "Exit status: 0 when all went well; 1 when a line was malformed, memory ran\n"
    "out, a file could not be read or the output could not be written;\n"
    "2 on a usage error or when the plug-in could not be loaded or used.\n";

// Standard output through one large buffer. After a failed write it writes
// nothing more and remembers why.
class Output {
public:
    // The most that room() gives.
    static constexpr std::size_t maxRoom = 256;

    Output() : buffer_(new char[capacity]) {}

    Output& operator<<(std::string_view text) {
        if (text.size() <= capacity - used_) {
            std::memcpy(buffer_.get() + used_, text.data(), text.size());
            used_ += text.size();
        } else {
            writeLarge(text);
        }
        return *this;
    }
    Output& operator<<(char c) { return *this << std::string_view(&c, 1); }

    // Room for n (at most maxRoom) more characters at the buffer's end, to be
    // written there and taken with commit().
    char* room(std::size_t n) {
        if (n > capacity - used_) flush();
        return buffer_.get() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    // Writes out what is buffered; false when a write failed, now or before.
    bool flush() {
        write(buffer_.get(), used_);
        used_ = 0;
        errno = 0;
        if (!failed_ && std::fflush(stdout) != 0) fail();
        return !failed_;
    }

    bool failed() const { return failed_; }

    // Reports the failed write on standard error.
    void reportFailure() const {
        std::fprintf(stderr, "trace-decode: cannot write the output%s%s\n", why_ == 0 ? "" : ": ",
                     why_ == 0 ? "" : std::strerror(why_));
    }

private:
    static constexpr std::size_t capacity = 1 << 20;

    // A text that does not fit into what is left of the buffer.
    void writeLarge(std::string_view text) {
        flush();
        if (text.size() >= capacity) {  // too large to be worth a copy
            write(text.data(), text.size());
            return;
        }
        std::memcpy(buffer_.get(), text.data(), text.size());
        used_ = text.size();
    }

    void write(const char* data, std::size_t size) {
        errno = 0;
        if (!failed_ && size != 0 && std::fwrite(data, 1, size, stdout) != size) fail();
    }
    // (The reason is kept as its number: a write may fail when memory has run
    // out, and telling it must not need more.)
    void fail() {
        failed_ = true;
        if (errno != 0) why_ = errno;
    }

    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
    int why_ = 0;  // the errno value of the failed write, if it set one
};

class CatalogueReceiver : public Decoder::Text::StaticMessageInfoReceiver {
public:
    explicit CatalogueReceiver(Output& out) : out_(out) {}

    bool setStaticMessageInfos(std::vector<StaticMessageInfo>& infos) override {
        given_ = true;
        for (const StaticMessageInfo& info : infos) {
            out_.commit(TextWriter(out_.room(Output::maxRoom), Output::maxRoom).text("0x").hex(info.getId(), 4).end());
            out_ << '\t' << info.getName() << '\t' << info.getCategory() << '\t' << info.getSubcategory() << '\n';
        }
        return true;
    }

    // Whether the plug-in handed over its catalogue, which it does not when
    // memory runs out.
    bool given() const { return given_; }

private:
    Output& out_;
    bool given_ = false;
};

class RecordRouter {
public:
    RecordRouter(Decoder::FrameWork::DecoderMap& map, Output& out, bool namesFiles)
        : map_(map), out_(out), namesFiles_(namesFiles) {}

    // Decodes every record of the stream; false when any line was malformed
    // or could not be read or decoded, when the stream is no records text or
    // could not be read to its end. Records typed at a terminal are answered
    // at once.
    bool run(std::FILE* in, const std::string& source) {
        ok_ = true;
        malformed_ = 0;
        bool typed = Host::isTerminal(in);
        Host::LineReader reader(in, typed);
        std::string_view line;
        unsigned lineNo = 0;
        while (!out_.failed()) {
            try {
                if (!reader.next(line)) {
                    notRecords(reader, source, lineNo);
                    break;
                }
            } catch (const std::exception& e) {  // a line too long for memory
                failed(source, ++lineNo, "reading the line", e);
                reader.skipLine();
                continue;
            }
            ++lineNo;
            take(line, source, lineNo);
            if (typed) out_.flush();
        }
        if (malformed_ > shownMalformed) {
            unsigned more = malformed_ - shownMalformed;
            fault("%s: %u more malformed line%s not shown\n", source.c_str(), more, more == 1 ? "" : "s");
        }
        if (reader.readError() != 0)
            fault("trace-decode: cannot read %s: %s\n", source.c_str(), std::strerror(reader.readError()));
        return ok_;
    }

private:
    // The malformed lines of a stream told one by one; the rest are counted.
    static constexpr unsigned shownMalformed = 20;

    // Tells a stream that its reader found to be no records text, after
    // `lineNo` lines of it were read.
    void notRecords(const Host::LineReader& reader, const std::string& source, unsigned lineNo) {
        switch (reader.content()) {
        case Host::StreamContent::Utf16:
            fault("trace-decode: %s is UTF-16 text, not a records file; save it as UTF-8 or ASCII\n", source.c_str());
            break;
        case Host::StreamContent::Binary:
            fault("trace-decode: %s is binary, not a records file (a NUL byte on line %u); not read further\n",
                  source.c_str(), lineNo + static_cast<unsigned>(reader.nulLine()));
            break;
        case Host::StreamContent::Text: break;
        }
    }

    // Decodes the record of a line, or tells why it cannot.
    void take(std::string_view line, const std::string& source, unsigned lineNo) {
        const char* doing = "reading the line";
        try {
            Host::ParseResult result = Host::parseRecordLine(line, record_, error_);
            if (result == Host::ParseResult::Blank) return;
            auto decoder = map_.end();
            if (result == Host::ParseResult::Record) {
                decoder = map_.find(static_cast<int>(record_.recordType));
                if (decoder == map_.end()) {
                    result = Host::ParseResult::Error;
                    error_ = "no decoder registered for record type " + std::to_string(record_.recordType);
                }
            }
            if (result == Host::ParseResult::Error) {
                if (++malformed_ <= shownMalformed) fault("%s:%u: %s\n", source.c_str(), lineNo, error_.c_str());
                ok_ = false;
                return;
            }
            doing = "decoding the record";
            decode(*decoder->second, source, lineNo);
        } catch (const std::exception& e) {
            failed(source, lineNo, doing, e);
        }
    }

    // Tells what was thrown while `doing` something with a line.
    void failed(const std::string& source, unsigned lineNo, const char* doing, const std::exception& e) {
        if (dynamic_cast<const std::bad_alloc*>(&e))
            fault("%s:%u: out of memory %s\n", source.c_str(), lineNo, doing);
        else
            fault("%s:%u: error %s: %s\n", source.c_str(), lineNo, doing, e.what());
    }

    // Tells a fault of the stream on standard error after the output so far,
    // which keeps the message in its place among the records.
    [[gnu::format(printf, 2, 3)]] void fault(const char* format, ...) {
        out_.flush();
        std::va_list args;
        va_start(args, format);
        std::vfprintf(stderr, format, args);
        va_end(args);
        ok_ = false;
    }

    void decode(Decoder::FrameWork::Decoder& decoder, const std::string& source, unsigned lineNo) {
        ++records_;
        TextWriter heading(out_.room(Output::maxRoom), Output::maxRoom);
        heading.text("=== record ").decimal(records_).text(" (");
        if (namesFiles_) {
            out_.commit(heading.end());
            out_ << source << ", ";
            heading = TextWriter(out_.room(Output::maxRoom), Output::maxRoom);
        }
        heading.text("line ").decimal(lineNo).text("): type ").decimal(record_.recordType);
        heading.text(", header kind ").decimal(record_.headerKind).text(", message id 0x").hex(record_.messageId, 4);
        const char* direction = Host::directionName(record_.direction);
        heading.text(", ").text(direction, std::strlen(direction)).character('\n');
        out_.commit(heading.end());
        Log log(record_.headerKind, record_.messageId, record_.direction, record_.payload);

        ErrorInfo errors(false);
        Decoder::Text::DecodeItem text(Decoder::Text::DecodeItem::Request::Text, log, errors);
        if (!decoder.decodeItem(&text)) return requestFailed(errors, source, lineNo);
        out_ << (text.text.empty() ? std::string_view("not decoded\n") : std::string_view(text.text));
        for (const ErrorInfo::Entry& e : errors.entries())
            out_ << (e.isError ? "error: " : "warning: ") << e.text << '\n';

        ErrorInfo infoErrors(false);
        Decoder::Text::DecodeItem info(Decoder::Text::DecodeItem::Request::AdditionalInfo, log, infoErrors);
        if (!decoder.decodeItem(&info)) return requestFailed(infoErrors, source, lineNo);
        if (!info.text.empty()) out_ << "additional info: " << info.text << '\n';
    }

    // A request the plug-in could not carry out: its last error tells why
    // (the memory ran out). Kept out of decode's way.
    [[gnu::cold, gnu::noinline]] void requestFailed(const ErrorInfo& errors, const std::string& source, unsigned lineNo) {
        std::string_view why = "failed";
        for (const ErrorInfo::Entry& e : errors.entries())
            if (e.isError) why = e.text;
        fault("%s:%u: %.*s decoding the record\n", source.c_str(), lineNo, static_cast<int>(why.size()),
              why.data());
    }

    Decoder::FrameWork::DecoderMap& map_;
    Output& out_;
    bool namesFiles_;
    Host::RecordLine record_;
    std::string error_;
    unsigned records_ = 0;
    bool ok_ = true;          // of the stream being read
    unsigned malformed_ = 0;  // its malformed lines
};

struct Options {
    std::string pluginPath;  // empty: the default places
    bool catalogue = false;
    bool help = false;
    std::vector<std::string> files;
};

// Reads the command line; false, with `error` set, on a usage error.
bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            options.files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--plugin" || arg.compare(0, 9, "--plugin=") == 0) {
            if (arg == "--plugin") {
                if (i + 1 == argc) {
                    error = "option --plugin needs a value";
                    return false;
                }
                arg = std::string("--plugin=") + argv[++i];
            }
            options.pluginPath = arg.substr(9);
            if (options.pluginPath.empty()) {
                error = "option --plugin needs a value";
                return false;
            }
        } else if (arg == "--catalogue") {
            options.catalogue = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if ((options.catalogue || options.help) && !options.files.empty()) {
        error = std::string("option ") + (options.help ? "--help" : "--catalogue") + " takes no FILE ('" +
                options.files[0] + "' given)";
        return false;
    }
    return true;
}

bool isFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The plug-in's path: the one given, else the first default place that holds
// a file; empty, with `error` set, when there is none.
std::string findPlugin(const Options& options, std::string& error) {
    if (!options.pluginPath.empty()) return options.pluginPath;
    std::vector<std::string> places = Host::defaultPluginPaths(MORVIK_HOST_PLUGIN_RELDIR);
    for (const std::string& place : places)
        if (isFile(place)) return place;
    error = "cannot find the plug-in";
    for (std::size_t i = 0; i < places.size(); ++i) error += (i == 0 ? " at " : " or ") + places[i];
    error += "; give its path with --plugin PATH";
    return {};
}

// Opens a records file for reading; null, with `error` set, when it cannot.
std::FILE* openRecords(const std::string& file, std::string& error) {
    struct stat st;
    if (stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = std::strerror(EISDIR);
        return nullptr;
    }
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) error = std::strerror(errno);
    return in;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes out the output so far, then tells on standard error that memory ran
// out while `doing` something.
void tellOutOfMemory(Output& out, const char* doing, const char* what = "") {
    if (!out.flush()) out.reportFailure();
    std::fprintf(stderr, "trace-decode: out of memory %s%s\n", doing, what);
}

// Decodes the records of a file ("-": standard input); false when any line
// was not decoded or the file could not be read.
bool decodeFile(RecordRouter& router, const std::string& file, Output& out) {
    if (file == "-") return router.run(stdin, "<stdin>");
    std::string error;
    std::unique_ptr<std::FILE, CloseFile> in(openRecords(file, error));
    if (!in) {
        out.flush();
        std::fprintf(stderr, "trace-decode: cannot open %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return router.run(in.get(), file);
}

// Decodes the files' records (standard input for "-" or no file). Memory
// running out outside a record's line ends the reading.
int decodeFiles(Decoder::FrameWork::DecoderMap& map, const std::vector<std::string>& files, Output& out) {
    std::vector<std::string> inputs = files.empty() ? std::vector<std::string>{"-"} : files;
    RecordRouter router(map, out, inputs.size() > 1);
    bool ok = true;
    for (const std::string& file : inputs) {
        if (out.failed()) break;
        try {
            ok = decodeFile(router, file, out) && ok;
        } catch (const std::bad_alloc&) {
            tellOutOfMemory(out, "reading ", file == "-" ? "<stdin>" : file.c_str());
            return statusFailed;
        }
    }
    return ok ? statusOk : statusFailed;
}

// Writes out what is left; a failed write turns the status into a failure.
int finish(Output& out, int status) {
    if (out.flush()) return status;
    out.reportFailure();
    return status == statusOk ? statusFailed : status;
}

// What the host is doing, for the message when memory runs out, and the exit
// status it then ends with.
struct Stage {
    const char* doing;
    int status;
};

// Writes out the output so far (when there is an output), tells that memory
// ran out in `stage`, and gives the status to end with.
int ranOutOfMemory(Output* out, const Stage& stage) {
    if (out) {
        tellOutOfMemory(*out, stage.doing);
    } else {
        std::fprintf(stderr, "trace-decode: out of memory %s\n", stage.doing);
    }
    return stage.status;
}

// What the plug-in gave when asked for a part of it that it gives whole or
// not at all.
enum class Given { Whole, Nothing, NothingForMemory };

// Whether memory ran out in this process's C++ runtime while the plug-in was
// asked: its allocation functions call the handler below when they find
// none, and the allocation fails all the same. A plug-in with a runtime of
// its own (the Windows DLL links its runtime in) runs out unseen.
bool memoryRanOut = false;
[[noreturn]] void noteThatMemoryRanOut() {
    memoryRanOut = true;
    throw std::bad_alloc();
}

// Asks the plug-in once for its record types or its catalogue; ask() tells
// whether it gave them. The plug-in gives nothing when memory runs out in
// it: nothing is memory running out when the runtime saw it run out during
// the ask, else all the plug-in has.
template <class Ask>
Given askPlugin(Ask ask) {
    struct Watch {
        Watch() : before(std::set_new_handler(noteThatMemoryRanOut)) { memoryRanOut = false; }
        ~Watch() { std::set_new_handler(before); }
        std::new_handler before;
    } watch;
    if (ask()) return Given::Whole;
    return memoryRanOut ? Given::NothingForMemory : Given::Nothing;
}

// Tells why the plug-in at `path` did not give what it was asked for in
// `stage`: memory ran out, or it `fallsShort` (gives no decoder, registers
// no record type, gives no catalogue), which the host cannot do without.
// Gives the status to end with.
int notGiven(Given given, Output& out, const Stage& stage, const std::string& path, const char* fallsShort) {
    if (given == Given::NothingForMemory) return ranOutOfMemory(&out, stage);
    std::fprintf(stderr, "trace-decode: the plug-in %s %s\n", path.c_str(), fallsShort);
    return statusUsage;
}

// Does what the command line asks, in `stage` after stage. The plug-in's
// calls that make its decoder, register its record types and hand over its
// catalogue do nothing when memory runs out in them: the decoder's maker
// then says so, and askPlugin tells it for the other two as well as it can.
int decodeAsAsked(int argc, char** argv, Output& out, Stage& stage) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "trace-decode: %s\n%s(trace-decode --help tells more)\n", error.c_str(), usageLine);
        return statusUsage;
    }
    if (options.help) {
        out << usageLine << helpText;
        return finish(out, statusOk);
    }

    stage = {"loading the plug-in", statusUsage};
    std::string pluginPath = findPlugin(options, error);
    Host::PluginLibrary library;
    if (pluginPath.empty() || !library.load(pluginPath, error)) {
        std::fprintf(stderr, "trace-decode: %s\n", error.c_str());
        return statusUsage;
    }
    auto exported = reinterpret_cast<ExportFn>(library.symbol("MORVIK_Decoder"));
    if (!exported) {
        std::fprintf(stderr, "trace-decode: cannot load the plug-in %s: it does not export MORVIK_Decoder\n",
                     pluginPath.c_str());
        return statusUsage;
    }
    Decoder::FrameWork::Decoder* raw = nullptr;
    bool made = exported(&raw);
    std::unique_ptr<Decoder::FrameWork::Decoder> decoder(raw);
    if (!made) return ranOutOfMemory(&out, stage);
    if (!decoder) return notGiven(Given::Nothing, out, stage, pluginPath, "gives no decoder");
    Decoder::FrameWork::DecoderMap map;
    const Given registered = askPlugin([&] {
        decoder->registerRecordTypes(map);
        return !map.empty();
    });
    if (registered != Given::Whole) return notGiven(registered, out, stage, pluginPath, "registers no record type");

    if (options.catalogue) {
        stage = {"listing the catalogue", statusFailed};
        CatalogueReceiver receiver(out);
        auto* text = static_cast<Decoder::Text::Decoder*>(decoder.get())->textInterface();
        const Given listed = !text ? Given::Nothing : askPlugin([&] {
            text->collectStaticMessageInfos(receiver);
            return receiver.given();
        });
        if (listed != Given::Whole) return notGiven(listed, out, stage, pluginPath, "gives no catalogue");
        return finish(out, statusOk);
    }
    stage = {"decoding the records", statusFailed};
    return finish(out, decodeFiles(map, options.files, out));
}

}  // namespace

// Memory running out where no record's line or file is being read ends the
// host: what was written is written out, and the host tells what it was
// doing.
int main(int argc, char** argv) {
    Host::useBinaryStreams();
    std::optional<Output> out;
    Stage stage{"starting", statusFailed};
    try {
        out.emplace();
        return decodeAsAsked(argc, argv, *out, stage);
    } catch (const std::bad_alloc&) {
        return ranOutOfMemory(out ? &*out : nullptr, stage);
    }
}
