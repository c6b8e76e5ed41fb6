#include "framework/core/Profile.h"

#include "framework/core/Clock.h"
#include "framework/core/FileBytes.h"
#include "framework/core/IniFile.h"
#include "platform/core/Executable.h"
#include "platform/core/FileStamp.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>

namespace {

// The longest path the system takes, so that a path stored in the profile reads back whole.
constexpr size_t kMaxProfileString = PATH_MAX - 1;

// The profile holds a few hundred bytes; a larger file is none of ours, and reading and
// parsing it at every paint would stall the program.
constexpr off_t kMaxProfileBytes = 1 << 20;

// A file's times advance in ticks of the system's coarse clock (whole seconds on some file
// systems), so a change within the tick of the version read leaves its stamp as it was. A
// version changed less than this before it was read is read again at the next call rather
// than trusted.
constexpr time_t kStampSettleSeconds = 2;

// The running executable's file name without its last extension. Taken once, at the first
// use, so that a program replaced on disk while it runs keeps the profile it started with.
const std::string& ExecutableName() {
    static const std::string name = [] {
        std::string path = ExecutablePath();
        // Without /proc: the name the program was started by.
        if (path.empty())
            path = program_invocation_short_name;
        std::string base = path.substr(path.rfind('/') + 1);
        const size_t dot = base.rfind('.');
        if (dot != std::string::npos && dot > 0)
            base.resize(dot);
        return base;
    }();
    return name;
}

std::string ConfigFolder() {
    // The base folder rules say a relative XDG_CONFIG_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

bool Settled(const FileStamp& stamp, const timespec& now) {
    return now.tv_sec - stamp.mtime.tv_sec >= kStampSettleSeconds &&
           now.tv_sec - stamp.ctime.tv_sec >= kStampSettleSeconds;
}

// The profile as it was last read. A window may read its settings at every paint: only a
// changed file is read and parsed again.
struct CachedProfile {
    std::string path;
    FileStamp stamp;
    bool trusted = false; // false: read the file again at the next call
    // False when the file exists but cannot be read (a folder, a pipe, a file too large,
    // a read error): it reads as empty and is never replaced, since a write would lose
    // what could not be seen.
    bool readable = false;
    CIniFile ini;
};

std::mutex g_mutex;
CachedProfile g_profile;

// Brings g_profile up to date with the file at path.
const CachedProfile& Current(const std::string& path) {
    const timespec now = Clock().Now();
    struct stat st;
    FileStamp stamp;
    bool exists = true;
    if (::stat(path.c_str(), &st) == 0) {
        stamp = StampOf(st);
    } else if (errno == ENOENT) {
        exists = false;
    } else {
        // A folder on the way that cannot be searched: nothing is known of the file.
        g_profile = {path, stamp, false, false, {}};
        return g_profile;
    }
    if (g_profile.trusted && g_profile.path == path && g_profile.stamp == stamp)
        return g_profile;
    g_profile = {path, stamp, !exists || Settled(stamp, now), !exists, {}};
    if (exists && S_ISREG(st.st_mode) && st.st_size <= kMaxProfileBytes) {
        // One byte more than allowed tells a file that grew since stat from one that did not.
        std::vector<std::uint8_t> bytes;
        const FileResult read = ReadFileBytes(path, kMaxProfileBytes + 1, bytes);
        if (read.ok() && bytes.size() <= size_t(kMaxProfileBytes)) {
            g_profile.ini = CIniFile(std::string(bytes.begin(), bytes.end()));
            g_profile.readable = true;
        } else if (read.error == FileError::NotFound) {
            // Removed since stat: as if it had never been there.
            g_profile.readable = true;
            g_profile.trusted = false;
        }
    }
    return g_profile;
}

std::optional<std::string> ReadValue(const std::string& section, const std::string& key) {
    const std::lock_guard lock(g_mutex);
    return Current(ProfilePath()).ini.Get(section, key);
}

template <typename Change> bool ChangeProfile(Change change) {
    const std::lock_guard lock(g_mutex);
    const std::string path = ProfilePath();
    const CachedProfile& profile = Current(path);
    if (!profile.readable)
        return false;
    CIniFile ini = profile.ini;
    if (!change(ini))
        return false;
    const std::string text = ini.Text();
    if (text == profile.ini.Text())
        return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Read again at the next call, as a file another program changed.
    g_profile.trusted = false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return WriteFileBytes(path, {bytes, text.size()}).ok();
}

// The value cut to at most count bytes, never inside a UTF-8 character.
std::string LeadingBytes(const std::string& s, size_t count) {
    if (s.size() <= count)
        return s;
    size_t end = count;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end);
}

} // namespace

std::string ProfilePath() {
    return ConfigFolder() + "/" + ExecutableName() + ".INI";
}

int GetProfileInt(const std::string& section, const std::string& key, int nDefault) {
    const auto value = ReadValue(section, key);
    return value ? ParseProfileInt(*value) : nDefault;
}

bool WriteProfileInt(const std::string& section, const std::string& key, int nValue) {
    return WriteProfileString(section, key, std::to_string(nValue));
}

std::string GetProfileString(const std::string& section, const std::string& key,
                             const std::string& strDefault) {
    return LeadingBytes(ReadValue(section, key).value_or(strDefault), kMaxProfileString);
}

bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value) {
    return ChangeProfile([&](CIniFile& ini) { return ini.Set(section, key, value); });
}

bool CanWriteProfileString(const std::string& value) {
    return CIniFile::CanHoldValue(value);
}

bool DeleteProfileKey(const std::string& section, const std::string& key) {
    return ChangeProfile([&](CIniFile& ini) {
        ini.Remove(section, key);
        return true;
    });
}
