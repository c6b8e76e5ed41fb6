/*
 * Checks how a text file of personal foods is cut into numbered entries and when a change on disk
 * becomes visible. Opening fixes the number of entries; names and nutrients are then looked up in
 * the version last taken in, and CheckForChanges is the step that brings a newer one. As a check
 * leaves the count alone, an index can point past the end of a shortened file, and lines added to
 * the file stay uncounted. Names are asked for by entry number, nutrients by food index, which
 * starts at 234 for entry 0.
 */
#include "model/UserFoodFile.h"
#include "tests/model/NutrientValues.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testfiles::WriteFile;

using UserFoodFile = testfiles::FolderTest;

TEST_F(UserFoodFile, CountsPiecesWhenOpened) {
    struct Case {
        const char* name;
        std::string bytes;
        unsigned count;
    };
    // A piece holds at most 118 characters, the line feed included. So 117 characters and a line
    // feed fit in one, while after 118 the line feed becomes a piece of its own. The 200-character
    // line takes two pieces, and the short line after it makes three.
    const Case cases[] = {
        {"empty file", "", 0},
        {"last line without line feed", "\"A\",1\n\"B\",2", 2},
        {"blank lines are entries", "\n\n\n", 3},
        {"200-character line is two entries", std::string(200, 'x') + "\n\"B\"\n", 3},
        {"117 characters are one entry", std::string(117, 'x') + "\n", 1},
        {"118 characters are two entries", std::string(118, 'x') + "\n", 2},
        {"CR LF counts as one character", std::string(117, 'x') + "\r\n", 1},
        {"text ends at Ctrl-Z", "\"A\"\n\x1a\"B\"\n\"C\"\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("userfood.txt", c.bytes);
        CUserFoodFile file("userfood.txt");
        EXPECT_TRUE(file.IsOpen());
        EXPECT_EQ(file.GetCount(), c.count);
    }
}

// A folder can exist under the right name and still can't be read as a file, so it must count as
// not open. Asking for entry 0 of an empty list gives an empty name.
TEST_F(UserFoodFile, MissingFileOrFolderGivesNoEntries) {
    fs::create_directory("folder.txt");
    const char* paths[] = {"missing.txt", "folder.txt", "no-such-folder/userfood.txt"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        CUserFoodFile file(path);
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(file.GetCount(), 0u);
        EXPECT_EQ(file.GetName(0), "");
    }
}

TEST_F(UserFoodFile, FifoGivesNoEntriesAndIsNotWaitedFor) {
    // Fatal, because without the FIFO the test would merely repeat the case of a missing file.
    ASSERT_EQ(::mkfifo("userfood.txt", 0600), 0);
    const auto [open, count] = testfiles::WithoutWaitingFor("userfood.txt", [] {
        // Built inside the callback because the constructor opens the path, and opening a FIFO for
        // reading normally waits for a writer.
        CUserFoodFile file("userfood.txt");
        return std::pair(file.IsOpen(), file.GetCount());
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(count, 0u);
}

TEST_F(UserFoodFile, ReadsTextModeFileByEntry) {
    CUserFoodFile file(testfiles::TestDataPath("userfood-crlf.txt"));
    ASSERT_EQ(file.GetCount(), 5u);
    struct Case {
        unsigned k;
        std::string name;
        CNutrients values;
    };
    const Case cases[] = {
        {0, "Salmon, Atlantic", Vec(100, 54, 8, 14, 0)},
        {1, "Oat bran", Vec(100, 64, 12, 0, 0)},
        {2, "Trout", Vec(100, 66, 0, 10, 58)},
        {3, "Sardines in oil", Vec(100, 115, 15, 10, 142)},
        {4, "Last before the end", Vec(50, 10, 0, 0, 0)},
    };
    // Backwards too: a lookup must not depend on the one before it.
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass runs from the last case to the first.
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[pass == 0 ? i : std::size(cases) - 1 - i];
            SCOPED_TRACE(c.name);
            EXPECT_EQ(file.GetName(c.k), c.name);
            EXPECT_EQ(file.GetUserFoodNutrients(234 + c.k), c.values);
        }
    }
    // Five entries end at number 4, so 5 is the first one past the end.
    EXPECT_EQ(file.GetName(5), "");
}

TEST_F(UserFoodFile, LongLineShiftsTheLaterIndices) {
    WriteFile("userfood.txt", "\"Long" + std::string(195, 'x') + "\",1\n\"Trout\",150,66\n");
    CUserFoodFile file("userfood.txt");
    ASSERT_EQ(file.GetCount(), 3u);
    // The quote, "Long" and 113 of the 195 x fill the 118 characters of the first piece. Of the 82
    // left over, the second piece loses its first, which leaves 81.
    EXPECT_EQ(file.GetName(0), "Long" + std::string(113, 'x'));
    // The second slice is an entry of its own: its first character is skipped, and the
    // quote that was to close the long name closes this one.
    EXPECT_EQ(file.GetName(1), std::string(81, 'x'));
    EXPECT_EQ(file.GetUserFoodNutrients(235), Vec(1, 0, 0, 0, 0));
    // Trout is on the second line of the file but is entry 2, so its food index is 236 and not
    // 235.
    EXPECT_EQ(file.GetName(2), "Trout");
    EXPECT_EQ(file.GetUserFoodNutrients(236), Vec(150, 66, 0, 0, 0));
}

// Lookups read the file as the last check found it; the count stays the one taken at open.
class UserFoodFileChanges : public testfiles::FolderTest {
protected:
    // The file is written after the base has set up and closed before the base tears down. A
    // failed ASSERT here keeps the test body from running on a wrong start.
    void SetUp() override {
        FolderTest::SetUp();
        WriteFile("userfood.txt", "\"Oat bran\",100,64,12\n\"Trout\",150,66\n");
        file.Open("userfood.txt");
        ASSERT_EQ(file.GetCount(), 2u);
        ASSERT_EQ(file.GetName(1), "Trout");
    }

    void TearDown() override {
        file.Close();
        FolderTest::TearDown();
    }

    // Members are built before SetUp runs. A name that doesn't exist keeps this one without
    // entries until then, where the default constructor would look for the program's own file.
    CUserFoodFile file{"missing.txt"};
};

TEST_F(UserFoodFileChanges, RewrittenInPlace) {
    WriteFile("userfood.txt", "\"Bran\",100,1\n\"Salmon\",200,54\n\"New\",1\n");
    file.CheckForChanges();
    // The third line of the new text is not counted.
    EXPECT_EQ(file.GetCount(), 2u);
    EXPECT_EQ(file.GetName(0), "Bran");
    EXPECT_EQ(file.GetName(1), "Salmon");
    EXPECT_EQ(file.GetUserFoodNutrients(235), Vec(200, 54, 0, 0, 0));
}

TEST_F(UserFoodFileChanges, RewrittenWithTheSameSize) {
    const auto before = fs::last_write_time("userfood.txt");
    // Perch has as many letters as Trout, so the size can't give the change away.
    WriteFile("userfood.txt", "\"Oat bran\",100,64,12\n\"Perch\",150,66\n");
    // The same size within one tick of the clock: the time must still show the change.
    fs::last_write_time("userfood.txt", before + std::chrono::seconds(1));
    file.CheckForChanges();
    EXPECT_EQ(file.GetName(1), "Perch");
}

TEST_F(UserFoodFileChanges, ReplacedByAnotherFile) {
    // The blank first line is an entry with an empty name, which keeps Perch at number 1.
    WriteFile("new.txt", "\n\"Perch\",120,9\n");
    fs::rename("new.txt", "userfood.txt");
    file.CheckForChanges();
    EXPECT_EQ(file.GetName(0), "");
    EXPECT_EQ(file.GetName(1), "Perch");
    EXPECT_EQ(file.GetUserFoodNutrients(235), Vec(120, 9, 0, 0, 0));
}

TEST_F(UserFoodFileChanges, ShortenedBelowTheCount) {
    WriteFile("userfood.txt", "\"Bran\",100,1\n");
    file.CheckForChanges();
    EXPECT_EQ(file.GetName(0), "Bran");
    // Entry 1 is still within the count but no longer in the file: its name is empty, and its
    // values are a weight of 100 and zeros.
    EXPECT_EQ(file.GetName(1), "");
    EXPECT_EQ(file.GetUserFoodNutrients(235), Vec(100, 0, 0, 0, 0));
}

// A check that finds no file keeps the version read before instead of dropping the entries.
TEST_F(UserFoodFileChanges, RemovedFileReadsOnAsItWas) {
    fs::remove("userfood.txt");
    file.CheckForChanges();
    EXPECT_EQ(file.GetName(1), "Trout");
}

TEST_F(UserFoodFileChanges, OpenedNameSurvivesAChangeOfFolder) {
    const fs::path home = fs::current_path();
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    // A file of the same relative name in the new current folder; a check that resolved the name
    // again would pick up this one.
    WriteFile("userfood.txt", "\"Not this one\"\n\"Nor this\"\n");
    file.CheckForChanges();
    // Looked up while the other folder is still current, as that is the condition under test.
    const std::string name = file.GetName(1);
    fs::current_path(home);
    EXPECT_EQ(name, "Trout");
}

// Between two checks every lookup reads the version the first found, whatever happens to
// the file meanwhile, and the next check brings the file's new version: one action sees
// one version, the next action the change.
TEST_F(UserFoodFileChanges, AChangeShowsAtTheNextCheckAndNotBefore) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string name0;
        std::string name1;
        CNutrients values1;
    };
    const std::string longName = "Long" + std::string(195, 'x');
    // Each case gives what the two entries must be after the check. The second one is cut as in
    // the long-line test: the first line takes both entries and pushes Trout to number 2, past the
    // count.
    const Case cases[] = {
        {"rewritten in place", [] { WriteFile("userfood.txt", "\"Bran\",1\n\"Perch\",120,9\n"); },
         "Bran", "Perch", Vec(120, 9, 0, 0, 0)},
        {"first line grows past a piece, the second entry is its slice",
         [&] { WriteFile("userfood.txt", "\"" + longName + "\",1\n\"Trout\",150,66\n"); },
         "Long" + std::string(113, 'x'), std::string(81, 'x'), Vec(1, 0, 0, 0, 0)},
        {"shrinks below the count", [] { WriteFile("userfood.txt", "\"Bran\",100,1\n"); }, "Bran",
         "", Vec(100, 0, 0, 0, 0)},
        {"grows: the count stays, the entries change",
         [] { WriteFile("userfood.txt", "\n\"Perch\",120,9\r\n\"More\",5\n\"Most\"\n"); }, "",
         "Perch", Vec(120, 9, 0, 0, 0)},
        {"replaced by a rename",
         [] {
             WriteFile("new.txt", "\"A\"\n\"B\",7\n");
             fs::rename("new.txt", "userfood.txt");
         },
         "A", "B", Vec(7, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("userfood.txt", "\"Oat bran\",100,64,12\n\"Trout\",150,66\n");
        // Opening again gives each case the same starting version and count, whatever the case
        // before it left behind.
        file.Open("userfood.txt");
        // Entry 0 looked up before the change, entry 1 first after it: both stay as they were.
        ASSERT_EQ(file.GetName(0), "Oat bran");
        c.change();
        // Until the check, both entries must come from the old version, including the one not
        // asked for before the change.
        EXPECT_EQ(file.GetName(0), "Oat bran");
        EXPECT_EQ(file.GetName(1), "Trout");
        EXPECT_EQ(file.GetUserFoodNutrients(235), Vec(150, 66, 0, 0, 0));
        file.CheckForChanges();
        EXPECT_EQ(file.GetCount(), 2u);
        EXPECT_EQ(file.GetName(0), c.name0);
        EXPECT_EQ(file.GetName(1), c.name1);
        EXPECT_EQ(file.GetUserFoodNutrients(235), c.values1);
    }
}

// A lookup asks the system nothing; a check of an unchanged file only looks at its stamp,
// and a changed file is read once however many lookups follow.
TEST_F(UserFoodFileChanges, FileIsReadOncePerVersionAndLookupsNeverTouchIt) {
    const auto lookUpEverything = [&] {
        for (int i = 0; i < 100; ++i) {
            // The file has two entries, so k = 2 also tries a lookup past the count. One call
            // makes 600 lookups.
            for (unsigned k = 0; k < 3; ++k) {
                file.GetName(k);
                file.GetUserFoodNutrients(234 + k);
            }
        }
    };
    // Copies of the counters, as the test compares how far they move and not their absolute
    // values.
    const CUserFoodFile::FileCalls atOpen = file.Calls();
    lookUpEverything();
    EXPECT_EQ(file.Calls().stamps, atOpen.stamps);
    EXPECT_EQ(file.Calls().texts, atOpen.texts);

    file.CheckForChanges();
    lookUpEverything();
    // The check has to look at the file's stamp, but an unchanged stamp must not lead to another
    // read of the text.
    EXPECT_GT(file.Calls().stamps, atOpen.stamps);
    EXPECT_EQ(file.Calls().texts, atOpen.texts);

    // The new text is shorter than the old, so the change shows even if both were written within
    // one tick of the clock.
    WriteFile("userfood.txt", "\"Bran\",100,1\n\"Salmon\",200,54\n");
    const CUserFoodFile::FileCalls beforeCheck = file.Calls();
    file.CheckForChanges();
    lookUpEverything();
    // Exactly one read: none would mean a missed change, more would mean that lookups read the
    // file.
    EXPECT_EQ(file.Calls().texts, beforeCheck.texts + 1);
    EXPECT_LE(file.Calls().stamps, beforeCheck.stamps + 2);
    EXPECT_EQ(file.GetName(1), "Salmon");
}

} // namespace
