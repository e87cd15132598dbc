// trace-decode: stands in for the suite. Loads the plug-in, lets its decoder
// register, and routes each record of a file through the registered record
// types to the decoder, printing the text, warnings, errors and additional
// information.
//
//   trace-decode [--plugin PATH] [--catalogue] [FILE...]
//
// Without FILE, records are read from standard input.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "platform/PluginLoader.h"
#include "tools/RecordFile.h"

using namespace Morvik;
using Zibrel::Runtime::ErrorInfo;
using Zibrel::Runtime::Log;
using Zibrel::Runtime::StaticMessageInfo;

namespace {

using ExportFn = bool (*)(Decoder::FrameWork::Decoder**);

class CatalogueReceiver : public Decoder::Text::StaticMessageInfoReceiver {
public:
    bool setStaticMessageInfos(std::vector<StaticMessageInfo>& infos) override {
        for (const StaticMessageInfo& info : infos) {
            char id[16];
            std::snprintf(id, sizeof id, "0x%04X", info.getId());
            std::cout << id << '\t' << info.getName() << '\t' << info.getCategory() << '\t'
                      << info.getSubcategory() << '\n';
        }
        return true;
    }
};

std::string defaultPluginPath(const char* argv0) {
    std::string self = argv0 ? argv0 : "";
    std::size_t slash = self.find_last_of("/\\");
    std::string dir = slash == std::string::npos ? "." : self.substr(0, slash);
    return dir + "/" + Host::pluginFileName();
}

class RecordRouter {
public:
    explicit RecordRouter(Decoder::FrameWork::DecoderMap& map) : map_(map) {}

    // Decodes every record of the stream; false when any line was malformed.
    bool run(std::istream& in, const std::string& source) {
        bool ok = true;
        std::string line;
        unsigned lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            Host::RecordLine record;
            std::string error;
            Host::ParseResult result = Host::parseRecordLine(line, record, error);
            if (result == Host::ParseResult::Blank) continue;
            if (result == Host::ParseResult::Record && map_.find(static_cast<int>(record.recordType)) == map_.end()) {
                result = Host::ParseResult::Error;
                error = "no decoder registered for record type " + std::to_string(record.recordType);
            }
            if (result == Host::ParseResult::Error) {
                std::cerr << source << ":" << lineNo << ": " << error << '\n';
                ok = false;
                continue;
            }
            decode(record, lineNo);
        }
        return ok;
    }

private:
    void decode(const Host::RecordLine& record, unsigned lineNo) {
        ++records_;
        char id[16];
        std::snprintf(id, sizeof id, "0x%04X", record.messageId);
        std::cout << "=== record " << records_ << " (line " << lineNo << "): type " << record.recordType
                  << ", header kind " << record.headerKind << ", message id " << id << ", "
                  << Host::directionName(record.direction) << '\n';
        Log log(record.headerKind, record.messageId, record.direction, record.payload);
        Decoder::FrameWork::Decoder* decoder = map_[static_cast<int>(record.recordType)];

        ErrorInfo errors(false);
        Decoder::Text::DecodeItem text(Decoder::Text::DecodeItem::Request::Text, log, errors);
        decoder->decodeItem(&text);
        std::cout << (text.text.empty() ? std::string("not decoded\n") : text.text);
        for (const ErrorInfo::Entry& e : errors.entries())
            std::cout << (e.isError ? "error: " : "warning: ") << e.text << '\n';

        ErrorInfo infoErrors(false);
        Decoder::Text::DecodeItem info(Decoder::Text::DecodeItem::Request::AdditionalInfo, log, infoErrors);
        decoder->decodeItem(&info);
        if (!info.text.empty()) std::cout << "additional info: " << info.text << '\n';
    }

    Decoder::FrameWork::DecoderMap& map_;
    unsigned records_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Host::useBinaryOutputStreams();
    std::string pluginPath = defaultPluginPath(argc > 0 ? argv[0] : nullptr);
    bool catalogue = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--plugin" && i + 1 < argc) pluginPath = argv[++i];
        else if (arg == "--catalogue") catalogue = true;
        else if (arg == "--help" || arg == "-h") {
            std::cout << "usage: trace-decode [--plugin PATH] [--catalogue] [FILE...]\n";
            return 0;
        } else files.push_back(arg);
    }

    Host::PluginLibrary library;
    std::string error;
    if (!library.load(pluginPath, error)) {
        std::cerr << "trace-decode: " << error << '\n';
        return 2;
    }
    auto exported = reinterpret_cast<ExportFn>(library.symbol("MORVIK_Decoder"));
    if (!exported) {
        std::cerr << "trace-decode: " << pluginPath << " does not export MORVIK_Decoder\n";
        return 2;
    }
    Decoder::FrameWork::Decoder* raw = nullptr;
    exported(&raw);
    std::unique_ptr<Decoder::FrameWork::Decoder> decoder(raw);
    Decoder::FrameWork::DecoderMap map;
    decoder->registerRecordTypes(map);

    if (catalogue) {
        CatalogueReceiver receiver;
        static_cast<Decoder::Text::Decoder*>(decoder.get())->textInterface()->collectStaticMessageInfos(receiver);
        return 0;
    }

    RecordRouter host(map);
    bool ok = true;
    if (files.empty()) {
        ok = host.run(std::cin, "<stdin>");
    } else {
        for (const std::string& file : files) {
            std::ifstream in(file);
            if (!in) {
                std::cerr << "trace-decode: cannot open " << file << '\n';
                ok = false;
                continue;
            }
            ok = host.run(in, file) && ok;
        }
    }
    return ok ? 0 : 1;
}
