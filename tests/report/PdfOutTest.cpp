// tav-report --pdf OUT run for real in the test's own folder: what it does with the file at
// OUT before it writes the PDF there.

#include "model/DayFile.h"
#include "tests/report/ReportRun.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;

// Every file of the working folder with a hash of its bytes, to see that a run changed
// nothing.
std::map<std::string, std::size_t> Files() {
    std::map<std::string, std::size_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "run.out" && name != "run.err")
            files[entry.path().string()] = std::hash<std::string>()(ReadFile(entry.path()));
    }
    return files;
}

class PdfOut : public testfiles::FolderTest {
protected:
    void SetUp() override {
        FolderTest::SetUp();
        DayMeals meals;
        meals[0] = {CFood{12, 150}};
        WriteDay("day.lpk", meals);
        meals[2] = {CFood{13, 100}};
        WriteDay("other.lpk", meals);
        WriteDay("saved-day", meals); // a day under a name of any kind
        fs::create_symlink("day.lpk", "link.pdf");
        fs::create_hard_link("day.lpk", "hard.pdf");
        testfiles::WriteFile("old.pdf", "%PDF-1.4 an old printout");
    }
};

TEST_F(PdfOut, ADayFileAsOutIsWrongUsageAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::string out;
    };
    const Case cases[] = {
        {"the day itself", "day.lpk"},
        {"the day under another spelling", "./day.lpk"},
        {"the day through a link", "link.pdf"},
        {"the day under a second name", "hard.pdf"},
        {"another day", "other.lpk"},
        {"a name of a day that does not exist yet", "new.lpk"},
        {"a file that reads as a day", "saved-day"},
    };
    const auto before = Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectUsageRefused(RunReport({"--pdf", c.out, "day.lpk"}));
        EXPECT_EQ(Files(), before);
        EXPECT_TRUE(fs::is_symlink("link.pdf"));
    }
    // An old PDF is what OUT is for: it is replaced.
    const RunResult run = RunReport({"--pdf", "old.pdf", "day.lpk"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(Files().at("./old.pdf"), before.at("./old.pdf"));
    EXPECT_EQ(ReadFile("old.pdf").rfind("%PDF-", 0), 0u);
}

// A folder that takes no new file: the old PDF there may be written, but a PDF is never
// written in place, so the run fails with the folder's message and the old file stays.
TEST_F(PdfOut, AReadOnlyFolderKeepsTheOldPdfWhole) {
    fs::create_directory("out");
    fs::copy_file("old.pdf", "out/old.pdf");
    ::chmod("out/old.pdf", 0666);
    ::chmod("out", 0555);
    const RunResult run = RunReportAsAnyUser({"--pdf", "out/old.pdf", "day.lpk"});
    ::chmod("out", 0755);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tav-report: out/old.pdf: Its folder is read-only.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(ReadFile("out/old.pdf") == ReadFile("old.pdf")) << "the old PDF was changed";
    EXPECT_EQ(std::distance(fs::directory_iterator("out"), fs::directory_iterator()), 1);
}

} // namespace
