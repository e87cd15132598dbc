#include "platform/PluginLoader.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <dlfcn.h>
#endif

namespace Morvik {
namespace Host {

#if defined(_WIN32)
const char* pluginFileName() { return "morvik_nokia.dll"; }

void useBinaryOutputStreams() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool PluginLibrary::load(const std::string& path, std::string& error) {
    handle_ = reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
    if (!handle_) error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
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

void useBinaryOutputStreams() {}

bool PluginLibrary::load(const std::string& path, std::string& error) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error = why ? why : ("cannot load " + path);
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
