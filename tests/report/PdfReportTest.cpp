// tav-report --pdf run for real in the test's own folder; the PDFs read back with pdfinfo
// and pdftotext.

#include "model/DayFile.h"
#include "model/FoodDatabase.h"
#include "tests/report/ReportRun.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

int PageCount(const std::string& pdf) {
    const RunResult info = RunCommand("pdfinfo '" + pdf + "'");
    const auto at = info.out.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.out.c_str() + at + 6);
}

// The text of each page.
std::vector<std::string> PageTexts(const std::string& pdf) {
    const RunResult text = RunCommand("pdftotext '" + pdf + "' -");
    std::vector<std::string> pages;
    std::istringstream in(text.out);
    for (std::string page; std::getline(in, page, '\f');)
        pages.push_back(page);
    return pages;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

const char kCaution[] = "IMPORTANT:";

struct Word {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    std::string text;
};

// Every word of the PDF with its box, in points, in the order pdftotext reads them.
std::vector<Word> Words(const std::string& pdf) {
    const std::string html = RunCommand("pdftotext -bbox '" + pdf + "' -").out;
    static const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4]});
    return words;
}

TEST(TavReportPdf, DayOfThreeMealsIsOnePage) {
    DayMeals meals;
    meals[0] = {CFood{12, 150}, CFood{13, 100}};
    meals[2] = {CFood{120, 50}};
    meals[4] = {CFood{12, 200}};
    WriteDay("three.lpk", meals);
    const RunResult run = RunReport({"--pdf", "three.pdf", "three.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(PageCount("three.pdf"), 1);
    const auto pages = PageTexts("three.pdf");
    ASSERT_EQ(pages.size(), 1u);
    const std::string& text = pages[0];
    for (const char* expected :
         {"NUTRITIONAL", "File name: three.lpk", "Food Name", "BREAKFAST", "LUNCH", "DINNER",
          "Croaker, Atlantic [100g x 1.5]", "Dogfish, spiny [100g x 1.0]",
          "Croaker, Atlantic [100g x 2.0]", "TOTAL FOR DAY", kCaution}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    EXPECT_EQ(text.find("SNACK"), std::string::npos);              // the empty meals leave no trace
    EXPECT_EQ(Count(text, "Total") - Count(text, "Total fat"), 3); // one for each meal
}

// Every entry once, the header on every page, the day block and the caution on the last
// page and nowhere else: no empty page follows it.
TEST(TavReportPdf, LongDayRunsOverSeveralPages) {
    DayMeals meals;
    const int perMeal[NUM_MEALS] = {90, 0, 120, 5, 60, 1};
    int entries = 0;
    for (int m = 0; m < NUM_MEALS; ++m) {
        meals[m].assign(static_cast<std::size_t>(perMeal[m]), CFood{12, 100});
        entries += perMeal[m];
    }
    WriteDay("long.lpk", meals);
    const RunResult run = RunReport({"--pdf", "long.pdf", "long.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    const int count = PageCount("long.pdf");
    EXPECT_GT(count, 3);
    const auto pages = PageTexts("long.pdf");
    ASSERT_EQ(static_cast<int>(pages.size()), count);
    int printed = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const bool last = p + 1 == pages.size();
        EXPECT_EQ(Count(pages[p], "File name: long.lpk"), 1);
        EXPECT_EQ(Count(pages[p], kCaution), last ? 1 : 0);
        EXPECT_EQ(Count(pages[p], "TOTAL FOR DAY"), last ? 1 : 0);
        printed += Count(pages[p], "Croaker, Atlantic [100g x 1.0]");
    }
    EXPECT_EQ(printed, entries);
    EXPECT_EQ(Count(pages.front(), "BREAKFAST"), 1);
    int names = 0;
    for (const auto& page : pages)
        names += Count(page, "BREAKFAST");
    EXPECT_EQ(names, 1); // not repeated on the pages it continues on
}

TEST(TavReportPdf, FailuresWriteNoPdfAndExitOne) {
    DayMeals meals;
    meals[0] = {CFood{12, 100}};
    WriteDay("good.lpk", meals);
    testfiles::WriteFile("bad.lpk", "not a day");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string out; // the PDF that must not appear
        std::string err;
    };
    const Case cases[] = {
        {"missing day",
         {"--pdf", "a.pdf", "missing.lpk"},
         "a.pdf",
         "tav-report: missing.lpk: Cannot find this file.\n"},
        {"damaged day",
         {"--pdf", "b.pdf", "bad.lpk"},
         "b.pdf",
         "tav-report: bad.lpk: Unexpected file format.\n"},
        {"no such folder",
         {"--pdf", "no/such/c.pdf", "good.lpk"},
         "no/such/c.pdf",
         "tav-report: no/such/c.pdf: Cannot find the folder to write it in.\n"},
        {"a folder in the way",
         {"--pdf", ".", "good.lpk"},
         "",
         "tav-report: .: This is a folder, not a file.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = RunReport(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
        if (!c.out.empty()) {
            EXPECT_FALSE(Exists(c.out));
        }
    }
}

// Qt's own notes stay off the command's standard error: without XDG_RUNTIME_DIR (a cron
// job, a container) Qt notes the folder it uses instead, and the PDF is made all the same.
TEST(TavReportPdf, QtsNotesStayOffStandardError) {
    DayMeals meals;
    meals[0] = {CFood{12, 100}};
    WriteDay("good.lpk", meals);
    // Qt's stand-in for the runtime folder is made under TMPDIR: here, not in /tmp.
    const RunResult run = RunCommand("env -u XDG_RUNTIME_DIR TMPDIR=\"$PWD\" " +
                                     ShellQuoted(TAV_REPORT_EXE) + " --pdf quiet.pdf good.lpk");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(PageCount("quiet.pdf"), 1);
}

// A copy of the program away from its PDF module still writes text, and says why it cannot
// write a PDF.
TEST(TavReportPdf, WithoutItsModuleThePdfIsRefused) {
    DayMeals meals;
    meals[0] = {CFood{12, 100}};
    WriteDay("good.lpk", meals);
    ASSERT_EQ(RunCommand(std::string("cp '") + TAV_REPORT_EXE + "' alone").status, 0);
    const RunResult text = RunCommand("./alone good.lpk");
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("TOTAL FOR DAY"), std::string::npos);
    const RunResult pdf = RunCommand("./alone --pdf out.pdf good.lpk");
    EXPECT_EQ(pdf.status, 1);
    EXPECT_EQ(pdf.err.rfind("tav-report: PDF output is not available: ", 0), 0u) << pdf.err;
    EXPECT_FALSE(Exists("out.pdf"));
}

TEST(TavReportPdf, HelpNamesPdfAndPdfWantsItsFile) {
    const RunResult help = RunReport({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--pdf OUT.pdf DAY.lpk"), std::string::npos);
    const std::vector<std::string> wrongUses[] = {
        {"--pdf"}, {"--pdf", "out.pdf"}, {"--pdf", "out.pdf", "--csv", "day.lpk"}};
    for (const auto& args : wrongUses) {
        SCOPED_TRACE(testing::PrintToString(args));
        ExpectUsageRefused(RunReport(args));
    }
}

// A name without blanks wider than the name column wraps at the column's edge: every piece
// stands left of the entry's numbers, and the pieces make the whole name.
TEST(TavReportPdf, ANameWithoutBlanksWrapsAtTheNameColumnsEdge) {
    const std::string name = "Pneumonoultramicroscopicsilicovolcanoconiosisfish"
                             "Supercalifragilisticexpialidociousoilsardines";
    testfiles::WriteFile("userfood.txt", '"' + name + "\",100,115,15,10,142\n");
    DayMeals meals;
    meals[0] = {CFood{NUM_BUILTIN_FOODS, 100}};
    WriteDay("long-name.lpk", meals);
    const RunResult run = RunReport({"--pdf", "long-name.pdf", "long-name.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<Word> pieces;
    for (const Word& w : Words("long-name.pdf"))
        if (w.text.size() > 3 && name.find(w.text) != std::string::npos)
            pieces.push_back(w);
    ASSERT_GE(pieces.size(), 2u);
    std::string joined;
    for (const Word& piece : pieces)
        joined += piece.text;
    EXPECT_EQ(joined, name);
    const std::vector<Word> words = Words("long-name.pdf");
    const auto weight = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        return w.text == "100" && std::abs(w.yMin - pieces.front().yMin) < 0.5;
    });
    ASSERT_NE(weight, words.end());
    for (const Word& piece : pieces)
        EXPECT_LT(piece.xMax, weight->xMin) << piece.text;
}

} // namespace
