/*
 * Loads a module from one of two places tied to the executable's own folder, so neither the
 * current folder nor the loader's search path decides which file is tried.
 */
#include "platform/core/ProgramModule.h"

#include "platform/core/Executable.h"

#include <dlfcn.h>

namespace {

// The folder of the running executable, with its trailing slash; empty when unknown.
std::string ExecutableFolder() {
    const std::string path = ExecutablePath();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so an unknown path gives an empty
    // folder.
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
        // The second try overwrites the first one's reason. A reason may also remain after a later
        // success, so the returned pointer tells the outcome.
        error = ::dlerror();
    }
    return nullptr;
}
