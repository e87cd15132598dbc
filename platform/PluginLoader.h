// Loads the plug-in library at run time and finds its exported function,
// tells where the host's executable lies, and sets and tells the host's
// stream modes.
// The only platform-specific code of the host.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace Morvik {
namespace Host {

class PluginLibrary {
public:
    PluginLibrary() = default;
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Loads the library file at `path`, relative to the current folder
    // unless absolute; a bare file name is not looked for in the system's
    // library folders.
    bool load(const std::string& path, std::string& error);
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
};

// The file name of the plug-in library on this platform.
const char* pluginFileName();

// Where the host looks for the plug-in when it is not told, in this order:
// beside the host's real executable (symbolic links followed), then, where
// libraries are installed apart from programs, in `libraryDir` relative to
// it. Never relative to the current directory; empty when the executable's
// path cannot be found.
std::vector<std::string> defaultPluginPaths(const std::string& libraryDir);

// Whether the stream is a terminal, where someone may be typing.
bool isTerminal(std::FILE* stream);

// Standard input, output and error pass '\n' and '\r' through unchanged
// (Windows would read and write CR LF), so the host reads and writes the same
// bytes on every platform.
void useBinaryStreams();

}  // namespace Host
}  // namespace Morvik
