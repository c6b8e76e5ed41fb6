#include "Profile.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxProfileString = 259;

std::string ExecutableName() {
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty())
            return name.toStdString();
    }
    return "tav";
}

std::string ConfigFolder() {
    // The base folder rules say a relative XDG_CONFIG_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

// The file's text; an empty text when the file does not exist, nullopt when it exists but
// cannot be read (so that a write does not replace what it could not see).
std::optional<std::string> ReadProfileText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::optional<std::string>(std::string()) : std::nullopt;
    std::string text;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Replaces the file by a complete new one: written beside it and renamed over it, so that a
// crash or a full disk leaves either the old file or the new one, never half of one.
bool ReplaceProfileText(std::string path, const std::string& text) {
    std::error_code ec;
    // A profile kept elsewhere and linked here stays a link.
    if (std::filesystem::is_symlink(path, ec)) {
        const auto target = std::filesystem::canonical(path, ec);
        if (ec)
            return false;
        path = target.string();
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

template <typename Change> bool ChangeProfile(Change change) {
    const std::string path = ProfilePath();
    const auto text = ReadProfileText(path);
    if (!text)
        return false;
    CIniFile ini(*text);
    if (!change(ini))
        return false;
    const std::string changed = ini.Text();
    return changed == *text || ReplaceProfileText(path, changed);
}

std::optional<std::string> ReadValue(const std::string& section, const std::string& key) {
    const auto text = ReadProfileText(ProfilePath());
    if (!text)
        return std::nullopt;
    return CIniFile(*text).Get(section, key);
}

// The first count characters of a UTF-8 text.
std::string LeadingCharacters(const std::string& s, size_t count) {
    size_t i = 0;
    for (size_t chars = 0; i < s.size() && chars < count; ++chars) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
    }
    return s.substr(0, i);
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
    return LeadingCharacters(ReadValue(section, key).value_or(strDefault), kMaxProfileString);
}

bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value) {
    return ChangeProfile([&](CIniFile& ini) { return ini.Set(section, key, value); });
}

bool DeleteProfileKey(const std::string& section, const std::string& key) {
    return ChangeProfile([&](CIniFile& ini) {
        ini.Remove(section, key);
        return true;
    });
}
