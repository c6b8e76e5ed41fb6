#include "framework/core/FileBytes.h"

#include "framework/core/ReplacementProbe.h"
#include "platform/core/PlainFile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ReplacementProbe g_probe = nullptr;

int Probe(ReplacementStep step, int fd) {
    return g_probe ? g_probe(step, fd) : 0;
}

FileResult Failure(FileStage stage, int err = errno) {
    return {FileErrorFromErrno(err), stage};
}

// A folder that takes no new file, or will not let one replace a file it holds (a
// folder with the sticky bit, where only a file's owner may replace it).
bool FolderRefuses(int err) {
    return err == EACCES || err == EPERM;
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

// Writes the bytes over what fd holds, and closes fd: a plain file is truncated first and
// flushed to the disk after, a device or pipe just takes the bytes. fd was opened without
// blocking, so that opening a pipe never waited for a reader; the writes block as usual.
FileResult WriteInPlace(int fd, const struct stat& st, std::span<const std::uint8_t> bytes) {
    int err = ClearNonBlocking(fd);
    const bool plain = S_ISREG(st.st_mode);
    if (err == 0 && plain && ::ftruncate(fd, 0) != 0)
        err = errno;
    if (err == 0)
        err = WriteAll(fd, bytes);
    if (err == 0 && plain && ::fsync(fd) != 0)
        err = errno;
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

// Writes the bytes to a new file beside target and renames it over target, which is `old`
// (nullptr when there is none yet). `refused` tells that the folder would not take the new
// file, or would not let it replace target.
FileResult WriteReplacing(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          const struct stat* old, bool& refused) {
    refused = false;
    // Replacing a file: its owner alone may read the new one until it is complete and
    // takes the old one's bits, so that nobody whom the old file kept out can open it
    // meanwhile and keep reading it. A new file has no bits to keep: the umask decides.
    const mode_t createMode = old ? 0600 : 0666;
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = TempName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) {
            refused = FolderRefuses(errno);
            return Failure(FileStage::Create);
        }
    }
    int err = Probe(ReplacementStep::Created, fd);
    if (err == 0)
        err = WriteAll(fd, bytes);
    if (err == 0)
        err = Probe(ReplacementStep::Written, fd);
    if (err == 0 && old) {
        // Only root can give the file back to its owner; for anyone else a failure just
        // leaves the new file theirs, like any file they create. Before the mode: a change
        // of owner may clear the set-id bits.
        [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            err = errno;
        if (err == 0)
            err = Probe(ReplacementStep::ModeSet, fd);
    }
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    const int closeErr = CloseChecked(fd);
    if (err == 0)
        err = closeErr;
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        refused = FolderRefuses(err);
    }
    if (err != 0) {
        ::unlink(temp.c_str());
        return Failure(FileStage::Write, err);
    }
    SyncFolder(target.parent_path());
    return {};
}

// Whether the link described by `link`, found in `folder`, may be followed: outside a sticky
// folder that everyone may write, always; inside one, only a link of the user's own or of
// the folder's owner, as the kernel's protection of such folders (fs.protected_symlinks)
// decides. The rule holds here even where that protection is turned off: the writer
// resolves a link itself, so the kernel never gets to apply it.
bool MayFollowLink(const struct stat& link, const std::string& folder) {
    if (link.st_uid == ::geteuid())
        return true;
    struct stat dir;
    if (::stat(folder.c_str(), &dir) != 0)
        return false;
    constexpr mode_t shared = S_ISVTX | S_IWOTH;
    return (dir.st_mode & shared) != shared || link.st_uid == dir.st_uid;
}

// The name the link at path holds; 0 or the errno of the failure. The buffer grows until
// the name fits: the size lstat gives may be 0 on some file systems, or the link may have
// changed since.
int ReadLink(const std::string& path, const struct stat& st, std::string& linked) {
    std::size_t size = std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 256);
    for (;;) {
        linked.assign(size, '\0');
        const ssize_t n = ::readlink(path.c_str(), linked.data(), linked.size());
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) < linked.size()) {
            linked.resize(static_cast<std::size_t>(n));
            return 0;
        }
        size *= 2;
    }
}

// Where a save at path goes: path itself, or the file its links lead to, each link checked
// by MayFollowLink. Only links at the end of a name are followed here; the folders on the
// way are the system's to resolve. `linkToNothing` when a link leads to no file: the link
// itself is then replaced.
struct SaveTarget {
    FileResult result;
    std::string path;
    bool linkToNothing = false;
};

SaveTarget FindSaveTarget(const std::string& path) {
    // As many links as the system follows in one name before it gives up (ELOOP).
    constexpr int MAX_LINKS = 40;
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0) {
            // A missing file is made at the name; any other failure is the open's to tell.
            if (errno == ENOENT && links > 0)
                return {{}, path, true};
            return {{}, current};
        }
        if (!S_ISLNK(st.st_mode))
            return {{}, current};
        if (links == MAX_LINKS)
            return {Failure(FileStage::Create, ELOOP), {}};
        const std::filesystem::path name = current;
        const std::string folder = name.has_parent_path() ? name.parent_path().string() : ".";
        if (!MayFollowLink(st, folder))
            return {{FileError::AccessDenied, FileStage::Create}, {}};
        std::string linked;
        if (const int err = ReadLink(current, st, linked); err != 0)
            return {Failure(FileStage::Create, err), {}};
        // A relative link names a file from the link's own folder.
        current = linked.starts_with('/') || !name.has_parent_path()
                      ? linked
                      : (name.parent_path() / linked).string();
    }
}

} // namespace

void SetReplacementProbe(ReplacementProbe probe) {
    g_probe = probe;
}

FileResult ReadFileBytes(const std::string& path, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) {
    const PlainFileOpen file = OpenPlainFile(path);
    if (file.err != 0)
        return Failure(FileStage::Open, file.err);
    if (S_ISDIR(file.st.st_mode))
        return Failure(FileStage::Open, EISDIR);
    if (file.fd < 0)
        return {FileError::BadFormat, FileStage::Open};
    constexpr std::size_t CHUNK = 64 * 1024;
    bytes.clear();
    bytes.reserve(std::min(maxBytes, static_cast<std::size_t>(file.st.st_size)));
    while (bytes.size() < maxBytes) {
        const std::size_t had = bytes.size();
        bytes.resize(had + std::min(CHUNK, maxBytes - had));
        const ssize_t n = ::read(file.fd, bytes.data() + had, bytes.size() - had);
        const int err = n < 0 ? errno : 0;
        bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (err == EINTR)
            continue;
        if (err != 0) {
            ::close(file.fd);
            return Failure(FileStage::Read, err);
        }
        if (n == 0)
            break;
    }
    ::close(file.fd);
    return {};
}

FileResult WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                          InPlaceFallback fallback) {
    if (path.empty())
        return {FileError::Other, FileStage::Create};
    const SaveTarget found = FindSaveTarget(path);
    if (!found.result.ok())
        return found.result;
    const std::filesystem::path target = found.path;
    // Opening the old file for writing is what refuses a read-only document: renaming needs no
    // right to write the old file, only its folder. Without blocking: a pipe without a
    // reader must not hold the save. Its links were followed above, each by the rule for
    // shared folders; a link put in its place since then is not followed.
    const int fd =
        found.linkToNothing
            ? -1
            : ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        if (!found.linkToNothing && errno != ENOENT)
            return Failure(FileStage::Create);
        bool refused = false;
        const FileResult result = WriteReplacing(target, bytes, nullptr, refused);
        return refused ? FileResult{FileError::FolderReadOnly, FileStage::Create} : result;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const FileResult result = Failure(FileStage::Create);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(st.st_mode))
        return WriteInPlace(fd, st, bytes);
    bool refused = false;
    const FileResult result = WriteReplacing(target, bytes, &st, refused);
    if (!refused || fallback == InPlaceFallback::Refused) {
        ::close(fd);
        // A folder that takes no new file fails with the folder's message; one that will not
        // let the old file be replaced, as the old file's access denied.
        if (refused && result.stage == FileStage::Create)
            return {FileError::FolderReadOnly, FileStage::Create};
        return result;
    }
    // The folder will not take the new file, but the old one may be written: save it in
    // place, giving up the safety of the replacement rather than the save.
    return WriteInPlace(fd, st, bytes);
}
