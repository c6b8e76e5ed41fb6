/*
 * Exercises the profile, an INI file named after the executable in the configuration folder, by
 * putting a file at ProfilePath(), calling the read, write and delete functions, and comparing
 * values or the file's exact bytes. The path follows XDG_CONFIG_HOME at the time of the call, so
 * one group of tests changes that variable and puts it back. The last tests cover the version of
 * the file that is remembered between reads; they move the clock with TestClock instead of
 * waiting. The fixtures and the cases remove the file first, because a leftover one would be read
 * or kept in part by the next write.
 */
#include "framework/core/Profile.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

class ProfileTest : public testing::Test {
protected:
    // Removes whole trees, not just a file: one test puts a folder with content at the profile's
    // path.
    void SetUp() override { fs::remove_all(ProfilePath()); }
    void TearDown() override { fs::remove_all(ProfilePath()); }
};

// With no file, or an empty one, every read gives its default.
constexpr const char* kNoFile = nullptr;

// One file and one read from it; a null file means that no profile exists.
struct IntCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    int nDefault;
    int expected;
};

// The value is reduced to its low 16 bits and read as signed: 70000 - 65536 gives 4464, and 32768
// becomes -32768. The default stands in only for a key that is not found; a key whose value has no
// digits reads as 0.
TEST_F(ProfileTest, IntegersReadAsSigned16BitValuesOfTheirLeadingDigits) {
    const IntCase cases[] = {
        {"missing file", kNoFile, "Options", "Right Button", 7, 7},
        {"missing key", "[Options]\nOther=3\n", "Options", "Right Button", 7, 7},
        {"plain", "[Options]\nRight Button=2\n", "Options", "Right Button", 7, 2},
        {"65535 is -1", "[Color]\nView LW=65535\n", "Color", "View LW", 0, -1},
        {"-1", "[Color]\nView LW=-1\n", "Color", "View LW", 0, -1},
        {"32768 wraps", "[Color]\nView LW=32768\n", "Color", "View LW", 0, -32768},
        {"70000 keeps 16 bits", "[Color]\nView LW=70000\n", "Color", "View LW", 0, 4464},
        {"-65535 is 1", "[Color]\nView LW=-65535\n", "Color", "View LW", 0, 1},
        {"leading digits only", "[A]\nk=12abc\n", "A", "k", 5, 12},
        {"no digits", "[A]\nk=abc\n", "A", "k", 5, 0},
        {"empty value", "[A]\nk=\n", "A", "k", 5, 0},
        {"plus sign", "[A]\nk=+9\n", "A", "k", 5, 9},
        {"hex is its leading 0", "[A]\nk=0x1F\n", "A", "k", 5, 0},
        {"blanks around", "[A]\n  k  =  42  \n", "A", "k", 5, 42},
        {"section and key in any case", "[color]\nview lw=6\n", "Color", "View LW", 0, 6},
        {"key of another section", "[B]\nk=1\n[A]\nj=2\n", "A", "k", 5, 5},
        {"key before any section", "k=1\n[A]\n", "A", "k", 5, 5},
        {"commented key", "[A]\n;k=1\n", "A", "k", 5, 5},
        {"first of two keys", "[A]\nk=1\nk=2\n", "A", "k", 5, 1},
        {"first of two sections", "[A]\nk=1\n[A]\nk=2\n", "A", "k", 5, 1},
        {"CR LF lines", "[A]\r\nk=3\r\n", "A", "k", 5, 3},
        {"garbled file", "\x01\x02\xff[A\n=\n[A]\x7f\nk", "A", "k", 5, 5},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without a file, so that a case with a null file really has none.
        fs::remove(ProfilePath());
        if (c.file)
            WriteFile(ProfilePath(), c.file);
        EXPECT_EQ(GetProfileInt(c.section, c.key, c.nDefault), c.expected);
    }
}

struct StringCase {
    const char* name;
    const char* file;
    const char* key;
    std::string expected;
};

// The blanks outside go first, then one matching pair of quotes, and what stood inside the quotes
// is kept with its blanks. So ""x"" loses only its outer pair and reads as "x" with quotes.
TEST_F(ProfileTest, StringsReadWithoutTheBlanksAndQuotesAroundThemAndCutTo4095Bytes) {
    // One value exactly at the limit and one well past it; both must read as the same 4095 bytes.
    const std::string file4095 = "[A]\nk=" + std::string(4095, 'x') + "\n";
    const std::string file5000 = "[A]\nk=" + std::string(5000, 'x') + "\n";
    const StringCase cases[] = {
        {"missing key gives the default", "[A]\nj=1\n", "k", "dflt"},
        {"missing file gives the default", kNoFile, "k", "dflt"},
        {"blanks around the value go", "[A]\nk =  a b  \n", "k", "a b"},
        {"value with = in it", "[A]\nk=a=b\n", "k", "a=b"},
        {"empty value", "[A]\nk=\n", "k", ""},
        {"blanks inside quotes stay", "[A]\nk = \" a b \" \n", "k", " a b "},
        {"single quotes go too", "[A]\nk='x'\n", "k", "x"},
        {"empty quotes", "[A]\nk=\"\"\n", "k", ""},
        {"only one pair of quotes goes", "[A]\nk=\"\"x\"\"\n", "k", "\"x\""},
        {"unmatched quotes stay", "[A]\nk=\"x'\n", "k", "\"x'"},
        {"a lone quote stays", "[A]\nk=\"\n", "k", "\""},
        {"quotes inside stay", "[A]\nk=a \"b\" c\n", "k", "a \"b\" c"},
        {"a value of 4095 bytes is whole", file4095.c_str(), "k", std::string(4095, 'x')},
        {"a longer value is cut", file5000.c_str(), "k", std::string(4095, 'x')},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(ProfilePath());
        if (c.file)
            WriteFile(ProfilePath(), c.file);
        EXPECT_EQ(GetProfileString("A", c.key, "dflt"), c.expected);
    }
    // Without a default argument a missing key reads as empty text.
    EXPECT_EQ(GetProfileString("A", "missing"), "");
}

// The character takes two bytes, so the value has 6000 and byte 4095 would be the first half of
// the 2048th character. The cut moves back to the 2047 whole characters before it, which are 4094
// bytes.
TEST_F(ProfileTest, StringsAreCutAtCharactersNotInsideThem) {
    std::string value;
    for (int i = 0; i < 3000; ++i)
        value += "\xc3\xa9"; // é
    WriteProfileString("A", "k", value);
    EXPECT_EQ(GetProfileString("A", "k"), value.substr(0, 4094));
}

// Reading strips blanks and one pair of quotes, so writing has to add a pair wherever a value
// would lose something at its ends. These values are the ones that such stripping would change,
// with a few that must pass through untouched.
TEST_F(ProfileTest, ValuesReadBackExactlyAsWritten) {
    // 1 + 4000 + 13 bytes make 4014, which leaves room for the added quotes below the limit of
    // 4095.
    const std::string longPath = "/" + std::string(4000, 'd') + "/monday .lpk ";
    const std::pair<const char*, std::string> cases[] = {
        {"a blank at the end", "/days/monday.lpk "},
        {"a blank at the start", " /days/monday.lpk"},
        {"a tab at each end", "\t/days/monday.lpk\t"},
        {"blanks only", "   "},
        {"in double quotes", "\"/days/monday.lpk\""},
        {"in single quotes", "'/days/monday.lpk'"},
        {"a lone quote", "\""},
        {"a quote at one end", "\"/days"},
        {"quotes and blanks", " \" "},
        {"bytes that are not UTF-8", "/days/caf\xe9.lpk"},
        {"a path of 4014 bytes with blanks", longPath},
        {"empty", ""},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteProfileString("Recent File List", "File1", value));
        EXPECT_EQ(GetProfileString("Recent File List", "File1", "-"), value);
    }
}

// A file before the write, null for none, then the arguments of the write and the exact bytes
// expected after it.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// A changed key has its whole line written anew, without the blanks around name and value but with
// the name spelled as the file has it. A value equal to the one that would be read leaves even
// those blanks in place. New lines take the file's own line ends, and a new key goes before the
// blank line that closes its section.
TEST_F(ProfileTest, WritesChangeOneLineAndKeepEverythingElse) {
    const WriteCase cases[] = {
        {"new file", kNoFile, "Color", "View LW", "-1", "[Color]\nView LW=-1\n"},
        {"existing key keeps its spelling", "[color]\nview lw=1\n", "Color", "View LW", "2",
         "[color]\nview lw=2\n"},
        {"new key at the end of its section", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
         "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
        {"new section at the end", "; note\n[A]\nx=1\n", "B", "k", "v",
         "; note\n[A]\nx=1\n\n[B]\nk=v\n"},
        {"comments and garbled lines stay", "junk\n\x01\x02\n[A]\n; why\nx=1\nno equals\n", "A",
         "x", "2", "junk\n\x01\x02\n[A]\n; why\nx=2\nno equals\n"},
        {"CR LF file stays CR LF", "[A]\r\nx=1\r\n", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"file without a last line end", "[A]\nx=1", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"blanks around an old value", "[A]\n x = 1 \n", "A", "x", "5", "[A]\nx=5\n"},
        {"the same value leaves the file alone", "[A]\n x = 1 \n", "A", "x", "1", "[A]\n x = 1 \n"},
        {"blanks at an end are kept in quotes", "[A]\nx=1\n", "A", "x", " a ", "[A]\nx=\" a \"\n"},
        {"a value in quotes is quoted again", kNoFile, "A", "x", "'a'", "[A]\nx=\"'a'\"\n"},
        {"quotes inside need none", kNoFile, "A", "x", "a \"b\"", "[A]\nx=a \"b\"\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(ProfilePath());
        if (c.before)
            WriteFile(ProfilePath(), c.before);
        // Leaving the file alone because the value is the same also counts as success.
        EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value));
        EXPECT_EQ(ReadFile(ProfilePath()), c.after);
    }
}

// Writing does not reduce the number to 16 bits, only reading does: 70000 stands in the file as it
// is.
TEST_F(ProfileTest, IntegersAreWrittenAsDecimalText) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-1, "-1"}, {32767, "32767"}, {-32768, "-32768"}, {70000, "70000"}};
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteProfileInt("Options", "Left Button QInput", value));
        EXPECT_EQ(ReadFile(ProfilePath()),
                  std::string("[Options]\nLeft Button QInput=") + text + "\n");
    }
    // The loop's last value was 70000, which reads back as 70000 - 65536.
    EXPECT_EQ(GetProfileInt("Options", "Left Button QInput", 0), 4464);
}

// Each of these texts would be read back as something else: the first value would add a section B
// of its own, the key "a=b" would read as key "a" with "b=1" as its value, and ";k" would become a
// comment. The write is refused as a whole, and the file keeps its bytes.
TEST_F(ProfileTest, WritesThatWouldBreakTheLineStructureAreRefused) {
    const char* before = "[A]\nx=1\n";
    const struct {
        const char* name;
        std::string section, key, value;
    } cases[] = {
        {"line break in the value", "A", "x", "1\n[B]\ny=2"},
        {"carriage return in the value", "A", "x", "1\r"},
        {"= in the key", "A", "a=b", "1"},
        {"line break in the key", "A", "a\nb", "1"},
        {"empty key", "A", "", "1"},
        {"key read as a comment", "A", ";k", "1"},
        {"] in the section", "A]x", "k", "1"},
        {"line break in the section", "A\nB", "k", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(ProfilePath(), before);
        EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value));
        EXPECT_EQ(ReadFile(ProfilePath()), before);
    }
    // The check looks at a value alone, before anything is written. Only line breaks rule it out;
    // =, ; and brackets mean nothing special after the first = of a line.
    EXPECT_FALSE(CanWriteProfileString("/days/a\nb.lpk"));
    EXPECT_FALSE(CanWriteProfileString("/days/a\rb.lpk"));
    EXPECT_TRUE(CanWriteProfileString(" /days/a=b;c[d].lpk "));
}

// Section and key are matched in any case, and deleting a key that is not there succeeds without
// changing the file.
TEST_F(ProfileTest, DeletingAKeyRemovesOnlyItsLine) {
    WriteFile(ProfilePath(), "[Recent File List]\nFile1=/a.lpk\nfile2=/b.lpk\n; end\n");
    EXPECT_TRUE(DeleteProfileKey("recent file list", "File2"));
    EXPECT_EQ(ReadFile(ProfilePath()), "[Recent File List]\nFile1=/a.lpk\n; end\n");
    EXPECT_TRUE(DeleteProfileKey("Recent File List", "File3"));
    EXPECT_EQ(ReadFile(ProfilePath()), "[Recent File List]\nFile1=/a.lpk\n; end\n");
}

// Runs body on a thread of its own and fails when it has not ended within a deadline; a
// body stuck opening the FIFO at fifo is then let go by writers, so that nothing hangs.
void WithDeadline(const std::string& fifo, const std::function<void()>& body) {
    // The future lets the caller wait with a time limit, which join() cannot do.
    std::promise<void> done;
    std::future<void> ended = done.get_future();
    std::thread thread([&] {
        body();
        done.set_value();
    });
    if (ended.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the profile's functions are stuck";
        // Repeated until the body ends, because it calls several profile functions and each of
        // them may get stuck in an open of its own.
        do {
            // Without O_NONBLOCK this open would itself wait for a reader. With it, it fails at
            // once when nobody is reading; when it succeeds, it releases the waiting reader, which
            // then finds the end of the file after the close.
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        } while (ended.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
    }
    // The thread uses body and done by reference, so it must have ended before this function
    // returns.
    thread.join();
}

TEST_F(ProfileTest, AFileThatCannotBeReadReadsAsEmptyAndIsNotReplaced) {
    constexpr size_t MiB = 1 << 20;
    const std::string content = "[A]\nk=7\n";
    // The key stands at the very start and the rest is one comment line, up to 1 MiB and one byte.
    // A reader that merely cut the file at the limit would find 7, not the default.
    const std::string oversized = content + std::string(MiB + 1 - content.size(), ';');
    // Each case builds something unreadable at the given path and can tell afterwards whether it
    // is still there as it was made.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        std::function<bool(const std::string&)> unchanged;
    } cases[] = {
        // A folder cannot be read, whoever runs the test.
        {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); },
         [](const std::string& p) { return fs::is_directory(p + "/inside"); }},
        // Opening a FIFO for reading waits for a writer that never comes.
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const std::string& p) { return fs::is_fifo(p); }},
        {"larger than 1 MiB", [&](const std::string& p) { WriteFile(p, oversized); },
         [&](const std::string& p) { return ReadFile(p) == oversized; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(ProfilePath());
        c.make(ProfilePath());
        WithDeadline(ProfilePath(), [] {
            EXPECT_EQ(GetProfileInt("A", "k", 5), 5);
            EXPECT_EQ(GetProfileString("A", "k", "d"), "d");
            // Since the content is unknown, a write would put a file with this one key in place of
            // everything that was there; it must fail instead.
            EXPECT_FALSE(WriteProfileInt("A", "k", 1));
            EXPECT_FALSE(DeleteProfileKey("A", "k"));
        });
        EXPECT_TRUE(c.unchanged(ProfilePath()));
    }
}

// The limit itself is still allowed: the 8 bytes of content and the filler make exactly 1048576.
TEST_F(ProfileTest, AProfileOfOneMiBIsRead) {
    const std::string content = "[A]\nk=7\n";
    WriteFile(ProfilePath(), content + std::string((1 << 20) - content.size(), ';'));
    EXPECT_EQ(GetProfileInt("A", "k", 5), 7);
}

// Makes a folder in which no file can be made, for whoever runs the test: without its write
// permission, and for root, whom permissions do not stop, immutable as well.
class UnwritableFolder {
public:
    // The folder must exist already. Its permissions are changed first, as an immutable folder no
    // longer accepts that.
    explicit UnwritableFolder(std::string folder) : m_folder(std::move(folder)) {
        fs::permissions(m_folder,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        m_fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Keeps the flags as they were for the destructor. Where the file system has no such flags
        // or the caller may not set them, only the permissions hold, which is why Writable() tries
        // it out.
        if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &m_flags) == 0) {
            int flags = m_flags | FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
    }
    // Undoes the steps in reverse: while the folder is immutable its permissions cannot be given
    // back.
    ~UnwritableFolder() {
        if (m_fd >= 0) {
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
            ::close(m_fd);
        }
        fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
    }
    // Whether a file can still be made there after all.
    bool Writable() const {
        const std::string probe = m_folder + "/probe";
        // Really makes a file, since permission bits say nothing about what root can do.
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        fs::remove(probe);
        return true;
    }

private:
    std::string m_folder;
    int m_fd = -1;
    int m_flags = 0;
};

// Changing the content of an existing file needs no write permission on its folder, but a new file
// to rename over it does. So the write has to succeed without making a second file.
TEST_F(ProfileTest, AWritableProfileInAFolderThatIsNotIsWrittenInPlace) {
    WriteFile(ProfilePath(), "[A]\nk=1\n");
    // Destroyed at the end of the test's body, also when it is skipped, and so before TearDown(),
    // which needs the folder writable to remove the profile.
    const UnwritableFolder folder(fs::path(ProfilePath()).parent_path().string());
    if (folder.Writable())
        GTEST_SKIP() << "no folder can be made unwritable here";
    EXPECT_TRUE(WriteProfileInt("A", "k", 2));
    EXPECT_EQ(GetProfileInt("A", "k", 5), 2);
    EXPECT_EQ(ReadFile(ProfilePath()), "[A]\nk=2\n");
}

// A write that goes through a temporary file must not leave it behind: after five writes the
// folder lists the profile alone.
TEST_F(ProfileTest, WritingLeavesNoFileBesideTheProfile) {
    for (int i = 0; i < 5; ++i) {
        // Appended rather than "k" + ...: GCC 12 at -O3 warns falsely of overlapping copies.
        std::string key = "k";
        key += std::to_string(i);
        WriteProfileInt("A", key, i);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(ProfilePath()).parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{fs::path(ProfilePath()).filename().string()});
}

// Renaming a new file over the link would replace the link and leave the real file with k=1. The
// write must reach the file the link points to.
TEST_F(ProfileTest, ALinkedProfileStaysALink) {
    const std::string real = ProfilePath() + ".real";
    WriteFile(real, "[A]\nk=1\n");
    fs::create_symlink(real, ProfilePath());
    EXPECT_TRUE(WriteProfileInt("A", "k", 2));
    EXPECT_TRUE(fs::is_symlink(ProfilePath()));
    EXPECT_EQ(ReadFile(real), "[A]\nk=2\n");
    // TearDown() removes only the link, and a file left here would show up in the test that lists
    // the folder.
    fs::remove(real);
}

// Lets its tests point XDG_CONFIG_HOME elsewhere. The value is copied into a string because the
// pointer from getenv does not outlast a setenv; the variable has to be set when a test starts.
class ProfilePathTest : public testing::Test {
protected:
    void SetUp() override { m_saved = std::getenv("XDG_CONFIG_HOME"); }
    void TearDown() override { setenv("XDG_CONFIG_HOME", m_saved.c_str(), 1); }
    std::string m_saved;
};

// The variable counts only when it holds an absolute path; unset, empty and relative all lead to
// .config in the home folder. The path is worked out anew at every call, so the cases can change
// the variable within one process.
TEST_F(ProfilePathTest, IsTheExecutablesNamePlusIniInTheConfigurationFolder) {
    // The name of this test's own executable, which has no application object of Qt.
    const std::string exe = "framework_core_tests";
    const std::string home = std::getenv("HOME");
    const struct {
        const char* name;
        const char* xdg; // null: unset
        std::string expected;
    } cases[] = {
        {"XDG_CONFIG_HOME", "/tmp/somewhere", "/tmp/somewhere/" + exe + ".INI"},
        {"unset", nullptr, home + "/.config/" + exe + ".INI"},
        {"empty", "", home + "/.config/" + exe + ".INI"},
        {"relative is ignored", "rel/dir", home + "/.config/" + exe + ".INI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.xdg)
            setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(ProfilePath(), c.expected);
    }
}

TEST_F(ProfilePathTest, AMissingConfigurationFolderIsMadeOnTheFirstWrite) {
    // Two levels are missing, so the write has to make the parent folder too.
    const std::string folder = m_saved + "/not/yet";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    EXPECT_TRUE(WriteProfileString("A", "k", "v"));
    EXPECT_EQ(GetProfileString("A", "k"), "v");
}

// Sets the file's modification time.
void SetModified(const std::string& path, time_t seconds) {
    // Access time and modification time, in this order. The call cannot set the file's change
    // time, which the system moves to the present instead.
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(ProfilePathTest, AChangeByAnotherWriterIsSeen) {
    // All first versions get this same time, so a case can give its new content the time of the
    // old one.
    const time_t anHourAgo = ::time(nullptr) - 3600;
    // Each change keeps what it can of what identifies the file's version (its size, its
    // modification time), so that little tells the change.
    const struct {
        const char* name;
        std::function<void(const std::string&)> change;
        int expected;
    } cases[] = {
        {"replaced by another file of the same size and time",
         [&](const std::string& p) {
             // Same length and same modification time as the file it replaces; what differs is
             // that it is another file.
             WriteFile(p + ".new", "[A]\nk=2\n");
             SetModified(p + ".new", anHourAgo);
             fs::rename(p + ".new", p);
         },
         2},
        {"rewritten in place", [&](const std::string& p) { WriteFile(p, "[A]\nk=3\n"); }, 3},
        {"rewritten in place and its time set back",
         [&](const std::string& p) {
             WriteFile(p, "[A]\nk=4\n");
             SetModified(p, anHourAgo);
         },
         4},
        {"grown", [&](const std::string& p) { WriteFile(p, "[A]\nk=56\n"); }, 56},
        {"removed", [](const std::string& p) { fs::remove(p); }, 5},
        {"written by this program", [](const std::string&) { WriteProfileInt("A", "k", 6); }, 6},
    };
    // Each case has a profile in a configuration folder of its own, all made first and then
    // left to settle: a version changed just before it was read is read again at every
    // call, so only a settled one shows that a change is seen.
    auto useFolder = [&](size_t i) {
        // ProfilePath() reads the variable at each call, so this switches all profile functions to
        // the case's own file.
        setenv("XDG_CONFIG_HOME", (m_saved + "/change" + std::to_string(i)).c_str(), 1);
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        useFolder(i);
        fs::create_directories(fs::path(ProfilePath()).parent_path());
        WriteFile(ProfilePath(), "[A]\nk=1\n");
        SetModified(ProfilePath(), anHourAgo);
    }
    TestClock clock;
    // Makes the files written just now old enough for their version to be remembered.
    clock.AdvanceSeconds(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        useFolder(i);
        // The first read loads the version and the second may use what was remembered; the change
        // after them must still be noticed. The removed file then gives the default 5.
        ASSERT_EQ(GetProfileInt("A", "k", 5), 1);
        EXPECT_EQ(GetProfileInt("A", "k", 5), 1);
        cases[i].change(ProfilePath());
        EXPECT_EQ(GetProfileInt("A", "k", 5), cases[i].expected);
    }
}

// The bytes this thread has read through read calls so far, as the system counts them.
std::uint64_t BytesReadByThisThread() {
    std::ifstream io("/proc/thread-self/io");
    std::string name;
    std::uint64_t value = 0;
    while (io >> name >> value) {
        if (name == "rchar:")
            return value;
    }
    return 0;
}

// Timestamps are too coarse to tell two changes made in quick succession, so a version is kept
// only when the clock stands at least two seconds past its modification time. With that time 3600
// seconds ahead, a clock 2 seconds ahead is still too early and one 3602 ahead is enough.
TEST_F(ProfileTest, AVersionIsTrustedOnlyOnceItIsTwoSecondsOld) {
    // Large enough that reading it shows beside whatever else the thread reads.
    const std::string content = "[A]\nk=7\n" + std::string(256 * 1024, ';') + "\n";
    const struct {
        const char* name;
        time_t modifiedAhead; // the modification time, ahead of the change
        time_t clockAhead;    // the clock at the second read, ahead of the change
        bool readAgain;
    } cases[] = {
        {"read in the second it changed", 0, 0, true},
        {"one second later", 0, 1, true},
        {"two seconds later", 0, 2, false},
        {"an hour later", 0, 3600, false},
        {"its modification time ahead of the clock", 3600, 2, true},
        {"two seconds after its modification time", 3600, 3602, false},
    };
    TestClock clock;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(ProfilePath());
        WriteFile(ProfilePath(), content);
        struct stat st;
        ASSERT_EQ(::stat(ProfilePath().c_str(), &st), 0);
        if (c.modifiedAhead)
            SetModified(ProfilePath(), st.st_ctim.tv_sec + c.modifiedAhead);
        // Setting the modification time has moved the change time, so it is fetched again before
        // the clock is placed relative to it.
        ASSERT_EQ(::stat(ProfilePath().c_str(), &st), 0);
        clock.Set({st.st_ctim.tv_sec + c.clockAhead, 0});
        // This read loads the file in every case; only the next one is measured.
        ASSERT_EQ(GetProfileInt("A", "k", 5), 7);
        const std::uint64_t before = BytesReadByThisThread();
        ASSERT_EQ(GetProfileInt("A", "k", 5), 7);
        // Reading the counter adds a few bytes of its own, so the difference is compared with the
        // size of the whole file, over 256 KiB, and not with zero.
        EXPECT_EQ(BytesReadByThisThread() - before >= content.size(), c.readAgain);
    }
}

} // namespace
