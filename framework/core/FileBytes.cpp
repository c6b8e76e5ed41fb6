#include "FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileResult Failure(FileStage stage, int err = errno) {
    return {FileErrorFromErrno(err), stage};
}

// Writes everything; 0 or the errno of the failure.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return 0;
}

// Closes fd, and reports a failure of close itself: on some file systems the last
// write errors (a full disk) only surface there.
int CloseChecked(int fd) {
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
}

// Devices and pipes are written where they are. O_NONBLOCK keeps the open of a pipe that
// nobody reads from from waiting for a reader; the writes themselves then block as usual.
FileResult WriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Failure(FileStage::Create);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int err = WriteAll(fd, bytes);
    const int closeErr = CloseChecked(fd);
    if (err == 0)
        err = closeErr;
    return err == 0 ? FileResult{} : Failure(FileStage::Write, err);
}

// A name for the new file beside the old one that no other save picks: the process id and
// a counter (a leftover file of that name makes the caller try the next). The old name is
// shortened so that the new one stays within the file system's name limit.
std::string TempName(const std::filesystem::path& target) {
    static unsigned s_counter = 0;
    const std::string name = target.filename().string().substr(0, 64);
    const std::string temp =
        "." + name + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(s_counter++);
    return (target.parent_path() / temp).string();
}

// Flushes the folder's entry for the renamed file; a folder that cannot be flushed
// (some file systems refuse) leaves the rename in the system's hands, as any save.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

FileResult WriteReplacing(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          const struct stat* old) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = TempName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            return Failure(FileStage::Create);
    }
    if (old) {
        // Before any byte is written, so a private day is never readable by others.
        ::fchmod(fd, old->st_mode & 07777);
        // Only root can give the file back to its owner; for anyone else a failure just
        // leaves the new file theirs, like any file they create.
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    }
    int err = WriteAll(fd, bytes);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    const int closeErr = CloseChecked(fd);
    if (err == 0)
        err = closeErr;
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return Failure(FileStage::Write, err);
    }
    SyncFolder(target.parent_path());
    return {};
}

} // namespace

FileResult ReadFileBytes(const std::string& path, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) {
    // O_NONBLOCK: opening a pipe that nobody writes to must not hang the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Failure(FileStage::Open);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const FileResult result = Failure(FileStage::Open);
        ::close(fd);
        return result;
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Failure(FileStage::Open, EISDIR);
    }
    constexpr std::size_t CHUNK = 64 * 1024;
    bytes.clear();
    if (S_ISREG(st.st_mode))
        bytes.reserve(std::min(maxBytes, static_cast<std::size_t>(st.st_size)));
    while (bytes.size() < maxBytes) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(CHUNK, maxBytes - had));
        const ssize_t n = ::read(fd, bytes.data() + had, bytes.size() - had);
        const int err = n < 0 ? errno : 0;
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (err == EINTR)
            continue;
        if (err != 0) {
            ::close(fd);
            return Failure(FileStage::Read, err);
        }
        if (n == 0)
            break;
    }
    ::close(fd);
    return {};
}

FileResult WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (path.empty())
        return {FileError::Other, FileStage::Create};
    std::filesystem::path target = path;
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        // Replace the file the link names and keep the link.
        if (auto resolved = std::filesystem::canonical(target, ec); !ec)
            target = std::move(resolved);
    }
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return Failure(FileStage::Create);
        return WriteReplacing(target, bytes, nullptr);
    }
    if (S_ISDIR(st.st_mode))
        return Failure(FileStage::Create, EISDIR);
    if (!S_ISREG(st.st_mode))
        return WriteInPlace(target.string(), bytes);
    // Renaming needs no right to write the old file, only its folder: a read-only day
    // must still refuse to be overwritten, as it would refuse to be opened for writing.
    if (::access(target.c_str(), W_OK) != 0)
        return Failure(FileStage::Create);
    return WriteReplacing(target, bytes, &st);
}
