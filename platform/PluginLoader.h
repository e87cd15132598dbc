// Loads the plug-in library at run time and finds its exported function, and
// sets the host's output mode. The only platform-specific code of the host.
#pragma once

#include <string>

namespace Morvik {
namespace Host {

class PluginLibrary {
public:
    PluginLibrary() = default;
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool load(const std::string& path, std::string& error);
    void* symbol(const char* name) const;

private:
    void* handle_ = nullptr;
};

// The file name of the plug-in library on this platform.
const char* pluginFileName();

// Standard output and standard error pass '\n' through unchanged (Windows
// would write CR LF), so the host writes the same bytes on every platform.
void useBinaryOutputStreams();

}  // namespace Host
}  // namespace Morvik
