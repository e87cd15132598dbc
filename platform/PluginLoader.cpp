/*
 * Finds, loads and unloads the plug-in library and adapts the standard streams, with one
 * implementation for Windows and one for systems with dlopen. The host takes candidate paths from
 * defaultPluginPaths, loads one into a PluginLibrary and asks it for symbols. The library stays
 * loaded until that object is destroyed, so pointers got from symbol must not be used afterwards.
 */
#include "platform/PluginLoader.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace Morvik {
namespace Host {

#if defined(_WIN32)
const char* pluginFileName() { return "morvik_nokia.dll"; }

// Programs and libraries are installed in the same folder.
std::vector<std::string> defaultPluginPaths(const std::string&) {
    std::vector<char> path(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        // A path that does not fit is cut and the buffer size returned, so only a smaller result
        // is complete; otherwise the buffer is doubled and the call repeated.
        if (n < path.size()) break;
        path.resize(path.size() * 2);
    }
    std::string self(path.data());
    std::size_t slash = self.find_last_of("/\\");
    if (slash == std::string::npos) return {};
    // The separator stays in the folder part, hence slash + 1.
    return {self.substr(0, slash + 1) + pluginFileName()};
}

bool isTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

void useBinaryStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool PluginLibrary::load(const std::string& path, std::string& error) {
    // LoadLibrary searches its folders for a relative path: it gets the full one.
    DWORD size = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);  // with the terminating NUL
    // The extra character keeps the buffer non-empty even when the size query failed and gave 0.
    std::vector<char> full(size + 1);
    DWORD length = GetFullPathNameA(path.c_str(), size, full.data(), nullptr);
    // On success the length excludes the NUL and is below size. Otherwise the path is tried as it
    // was given.
    const char* file = length != 0 && length < size ? full.data() : path.c_str();
    handle_ = reinterpret_cast<void*>(LoadLibraryA(file));
    if (!handle_) error = "cannot load the plug-in " + path + " (error " + std::to_string(GetLastError()) + ")";
    return handle_ != nullptr;
}

void* PluginLibrary::symbol(const char* name) const {
    return handle_ ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name)) : nullptr;
}

PluginLibrary::~PluginLibrary() {
    if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
}
#else
const char* pluginFileName() { return "libmorvik_nokia.so"; }

std::vector<std::string> defaultPluginPaths(const std::string& libraryDir) {
    std::vector<char> path(4096);
    for (;;) {
        // readlink adds no NUL and does not report a cut path, so a completely filled buffer
        // counts as too small.
        ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
        if (n <= 0) return {};
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            break;
        }
        path.resize(path.size() * 2);
    }
    std::string self(path.begin(), path.end());
    std::string dir = self.substr(0, self.find_last_of('/') + 1);
    // For /opt/bin/host and a libraryDir of ../lib, these are /opt/bin/libmorvik_nokia.so and
    // /opt/bin/../lib/libmorvik_nokia.so.
    return {dir + pluginFileName(), dir + libraryDir + "/" + pluginFileName()};
}

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) != 0; }

void useBinaryStreams() {}

bool PluginLibrary::load(const std::string& path, std::string& error) {
    // dlopen searches the library folders for a name without a slash.
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL
    // keeps the plug-in's symbols from resolving those of libraries loaded later.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        // The reason, without the file name it starts with (the one passed).
        const char* why = dlerror();
        std::string reason = why ? why : "";
        // The 2 stands for the colon and space. A reason that starts differently is kept whole.
        if (reason.compare(0, file.size() + 2, file + ": ") == 0) reason.erase(0, file.size() + 2);
        error = "cannot load the plug-in " + path + (reason.empty() ? "" : ": ") + reason;
    }
    return handle_ != nullptr;
}

void* PluginLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

PluginLibrary::~PluginLibrary() {
    if (handle_) dlclose(handle_);
}
#endif

}  // namespace Host
}  // namespace Morvik
