#include "platform/core/ProgramModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

namespace {

// The folder of the running executable, with its trailing slash; empty when unknown.
std::string ExecutableFolder() {
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size())
        return {};
    std::string path(buffer.data(), static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

void* LoadProgramModuleSymbol(const std::string& fileName, const std::string& installedDir,
                              const char* symbol, std::string& error) {
    const std::string folder = ExecutableFolder();
    if (folder.empty()) {
        error = "the program's own folder is unknown";
        return nullptr;
    }
    for (const std::string& path : {folder + fileName, folder + installedDir + '/' + fileName}) {
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            error = ::dlerror();
            continue;
        }
        if (void* address = ::dlsym(module, symbol))
            return address;
        error = ::dlerror();
    }
    return nullptr;
}
