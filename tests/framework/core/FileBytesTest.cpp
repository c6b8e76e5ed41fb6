/*
 * Saves and reads real files and checks what is left on disk: bytes, permission bits, inode and
 * folder listing, along with the error and its stage. A probe, set anew for every test on these
 * fixtures, notes the new file's bits at the steps of a save and can make the last of them fail.
 * Tests that need a refusal drop the process's capabilities around the save alone, so that setup
 * and checks keep the powers they had. Where the user id itself matters, a forked child takes on
 * that id and hands its result back as an exit status.
 */
#include "framework/core/FileBytes.h"
#include "framework/core/ReplacementProbe.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestIsolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testfiles::ReadBytes;
using testfiles::WriteFile;
using Bytes = std::vector<std::uint8_t>;

const Bytes OLD_BYTES(12, 0);
// With 17 bytes against 12 and another first byte, neither content can pass for a cut-off form of
// the other.
const Bytes NEW_BYTES = {2, 0, 0xFF, 0xFF, 0, 0, 5, 0, 'C', 'F', 'o', 'o', 'd', 53, 0, 150, 0};

// The mask drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100640
// gives 0640. If stat fails, the test is marked failed and the zeroed struct gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// The same number before and after a save shows that the file was written in place; a new file
// moved over the old one would bring its own inode.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

// Sorted, since directory_iterator promises no order. Hidden names are listed too, so a temporary
// file left by a save shows up.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    // umask() hands back the former mask as it sets the new one. The mask belongs to the whole
    // process, so it must be put back before the next test.
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_old;
};

// While it lives, the process has no power to pass over permission bits or to give files
// away, so that root meets a read-only folder or file as any other user does.
class WithoutPowerOverPermissions {
public:
    // Only the effective set is cut. The permitted set keeps the four capabilities, and that is
    // what lets the destructor raise them again.
    WithoutPowerOverPermissions() {
        // On failure m_changed stays false, so the destructor does not write back an m_saved that
        // was never filled.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Version 3 of the call spreads each set over two 32-bit words, hence two structs. The
        // change is made in a copy, as m_saved is needed for the way back.
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // The word is cap / 32 and the bit cap % 32: CAP_FOWNER, number 3, clears the bit of value
        // 8 in word 0.
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_CHOWN})
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_changed = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutPowerOverPermissions() {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    // A copy would restore the saved sets a second time, perhaps while another object still counts
    // on the reduced ones.
    WithoutPowerOverPermissions(const WithoutPowerOverPermissions&) = delete;
    WithoutPowerOverPermissions& operator=(const WithoutPowerOverPermissions&) = delete;

private:
    // Pid 0 means the calling thread. Capabilities belong to a thread, so the save has to run on
    // the one that made this object.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};

// What the new file beside the old one looked like at each step of a save.
struct Seen {
    // An empty value means that the save never came to that step, which is not the same as a mode
    // of 0.
    std::optional<mode_t> created, written, modeSet;
};
// Global because the probe is a plain function with no room for a context; SetUp clears both
// variables.
Seen g_seen;
// The errno that Watch reports at the ModeSet step; 0 lets the save go on.
int g_failAtModeSet = 0;

// Looks at the open descriptor, so it needs no knowledge of the new file's name. What it returns
// counts as the outcome of the step, 0 for success.
int Watch(ReplacementStep step, int fd) {
    struct stat st {};
    ::fstat(fd, &st);
    const mode_t mode = st.st_mode & 07777;
    switch (step) {
    case ReplacementStep::Created:
        g_seen.created = mode;
        break;
    case ReplacementStep::Written:
        g_seen.written = mode;
        break;
    case ReplacementStep::ModeSet:
        g_seen.modeSet = mode;
        return g_failAtModeSet;
    }
    return 0;
}

// The tests use relative names and compare whole listings of ".", so they count on a current
// folder that holds only what they put there.
class FileBytes : public testfiles::FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        g_seen = {};
        g_failAtModeSet = 0;
        SetReplacementProbe(Watch);
    }
    void TearDown() override {
        // The probe outlives the test that set it; left in place, it would go on recording the
        // saves of other tests.
        SetReplacementProbe(nullptr);
        FolderTest::TearDown();
    }
};

TEST_F(FileBytes, ReplacementIsReadableByItsOwnerOnlyUntilItTakesTheOldBits) {
    // No umask: a new file made with wider bits than its owner's would show them.
    const Umask noMask(0);
    // 0200 denies reading even to the owner, and 0666 is wider than the 0600 the new file must
    // start with.
    const mode_t modes[] = {0644, 0600, 0666, 0640, 0604, 0200};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(mode);
        WriteFile("day.lpk", OLD_BYTES);
        ASSERT_EQ(::chmod("day.lpk", mode), 0);
        // Without this, a step that was skipped would pass on the value left by the previous mode.
        g_seen = {};
        ASSERT_TRUE(WriteFileBytes("day.lpk", NEW_BYTES).ok());
        // For an old mode of 0640 the three steps show 0600, 0600 and 0640: the bytes are in the
        // file before anyone but its owner may open it.
        EXPECT_EQ(g_seen.created, 0600);
        EXPECT_EQ(g_seen.written, 0600);
        EXPECT_EQ(g_seen.modeSet, mode);
        EXPECT_EQ(ModeOf("day.lpk"), mode);
        ::chmod("day.lpk", 0600);
        // The chmod just before lets a user who is not root read back the file saved with 0200.
        EXPECT_EQ(ReadBytes("day.lpk"), NEW_BYTES);
    }
}

TEST_F(FileBytes, FileThatDidNotExistGetsWhatTheUmaskLeaves) {
    const Umask mask(027);
    ASSERT_TRUE(WriteFileBytes("day.lpk", NEW_BYTES).ok());
    // 0666 less the mask 027 is 0640. There are no old bits to take over, so the ModeSet step does
    // not come up.
    EXPECT_EQ(g_seen.created, 0640);
    EXPECT_FALSE(g_seen.modeSet);
    EXPECT_EQ(ModeOf("day.lpk"), 0640);
}

TEST_F(FileBytes, SaveFailsWhenTheNewFileCannotTakeTheOldBits) {
    WriteFile("day.lpk", OLD_BYTES);
    ASSERT_EQ(::chmod("day.lpk", 0644), 0);
    // Stands in for a chmod that the system refuses. The step lies before the exchange of the
    // files, so the old one must keep its bytes and bits, and the new one must be gone.
    g_failAtModeSet = EPERM;
    const FileResult result = WriteFileBytes("day.lpk", NEW_BYTES);
    EXPECT_EQ(result.error, FileError::AccessDenied);
    EXPECT_EQ(result.stage, FileStage::Write);
    EXPECT_EQ(ReadBytes("day.lpk"), OLD_BYTES);
    EXPECT_EQ(ModeOf("day.lpk"), 0644);
    EXPECT_EQ(Listing("."), std::vector<std::string>{"day.lpk"});
}

// A folder the user may not write, and files the user may or may not write in it.
class FileBytesInReadOnlyFolder : public FileBytes {
protected:
    // The folder is closed last: once it is 0555, a user who is not root could not create the
    // files in it.
    void SetUp() override {
        FileBytes::SetUp();
        fs::create_directory("days");
        WriteFile("days/mine.lpk", OLD_BYTES);
        WriteFile("days/locked.lpk", OLD_BYTES);
        ::chmod("days/mine.lpk", 0640);
        ::chmod("days/locked.lpk", 0444);
        ::chmod("days", 0555);
    }
    // The folder is opened again first, since names in a folder without write permission cannot be
    // removed by an ordinary user.
    void TearDown() override {
        ::chmod("days", 0755);
        FileBytes::TearDown();
    }
};

TEST_F(FileBytesInReadOnlyFolder, WritableFileIsWrittenInPlace) {
    const ino_t inode = InodeOf("days/mine.lpk");
    {
        // The inner block ends before the checks, so the capabilities are back by then.
        const WithoutPowerOverPermissions asAnyUser;
        ASSERT_TRUE(WriteFileBytes("days/mine.lpk", NEW_BYTES).ok());
    }
    EXPECT_EQ(ReadBytes("days/mine.lpk"), NEW_BYTES);
    EXPECT_EQ(InodeOf("days/mine.lpk"), inode);
    EXPECT_EQ(ModeOf("days/mine.lpk"), 0640);
    // Shorter bytes leave nothing of the longer old content behind.
    {
        const WithoutPowerOverPermissions asAnyUser;
        // One byte over 17: without truncation the other 16 would still be there.
        ASSERT_TRUE(WriteFileBytes("days/mine.lpk", Bytes{7}).ok());
    }
    EXPECT_EQ(ReadBytes("days/mine.lpk"), Bytes{7});
    EXPECT_EQ(Listing("days"), (std::vector<std::string>{"locked.lpk", "mine.lpk"}));
}

TEST_F(FileBytesInReadOnlyFolder, FailureSaysWhatCouldNotBeWritten) {
    struct Case {
        const char* name;
        std::string path;
        FileResult expected;
        std::string message;
    };
    // Both saves fail at the Create stage in the same folder, but the blame differs: an existing
    // file that is locked is named itself, while for a missing file only the folder can be at
    // fault.
    const Case cases[] = {
        {"read-only file",
         "days/locked.lpk",
         {FileError::AccessDenied, FileStage::Create},
         "Unable to write to days/locked.lpk, it is read-only or opened by someone else."},
        {"file not there yet",
         "days/new.lpk",
         {FileError::FolderReadOnly, FileStage::Create},
         "Unable to write to days/new.lpk, its folder is read-only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileResult result;
        {
            const WithoutPowerOverPermissions asAnyUser;
            result = WriteFileBytes(c.path, NEW_BYTES);
        }
        EXPECT_EQ(result.error, c.expected.error);
        EXPECT_EQ(result.stage, c.expected.stage);
        EXPECT_EQ(FileErrorMessage(result, c.path), c.message);
        // Checked after both cases: a refused save changes nothing and adds no name.
        EXPECT_EQ(ReadBytes("days/locked.lpk"), OLD_BYTES);
        EXPECT_EQ(Listing("days"), (std::vector<std::string>{"locked.lpk", "mine.lpk"}));
    }
}

// The folder's permissions alone would allow a new file to be moved over this one, as a rename
// does not ask for write permission on its target. The save must respect the file's own 0444
// nevertheless.
TEST_F(FileBytes, ReadOnlyFileInWritableFolderIsRefused) {
    WriteFile("day.lpk", OLD_BYTES);
    ::chmod("day.lpk", 0444);
    FileResult result;
    {
        const WithoutPowerOverPermissions asAnyUser;
        result = WriteFileBytes("day.lpk", NEW_BYTES);
    }
    EXPECT_EQ(result.error, FileError::AccessDenied);
    EXPECT_EQ(result.stage, FileStage::Create);
    EXPECT_EQ(ReadBytes("day.lpk"), OLD_BYTES);
}

// In a folder with the sticky bit (as /tmp) a file may be written by all, but only its
// owner (or the folder's) may replace it.
TEST_F(FileBytes, FileThatOnlyItsOwnerMayReplaceIsWrittenInPlace) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another user";
    fs::create_directory("shared");
    ::chmod("shared", 01777);
    WriteFile("shared/day.lpk", OLD_BYTES);
    ::chmod("shared/day.lpk", 0666);
    ASSERT_EQ(::chown("shared/day.lpk", 65534, 65534), 0);
    // The folder changes hands as well, because the sticky bit lets the folder's owner replace
    // files in it. Root without CAP_FOWNER is then neither owner, yet may still write the file
    // through its 0666.
    ASSERT_EQ(::chown("shared", 65534, 65534), 0);
    const ino_t inode = InodeOf("shared/day.lpk");
    {
        const WithoutPowerOverPermissions asAnyUser;
        ASSERT_TRUE(WriteFileBytes("shared/day.lpk", NEW_BYTES).ok());
    }
    EXPECT_EQ(ReadBytes("shared/day.lpk"), NEW_BYTES);
    EXPECT_EQ(InodeOf("shared/day.lpk"), inode);
    EXPECT_EQ(Listing("shared"), std::vector<std::string>{"day.lpk"});
}

// A folder the user may not write, holding a file the user may write: a save that must
// not be written in place fails there and leaves the old file whole.
TEST_F(FileBytesInReadOnlyFolder, WithoutTheInPlaceFallbackTheOldFileStaysWhole) {
    // Same file and folder as in WritableFileIsWrittenInPlace; only the Refused argument turns
    // success into failure.
    FileResult result;
    {
        const WithoutPowerOverPermissions asAnyUser;
        result = WriteFileBytes("days/mine.lpk", NEW_BYTES, InPlaceFallback::Refused);
    }
    EXPECT_EQ(result.error, FileError::FolderReadOnly);
    EXPECT_EQ(result.stage, FileStage::Create);
    EXPECT_EQ(FileErrorMessage(result, "days/mine.lpk"),
              "Unable to write to days/mine.lpk, its folder is read-only.");
    EXPECT_EQ(ReadBytes("days/mine.lpk"), OLD_BYTES);
    EXPECT_EQ(Listing("days"), (std::vector<std::string>{"locked.lpk", "mine.lpk"}));
}

TEST_F(FileBytes, WithoutTheInPlaceFallbackAFileOnlyItsOwnerMayReplaceStaysWhole) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another user";
    fs::create_directory("shared");
    ::chmod("shared", 01777);
    WriteFile("shared/out.pdf", OLD_BYTES);
    ::chmod("shared/out.pdf", 0666);
    ASSERT_EQ(::chown("shared/out.pdf", 65534, 65534), 0);
    ASSERT_EQ(::chown("shared", 65534, 65534), 0);
    FileResult result;
    {
        const WithoutPowerOverPermissions asAnyUser;
        result = WriteFileBytes("shared/out.pdf", NEW_BYTES, InPlaceFallback::Refused);
    }
    // The folder itself is open to all, so the cause is AccessDenied and not FolderReadOnly.
    EXPECT_EQ(result.error, FileError::AccessDenied);
    EXPECT_EQ(ReadBytes("shared/out.pdf"), OLD_BYTES);
    EXPECT_EQ(Listing("shared"), std::vector<std::string>{"out.pdf"});
}

TEST_F(FileBytes, ALinkThatNamesNoFileIsReplacedByTheFile) {
    // The folder "gone" does not exist, so nothing could be created at the link's target.
    fs::create_symlink("gone/day.lpk", "today.lpk");
    ASSERT_TRUE(WriteFileBytes("today.lpk", NEW_BYTES).ok());
    EXPECT_FALSE(fs::is_symlink("today.lpk"));
    EXPECT_EQ(ReadBytes("today.lpk"), NEW_BYTES);
}

constexpr uid_t NOBODY = 65534;
// Two ids that are neither root nor each other. They need no account, since chown and setuid take
// bare numbers.
constexpr uid_t SOMEONE_ELSE = 65533;

// Runs WriteFileBytes in a child process as the user `follower`; its result as
// error * 10 + stage, or -1 when the child could not become that user.
int WriteAs(uid_t follower, const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: after setuid the process would no longer have the power to change
        // it.
        if (follower != 0 && (::setgid(follower) != 0 || ::setuid(follower) != 0))
            ::_exit(255);
        // An exit status holds 8 bits, so the code must stay below 255, the value kept for a
        // failed change of user. _exit keeps the child from running the parent's exit handlers and
        // flushing its buffers twice.
        const FileResult result = WriteFileBytes(path, NEW_BYTES);
        ::_exit(static_cast<int>(result.error) * 10 + static_cast<int>(result.stage));
    }
    int status = 0;
    // A child killed by a signal counts as -1 too, which matches no expected code.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// Must use the same formula as the child in WriteAs, since the two numbers are compared.
int Code(FileResult result) {
    return static_cast<int>(result.error) * 10 + static_cast<int>(result.stage);
}

// Links planted in a folder that everyone may write, as /tmp: a save follows a link there
// only where the kernel's protection of such folders would (fs.protected_symlinks=1), also
// where that protection is turned off, since the writer resolves the link itself.
class FileBytesThroughLinks : public FileBytes {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can make links and files of other users";
        FileBytes::SetUp();
        // The other users must reach the test's folder to follow a link into it.
        ::chmod(tavtest::IsolatedDir(), 0711);
        ::chmod(".", 0755);
        fs::create_directory("victim");
        // Made writable for everyone, so that a refusal can come only from the rule about links
        // and not from the file's own bits.
        WriteFile("victim/notes.txt", OLD_BYTES);
        ::chmod("victim/notes.txt", 0666);
        // Absolute, because a relative target would be looked up from the folder that holds the
        // link.
        m_notes = fs::absolute("victim/notes.txt").string();
    }

    // A folder "shared" of this mode and owner, holding the link "report.pdf" of `owner`
    // that names the victim's notes.
    void Plant(mode_t mode, uid_t folderOwner, uid_t owner) {
        fs::create_directory("shared");
        ASSERT_EQ(::chown("shared", folderOwner, folderOwner), 0);
        // Sets the exact bits, sticky one included, whatever the umask took away at creation.
        ASSERT_EQ(::chmod("shared", mode), 0);
        fs::create_symlink(m_notes, "shared/report.pdf");
        // lchown changes the link itself; chown would follow it and give away the notes.
        ASSERT_EQ(::lchown("shared/report.pdf", owner, owner), 0);
    }

    std::string m_notes;
};

TEST_F(FileBytesThroughLinks, OnlyTheUsersOrTheFolderOwnersLinkIsFollowedInASharedFolder) {
    struct Case {
        const char* name;
        mode_t mode;
        uid_t folderOwner;
        uid_t linkOwner;
        uid_t follower;
        bool followed;
    };
    // A link is refused when three things meet: the folder is sticky, everyone may write it, and
    // the link belongs to neither the follower nor the folder's owner. In the first row link owner
    // 65534 differs from follower 0 and folder owner 0; in the fourth the folder is 65534's too,
    // so the link is followed.
    const Case cases[] = {
        {"another user's link in a sticky folder open to all", 01777, 0, NOBODY, 0, false},
        {"the same, followed by a user who is not root", 01777, 0, SOMEONE_ELSE, NOBODY, false},
        {"the user's own link there", 01777, 0, NOBODY, NOBODY, true},
        {"the folder owner's link there", 01777, NOBODY, NOBODY, 0, true},
        {"root's link there when root owns the folder", 01777, 0, 0, NOBODY, true},
        {"another user's link in a folder without the sticky bit", 0777, 0, NOBODY, 0, true},
        {"another user's link in a sticky folder not open to all", 01775, 0, NOBODY, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(m_notes, OLD_BYTES);
        Plant(c.mode, c.folderOwner, c.linkOwner);
        const int result = WriteAs(c.follower, "shared/report.pdf");
        if (c.followed) {
            // Code({}) is the code of a FileResult without error.
            EXPECT_EQ(result, Code({}));
            EXPECT_EQ(ReadBytes(m_notes), NEW_BYTES);
        } else {
            EXPECT_EQ(result, Code({FileError::AccessDenied, FileStage::Create}));
            EXPECT_EQ(ReadBytes(m_notes), OLD_BYTES);
        }
        // Either way the link stays, and the save leaves no file of its own behind.
        EXPECT_TRUE(fs::is_symlink("shared/report.pdf"));
        EXPECT_EQ(Listing("shared"), std::vector<std::string>{"report.pdf"});
        EXPECT_EQ(Listing("victim"), std::vector<std::string>{"notes.txt"});
        // Plant creates the folder and link anew for the next case, with other owners and bits.
        fs::remove_all("shared");
    }
}

TEST_F(FileBytesThroughLinks, AChainIsRefusedAtAnyoneElsesLinkOnTheWay) {
    Plant(01777, 0, NOBODY);
    // The first link is the user's own, in a folder that is not shared; the second, in the sticky
    // folder, is another user's. Checking just the first would let the save through to the notes.
    fs::create_symlink("shared/report.pdf", "mine.pdf");
    const FileResult result = WriteFileBytes("mine.pdf", NEW_BYTES);
    EXPECT_EQ(result.error, FileError::AccessDenied);
    // The message names the path the caller gave, not the link that was refused.
    EXPECT_EQ(FileErrorMessage(result, "mine.pdf"),
              "Unable to write to mine.pdf, it is read-only or opened by someone else.");
    EXPECT_EQ(ReadBytes(m_notes), OLD_BYTES);
    EXPECT_TRUE(fs::is_symlink("mine.pdf"));
}

TEST_F(FileBytes, ReadsOnlyPlainFilesAndNeverWaits) {
    // Opening a FIFO for reading normally blocks until a writer comes, and this one never gets
    // any.
    ASSERT_EQ(::mkfifo("silent.lpk", 0600), 0);
    ASSERT_EQ(::mkfifo("talking.lpk", 0600), 0);
    // A writer that keeps the FIFO open with bytes in it: they must stay unread.
    const int writer = ::open("talking.lpk", O_RDWR | O_NONBLOCK);
    // Opened for both reading and writing, a FIFO on Linux needs no other end, so the test can
    // fill it alone.
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "\0\0\0\0\0\0\0\0\0\0\0\0", 12), 12);
    fs::create_directory("folder.lpk");
    struct Case {
        const char* name;
        std::string path;
        FileResult expected;
    };
    const Case cases[] = {
        {"FIFO without writer", "silent.lpk", {FileError::BadFormat, FileStage::Open}},
        {"FIFO with a writer", "talking.lpk", {FileError::BadFormat, FileStage::Open}},
        {"device", "/dev/zero", {FileError::BadFormat, FileStage::Open}},
        {"folder", "folder.lpk", {FileError::IsFolder, FileStage::Open}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes;
        const FileResult result = testfiles::WithoutWaitingFor(
            c.path, [&] { return ReadFileBytes(c.path, 1000, bytes); });
        EXPECT_EQ(result.error, c.expected.error);
        EXPECT_EQ(result.stage, c.expected.stage);
    }
    char left[16];
    // All 12 bytes must still be there. The descriptor is non-blocking, so had they been taken,
    // this would fail at once instead of hanging.
    EXPECT_EQ(::read(writer, left, sizeof left), 12);
    ::close(writer);
}

} // namespace
