/*
 * Saves and loads whole days through SaveDayFile and LoadDayFile on real files, and checks both
 * the result and what is left on disk or in memory. A failure comes back as a FileResult with an
 * error and the stage it arose in, and the tables of failures compare the two. Save tests often
 * start from an old day.lpk of twelve zero bytes, so that an old file kept and a new one written
 * are easy to tell apart. Load tests start from filled meals for the same reason.
 */
#include "model/DayFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using testfiles::ReadBytes;
using testfiles::WriteFile;
using Bytes = std::vector<std::uint8_t>;

using DayFile = testfiles::FolderTest;

// Must stay equal to the day stored in day-salmon-butter-spinach.lpk, since a saved copy is
// compared with that file byte for byte. Its three entries in two meals take 39 bytes.
DayMeals ExampleDay() {
    DayMeals day;
    day[0] = {{53, 150}, {149, 10}};
    day[2] = {{233, 100}};
    return day;
}

// Fills only meal 4, which ExampleDay leaves empty, so anything left over from the earlier save
// would show up in meals 0 and 2.
DayMeals OtherDay() {
    DayMeals day;
    day[4] = {{30, 150}, {10, 100}, {126, 5}};
    return day;
}

// The names in a folder, to see that a save leaves no file of its own behind.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives the names in no fixed order, so they are sorted before a test
    // compares them with a list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(DayFile, SavedDayLoadsBackAndHasTheFormatsBytes) {
    ASSERT_TRUE(SaveDayFile("day.lpk", ExampleDay()).ok());
    // Comparing with a stored file pins the format itself: saving and loading back alone would
    // also pass if both sides shared the same mistake.
    EXPECT_EQ(ReadBytes("day.lpk"),
              ReadBytes(testfiles::TestDataPath("day-salmon-butter-spinach.lpk")));
    // Saving again replaces the old day completely.
    ASSERT_TRUE(SaveDayFile("day.lpk", OtherDay()).ok());
    DayMeals loaded;
    ASSERT_TRUE(LoadDayFile("day.lpk", loaded).ok());
    EXPECT_EQ(loaded, OtherDay());
    EXPECT_EQ(Listing("."), std::vector<std::string>{"day.lpk"});
}

TEST_F(DayFile, SaveKeepsThePermissionBitsOfTheOldFile) {
    WriteFile("day.lpk", Bytes(12, 0));
    // A file newly created in place of the old one would get its mode from the umask, so the test
    // sets bits that differ from the common default of 0644 and expects them after the save.
    fs::permissions("day.lpk",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(SaveDayFile("day.lpk", ExampleDay()).ok());
    EXPECT_EQ(fs::status("day.lpk").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(DayFile, SaveThroughALinkReplacesTheFileItNames) {
    fs::create_directory("days");
    WriteFile("days/monday.lpk", Bytes(12, 0));
    fs::create_symlink("days/monday.lpk", "today.lpk");
    ASSERT_TRUE(SaveDayFile("today.lpk", ExampleDay()).ok());
    EXPECT_TRUE(fs::is_symlink("today.lpk"));
    // 39 bytes are the example day, 12 would be the old file: the new day has gone to the link's
    // target, while the link itself is still a link.
    EXPECT_EQ(ReadBytes("days/monday.lpk").size(), 39u);
}

TEST_F(DayFile, FailedSaveLeavesTheOldFileIntact) {
    fs::create_directory("folder.lpk");
    WriteFile("plain", "x");
    DayMeals tooLarge;
    // One entry past the limit, all in one meal. This case is refused in the Write stage, the path
    // cases already in Create.
    tooLarge[0].assign(MAX_DAY_ENTRIES + 1, CFood{});
    struct Case {
        const char* name;
        std::string path;
        DayMeals day;
        FileResult expected;
    };
    const Case cases[] = {
        {"folder in place of the file",
         "folder.lpk",
         ExampleDay(),
         {FileError::IsFolder, FileStage::Create}},
        {"missing folder",
         "no-such-folder/day.lpk",
         ExampleDay(),
         {FileError::NotFound, FileStage::Create}},
        {"a file as folder",
         "plain/day.lpk",
         ExampleDay(),
         {FileError::NotFound, FileStage::Create}},
        {"more entries than the format holds",
         "day.lpk",
         tooLarge,
         {FileError::BadFormat, FileStage::Write}},
        {"no name at all", "", ExampleDay(), {FileError::Other, FileStage::Create}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for every case, so that a case which damaged the file could not make the
        // next one fail as well.
        WriteFile("day.lpk", Bytes(12, 0));
        const FileResult result = SaveDayFile(c.path, c.day);
        EXPECT_EQ(result.error, c.expected.error);
        EXPECT_EQ(result.stage, c.expected.stage);
        EXPECT_EQ(ReadBytes("day.lpk"), Bytes(12, 0));
        EXPECT_TRUE(fs::is_directory("folder.lpk"));
        // The names are in sorted order, as Listing returns them. A temporary file left by a
        // failed save would appear here as an extra name.
        EXPECT_EQ(Listing("."), (std::vector<std::string>{"day.lpk", "folder.lpk", "plain"}));
    }
}

// A file size limit makes the write fail half-way, as a full disk would.
TEST_F(DayFile, WriteFailingHalfWayLeavesTheOldFileIntact) {
    WriteFile("day.lpk", Bytes(12, 0));
    DayMeals big;
    // 1000 entries, each with a 16-bit food index and an amount, need far more than the 1000 bytes
    // allowed below.
    big[0].assign(1000, CFood{30, 150});

    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that SaveDayFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be set
    // again without privileges.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileResult result = SaveDayFile("day.lpk", big);
    // Restored before the checks, because the limit holds for every file the process writes, not
    // just the saved day.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(result.error, FileError::Generic);
    EXPECT_EQ(result.stage, FileStage::Write);
    EXPECT_EQ(ReadBytes("day.lpk"), Bytes(12, 0));
    EXPECT_EQ(Listing("."), std::vector<std::string>{"day.lpk"});
}

TEST_F(DayFile, FullDeviceIsWrittenInPlaceAndReportsAFullDisk) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Every write to /dev/full fails for lack of space, which gives DiskFull, where the size limit
    // of the test above gives Generic.
    const FileResult result = SaveDayFile("/dev/full", ExampleDay());
    EXPECT_EQ(result.error, FileError::DiskFull);
    EXPECT_EQ(result.stage, FileStage::Write);
    // A save that put a new file in place of its target would have turned the device into a
    // regular file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(DayFile, LoadFailuresLeaveTheMealsAlone) {
    fs::create_directory("folder.lpk");
    WriteFile("plain", "x");
    // The data breaks off after the letters C and F, so the file opens well and fails only in the
    // Read stage.
    WriteFile("cut.lpk", Bytes{2, 0, 0xFF, 0xFF, 0, 0, 5, 0, 'C', 'F'});
    struct Case {
        const char* name;
        std::string path;
        FileResult expected;
    };
    const Case cases[] = {
        {"missing file", "missing.lpk", {FileError::NotFound, FileStage::Open}},
        {"missing folder", "no-such-folder/day.lpk", {FileError::NotFound, FileStage::Open}},
        {"a file as folder", "plain/day.lpk", {FileError::NotFound, FileStage::Open}},
        {"folder", "folder.lpk", {FileError::IsFolder, FileStage::Open}},
        // Endless zeros would read as an empty day.
        {"device", "/dev/zero", {FileError::BadFormat, FileStage::Open}},
        {"damaged file", "cut.lpk", {FileError::BadFormat, FileStage::Read}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a filled day, so that meals emptied or partly overwritten before the failure
        // was found would be noticed.
        DayMeals meals = ExampleDay();
        const FileResult result = LoadDayFile(c.path, meals);
        EXPECT_EQ(result.error, c.expected.error);
        EXPECT_EQ(result.stage, c.expected.stage);
        EXPECT_EQ(meals, ExampleDay());
    }
}

TEST_F(DayFile, PipeWithoutWriterDoesNotHang) {
    // Opening a pipe for reading normally blocks until a writer comes. If the load did so, this
    // test would hang instead of failing.
    ASSERT_EQ(mkfifo("pipe.lpk", 0600), 0);
    DayMeals meals;
    EXPECT_EQ(LoadDayFile("pipe.lpk", meals).error, FileError::BadFormat);
}

} // namespace
