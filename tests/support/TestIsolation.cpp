#include "tests/support/TestIsolation.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace tavtest {
namespace {

std::string g_dir;

void RemoveDir() {
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
}

} // namespace

void IsolateProcess() {
    std::string templ = (std::filesystem::temp_directory_path() / "tav-test-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    g_dir = templ;
    const std::string work = g_dir + "/work";
    const std::string config = g_dir + "/config";
    const std::string home = g_dir + "/home";
    const std::string data = g_dir + "/data";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(data);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", g_dir.c_str(), 1);
    // The print service is looked for at a socket here, where there is none: no test lists
    // the machine's printers or sends a job to one.
    setenv("CUPS_SERVER", (g_dir + "/no-print-service").c_str(), 1);
    if (chdir(work.c_str()) != 0) {
        std::perror("chdir");
        std::exit(2);
    }
    std::atexit(RemoveDir);
}

const char* IsolatedDir() {
    return g_dir.c_str();
}

} // namespace tavtest
