/*
 * Checks reading, writing and deleting profile keys against a real file at ProfilePath(). Most
 * tests put literal contents there, call a profile function and compare its result, the whole file
 * afterwards, or both, so an unwanted change to another line shows up too. ProfileTest clears that
 * path around each test, and table loops that need a fresh start reset the file for each case.
 * ProfilePathTest instead changes XDG_CONFIG_HOME, from which the path is derived, and puts it
 * back afterwards.
 */
#include "Profile.h"

#include "TestHarness.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class ProfileTest : public testing::Test {
protected:
    // Removes recursively because one test makes a folder with contents at this path; a path that
    // does not exist is no error here.
    void SetUp() override { fs::remove_all(ProfilePath()); }
    void TearDown() override { fs::remove_all(ProfilePath()); }
};

// With no file, or an empty one, every read gives its default.
constexpr const char* kNoFile = nullptr;

struct IntCase {
    const char* name;
    // Null means the case runs without a file, which is not the same as an empty one.
    const char* file;
    const char* section;
    const char* key;
    int nDefault;
    int expected;
};

TEST_F(ProfileTest, IntegersReadAsSigned16BitValuesOfTheirLeadingDigits) {
    // Values wrap to 16 bits: 70000 - 65536 = 4464, 32768 - 65536 = -32768 and -65535 + 65536 = 1.
    // The default stands in only for a key that is not found; a key that is there without digits
    // reads as 0, not as the default 5.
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
        // Without this a case with no file would read the one left by the case before it.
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

TEST_F(ProfileTest, StringsReadTrimmedAndCutTo259Characters) {
    const std::string long300(300, 'x');
    // Must outlive the table, which keeps only a pointer to its characters.
    const std::string file300 = "[A]\nk=" + long300 + "\n";
    const StringCase cases[] = {
        {"missing key gives the default", "[A]\nj=1\n", "k", "dflt"},
        {"missing file gives the default", kNoFile, "k", "dflt"},
        {"blanks around the value go", "[A]\nk =  a b  \n", "k", "a b"},
        {"value with = in it", "[A]\nk=a=b\n", "k", "a=b"},
        {"empty value", "[A]\nk=\n", "k", ""},
        {"long value is cut", file300.c_str(), "k", std::string(259, 'x')},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(ProfilePath());
        if (c.file)
            WriteFile(ProfilePath(), c.file);
        EXPECT_EQ(GetProfileString("A", c.key, "dflt"), c.expected);
    }
    // Leaving out the default gives an empty string for a missing key.
    EXPECT_EQ(GetProfileString("A", "missing"), "");
}

TEST_F(ProfileTest, StringsAreCutAtCharactersNotBytes) {
    std::string value;
    // Each of these characters takes two bytes in UTF-8, so the value has 300 characters in 600
    // bytes. The cut must leave 259 characters, which are 518 bytes; a cut at 259 bytes would
    // split the 130th character in half.
    for (int i = 0; i < 300; ++i)
        value += "\xc3\xa9"; // é
    WriteProfileString("A", "k", value);
    EXPECT_EQ(GetProfileString("A", "k"), value.substr(0, 2 * 259));
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    // The whole file expected after the write, line ends included.
    const char* after;
};

TEST_F(ProfileTest, WritesChangeOneLineAndKeepEverythingElse) {
    // A changed line is rewritten as key=value with the key's old spelling but without its blanks.
    // A new key goes after the last line of its section, before the blank line that parts it from
    // the next, and a new section follows a blank line. Added lines take the line ends the file
    // already has.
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
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(ProfilePath());
        if (c.before)
            WriteFile(ProfilePath(), c.before);
        EXPECT_TRUE(WriteProfileString(c.section, c.key, c.value));
        EXPECT_EQ(ReadFile(ProfilePath()), c.after);
    }
}

TEST_F(ProfileTest, IntegersAreWrittenAsDecimalText) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-1, "-1"}, {32767, "32767"}, {-32768, "-32768"}, {70000, "70000"}};
    // The file is kept between rounds, so each write after the first must replace the line; a
    // second one would break the comparison.
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteProfileInt("Options", "Left Button QInput", value));
        EXPECT_EQ(ReadFile(ProfilePath()),
                  std::string("[Options]\nLeft Button QInput=") + text + "\n");
    }
    // The last value, 70000, was written in full; only reading narrows it to 16 bits, 70000 -
    // 65536 = 4464.
    EXPECT_EQ(GetProfileInt("Options", "Left Button QInput", 0), 4464);
}

TEST_F(ProfileTest, WritesThatWouldBreakTheLineStructureAreRefused) {
    const char* before = "[A]\nx=1\n";
    // Written as they are, these would read back as something else: the first value would add a
    // section B, and the key a=b would be split at its first =, giving key a the value b=1.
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
        // Written anew for each case, so that one wrongly accepted write does not fail the cases
        // after it.
        WriteFile(ProfilePath(), before);
        EXPECT_FALSE(WriteProfileString(c.section, c.key, c.value));
        EXPECT_EQ(ReadFile(ProfilePath()), before);
    }
}

TEST_F(ProfileTest, DeletingAKeyRemovesOnlyItsLine) {
    WriteFile(ProfilePath(), "[Recent File List]\nFile1=/a.lpk\nfile2=/b.lpk\n; end\n");
    // Section and key are found in any case: File2 removes the line spelled file2, and the comment
    // below it stays.
    EXPECT_TRUE(DeleteProfileKey("recent file list", "File2"));
    EXPECT_EQ(ReadFile(ProfilePath()), "[Recent File List]\nFile1=/a.lpk\n; end\n");
    // Deleting a key that is not there counts as success and leaves the file as it was.
    EXPECT_TRUE(DeleteProfileKey("Recent File List", "File3"));
    EXPECT_EQ(ReadFile(ProfilePath()), "[Recent File List]\nFile1=/a.lpk\n; end\n");
}

TEST_F(ProfileTest, AFileThatCannotBeReadReadsAsEmptyAndIsNotReplaced) {
    // A folder where the file should be cannot be read, whoever runs the test.
    fs::create_directories(ProfilePath() + "/inside");
    EXPECT_EQ(GetProfileInt("A", "k", 5), 5);
    EXPECT_EQ(GetProfileString("A", "k", "d"), "d");
    // A write has to keep the other lines, so it must fail when the old contents cannot be read.
    EXPECT_FALSE(WriteProfileInt("A", "k", 1));
    EXPECT_TRUE(fs::is_directory(ProfilePath() + "/inside"));
}

TEST_F(ProfileTest, WritingLeavesNoFileBesideTheProfile) {
    for (int i = 0; i < 5; ++i)
        WriteProfileInt("A", "k" + std::to_string(i), i);
    std::vector<std::string> names;
    // Lists the whole folder, so anything another test leaves beside the profile fails this one
    // too.
    for (const auto& entry : fs::directory_iterator(fs::path(ProfilePath()).parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{fs::path(ProfilePath()).filename().string()});
}

TEST_F(ProfileTest, ALinkedProfileStaysALink) {
    const std::string real = ProfilePath() + ".real";
    WriteFile(real, "[A]\nk=1\n");
    fs::create_symlink(real, ProfilePath());
    EXPECT_TRUE(WriteProfileInt("A", "k", 2));
    // Putting a new file at the profile's own path would replace the link; the write has to reach
    // the file it points to.
    EXPECT_TRUE(fs::is_symlink(ProfilePath()));
    EXPECT_EQ(ReadFile(real), "[A]\nk=2\n");
    // TearDown removes only the link, not its target, so the target is removed here.
    fs::remove(real);
}

class ProfilePathTest : public testing::Test {
protected:
    void SetUp() override { m_saved = std::getenv("XDG_CONFIG_HOME"); }
    // The environment belongs to the whole process, so later tests would otherwise look for their
    // profile in the wrong folder.
    void TearDown() override { setenv("XDG_CONFIG_HOME", m_saved.c_str(), 1); }
    std::string m_saved;
};

TEST_F(ProfilePathTest, IsTheExecutablesNamePlusIniInTheConfigurationFolder) {
    // Only the last suffix is dropped: an executable named a.b.c would give a.b.
    const std::string exe =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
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
        // The path must follow the variable at each call; one remembered from an earlier case
        // would fail here.
        EXPECT_EQ(ProfilePath(), c.expected);
    }
}

TEST_F(ProfilePathTest, AMissingConfigurationFolderIsMadeOnTheFirstWrite) {
    // Two levels are missing, so the write has to make the parent folder as well.
    const std::string folder = m_saved + "/not/yet";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    EXPECT_TRUE(WriteProfileString("A", "k", "v"));
    EXPECT_EQ(GetProfileString("A", "k"), "v");
}

} // namespace
