#include "TestKit.h"

#include <sstream>

namespace TestKit {

unsigned RecordingSink::bitsShown() const {
    unsigned total = 0;
    for (const std::string& c : calls) {
        std::size_t open = c.find('(');
        std::string op = c.substr(0, open);
        if (op == "addUInt" || op == "addInt" || op == "addText" || op == "skipBits")
            total += static_cast<unsigned>(std::stoul(c.substr(open + 1)));
    }
    return total;
}

static std::vector<std::string> entries(const ErrorInfo& e, bool wantErrors) {
    std::vector<std::string> out;
    for (const ErrorInfo::Entry& entry : e.entries())
        if (entry.isError == wantErrors) out.push_back(entry.text);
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

Morvik::Decoder::Text::InternalTextDecoderInterface& Plugin::text() {
    return *static_cast<Morvik::Decoder::Text::Decoder&>(*decoder_).textInterface();
}

std::string Plugin::decode(const Log& log, ErrorInfo& errorInfo) {
    LogDecoderState state;
    return text().decodeToString(log, state, errorInfo);
}

std::string Plugin::decode(const Log& log) {
    ErrorInfo errorInfo(false);
    return decode(log, errorInfo);
}

bool Plugin::record(const Log& log, RecordingSink& sink, ErrorInfo& errorInfo) {
    LogDecoderState state;
    return text().decodeToSink(log, state, errorInfo, &sink);
}

std::string Plugin::additionalInfo(const Log& log, ErrorInfo& errorInfo) {
    LogDecoderState state;
    return text().getAdditionalInfo(log, state, errorInfo);
}

}  // namespace TestKit
