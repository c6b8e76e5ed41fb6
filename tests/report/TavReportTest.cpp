// Runs the tav-report executable in the test's own folder and checks what it writes.

#include "model/DayFile.h"
#include "tests/report/ReportRun.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testfiles::ReadFile;
using testfiles::WriteFile;

// Ends with a slash, so that a file's name can be appended to it directly.
const std::string kDataDir = std::string(TAV_TEST_DATA_DIR) + "/report/";

// The blank-separated words of a line's value columns (after the name column).
std::vector<std::string> Values(const std::string& line) {
    // The name column takes the first 40 characters. The length test keeps substr from throwing on
    // a shorter line, so a meal heading such as "BREAKFAST", nine characters long, simply has no
    // values.
    std::istringstream in(line.size() > 40 ? line.substr(40) : std::string());
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Gives the first line that begins with start, or null. The pointer leads into the caller's
// vector, so that vector must outlive it and stay unchanged. Given position 0, rfind tries the
// line's beginning only and does not search the rest.
const std::string* FindLineStarting(const std::vector<std::string>& lines,
                                    const std::string& start) {
    for (const auto& line : lines) {
        if (line.rfind(start, 0) == 0)
            return &line;
    }
    return nullptr;
}

using Words = std::vector<std::string>;

// The comparison is byte for byte, line ends included, so a change to the CSV's layout, or to the
// figures of a food in the sample day, needs day.csv changed with it.
TEST(TavReport, CsvOfTheSampleDayMatchesTheGoldenFile) {
    const RunResult run = RunReport({"--csv", kDataDir + "day.lpk"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ReadFile(kDataDir + "day.csv"));
}

TEST(TavReport, TextShowsTheMealsWithEntriesAndTheTotals) {
    const RunResult run = RunReport({kDataDir + "day.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("NUTRITIONAL  ANALYSIS", 0), 0u) << lines.front();
    // The report is given the whole path but shows the file's name without its folder.
    EXPECT_TRUE(lines.front().ends_with("  File name: day.lpk")) << lines.front();
    EXPECT_EQ(lines.back(),
              "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.");

    struct Case {
        std::string start;
        Words values;
    };
    // Fractions are dropped, not rounded: Butter has 219 mg of cholesterol in 100 g, and a tenth
    // of that, 21.9, is shown as 21. "Total " finds the first total, which is breakfast's: 150 +
    // 10 = 160 and 81 + 81 = 162. The spinach then brings the day to 260 and 166. A heading has no
    // values, hence the empty lists.
    const Case cases[] = {
        {"BREAKFAST", {}},
        {"  - Salmon, Atlantic [100g x 1.5] ", {"150", "81", "12", "21", "0"}},
        {"  - Butter [100g x 0.1] ", {"10", "81", "50", "1", "21"}},
        {"Total ", {"160", "162", "62", "22", "21"}},
        {"LUNCH", {}},
        {"  - Spinach, raw [100g x 1.0] ", {"100", "4", "0", "1", "0"}},
        {"TOTAL FOR DAY ", {"260", "166", "62", "23", "21"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const std::string* line = FindLineStarting(lines, c.start);
        // Must be an ASSERT, because the next line dereferences the pointer.
        ASSERT_NE(line, nullptr) << run.out;
        EXPECT_EQ(Values(*line), c.values);
    }
    // Empty meals leave no trace.
    EXPECT_EQ(run.out.find("SNACK"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("DINNER"), std::string::npos) << run.out;
}

// Each entry is a food's index and the grams eaten, so 30 g of a food listed per 100 g appears as
// "[100g x 0.3]". Butter follows the long name to mark where its wrapped lines end.
TEST(TavReport, TextWrapsALongNameInsideTheNameColumn) {
    DayMeals meals;
    meals[4] = {{169, 30}, {149, 10}}; // the longest built-in name, then Butter
    WriteDay("long.lpk", meals);
    const RunResult run = RunReport({"long.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    const std::string* first = FindLineStarting(lines, "  - Salad dressing, commercial,");
    ASSERT_NE(first, nullptr) << run.out;
    const auto values = Values(*first);
    ASSERT_EQ(values.size(), 5u) << *first; // the values stand on the name's first line
    EXPECT_EQ(values[0], "30");

    // The name's lines keep a blank free before the value columns, and together they
    // give the whole food text.
    std::string name;
    // Walks the vector's own storage from the first line of the name to Butter's line. The end
    // check comes first, so that a report without Butter stops the walk instead of running past
    // the last line.
    const std::string* line = first;
    for (; line != lines.data() + lines.size() && line->rfind("  - Butter", 0) != 0; ++line) {
        const std::string nameColumn = line->substr(0, 40);
        // The last character that is not blank must stand before index 39, the column's last
        // place. A line of blanks fails too, since npos is greater than 39.
        EXPECT_LT(nameColumn.find_last_not_of(' '), 39u) << *line;
        // The lines after the first hold nothing but a piece of the name, so they end before the
        // value columns.
        if (line != first) {
            EXPECT_LE(line->size(), 39u) << *line;
        }
        // Skips the four characters of "  - ", or the same indent on a continued line.
        const std::string piece = nameColumn.substr(4);
        if (!name.empty())
            name += ' ';
        // Cuts the padding after the piece. The pieces are joined by one blank, which stands for
        // the blank dropped where the name was broken.
        name += piece.substr(0, piece.find_last_not_of(' ') + 1);
    }
    EXPECT_GT(line - first, 1) << "the name did not wrap";
    EXPECT_EQ(name, "Salad dressing, commercial, mayonnaise, imitation, soybean, no "
                    "cholesterol [100g x 0.3]");
}

// Figures wider than a column's usual eight leave no blank before them: their columns
// widen instead, so that every figure still ends where its heading ends.
TEST(TavReport, WideFiguresWidenTheirColumnsUnderTheirHeadings) {
    // The personal foods must be in the folder before the report runs, since the day's figures
    // come from them.
    WriteFile("userfood.txt", kDenseFood);
    WriteDay("dense.lpk", WideFiguresDay());
    const RunResult run = RunReport({"dense.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_GT(lines.size(), 5u) << run.out;
    // The ends of the heading words are the measure for every line of figures below. An end is the
    // place just after a word's last character, which is why the last one can also be compared
    // with the length of a whole line.
    const auto edges = WordEnds(lines[2], 40);
    ASSERT_EQ(edges.size(), 5u) << lines[2];
    EXPECT_EQ(WordEnds(lines[3], 40), edges) << lines[3];
    int figureLines = 0;
    for (const auto& line : lines) {
        for (const char* start : {"  - ", "Total ", "TOTAL FOR DAY "}) {
            if (line.rfind(start, 0) == 0) {
                SCOPED_TRACE(line);
                EXPECT_EQ(WordEnds(line, 40), edges);
                ++figureLines;
            }
        }
    }
    // 154 food lines, two meal totals and the day's total. Without this count the loop above would
    // also pass if no line matched.
    EXPECT_EQ(figureLines, 1 + 153 + 2 + 1);
    // The blanks on both sides make sure that this is a whole figure and not part of a longer one.
    // The next figure has eight digits and would fill a usual column completely, so the blank
    // before it shows that its column was widened as well.
    EXPECT_NE(run.out.find(" 1310680000 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" 10066855 "), std::string::npos) << run.out;
    // The file name, the bars and the rules end with the last column.
    EXPECT_EQ(lines[0].size(), edges.back()) << lines[0];
    EXPECT_EQ(lines[1], std::string(edges.back(), '='));
    EXPECT_EQ(lines[4], std::string(edges.back(), '-'));
}

// File names reach the terminal with their control characters escaped, in the report and
// in the messages: a name can neither forge a line of the report nor send the terminal a
// command.
TEST(TavReport, ControlCharactersOfFileNamesAreShownEscaped) {
    // Written out raw, the line feed would start a second line with "TOTAL FOR DAY", and the ESC
    // and BEL characters would form a terminal sequence that sets the window's title.
    const std::string name = "day\nTOTAL FOR DAY \033]0;owned\007.lpk";
    const std::string shown = "day\\nTOTAL FOR DAY \\033]0;owned\\a.lpk";
    std::filesystem::copy_file(kDataDir + "day.lpk", name);
    const RunResult text = RunReport({name});
    ASSERT_EQ(text.status, 0) << text.err;
    const auto lines = Lines(text.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().ends_with("  File name: " + shown)) << lines.front();
    // Only the real total may begin a line this way; the one in the file name has to stay inside
    // the first line.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& line) { return line.rfind("TOTAL FOR DAY", 0) == 0; }),
        1);
    EXPECT_EQ(text.out.find('\033'), std::string::npos);

    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    };
    // The PDF case reads the day copied above, which exists, so the message can only be about the
    // PDF's folder.
    const Case failures[] = {
        {"a day that is not there",
         {"gone\033[2J\n.lpk"},
         "tav-report: gone\\033[2J\\n.lpk: Cannot find this file.\n"},
        {"a PDF that cannot be written",
         {"--pdf", "no\033[2Jsuch/out.pdf", name},
         "tav-report: no\\033[2Jsuch/out.pdf: Cannot find the folder to write it in.\n"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        const RunResult run = RunReport(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(TavReport, PersonalFoodNameWithCommaIsQuotedInCsv) {
    WriteFile("userfood.txt", "\"Mom's stew, beef\",200,100,40,2,60\n");
    DayMeals meals;
    // Built-in foods end at index 233, so 234 is the first line of userfood.txt, and 235 has no
    // line there.
    meals[1] = {{234, 300}, {235, 50}}; // the personal food, then one beyond the file
    WriteDay("mine.lpk", meals);
    const RunResult run = RunReport({"--csv", "mine.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    // The heading, two entries, a total for each of the six meals, empty ones included, and the
    // day's total. Breakfast's total is therefore lines[1], and the first entry is lines[2].
    ASSERT_EQ(lines.size(), 1u + 2u + 6u + 1u) << run.out;
    // The food is listed per 200 g, so 300 g is 1.5 units, and its 100, 40, 2 and 60 become 150,
    // 60, 3 and 90.
    EXPECT_EQ(lines[2], "SNACK - Morning,1,234,\"Mom's stew, beef\",300,1.5,300,150,60,3,90");
    EXPECT_EQ(
        lines[3],
        "SNACK - Morning,2,235,Food has been deleted from personal database!,50,1.0,1,0,0,0,0");
    // A deleted food still counts with a weight of 1 and no nutrients, hence 300 + 1 = 301.
    EXPECT_EQ(lines[4], "SNACK - Morning,Total,,,,,301,150,60,3,90");
}

TEST(TavReport, FoodsListsEveryBuiltInFoodThenThePersonalOnes) {
    WriteFile("userfood.txt", "\"Mom's stew, beef\",200,100,40,2,60\n\"Plain\"\n");
    const RunResult run = RunReport({"--foods"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    // The heading, the 234 built-in foods and the two personal ones. With the heading at 0, food i
    // stands at lines[1 + i].
    ASSERT_EQ(lines.size(), 1u + 234u + 2u);
    EXPECT_EQ(lines[0],
              "index,group,name,weight_g,total_fat_dg,sat_fat_dg,omega3_dg,cholesterol_mg");
    EXPECT_EQ(lines[1], "0,FINFISH,\"Anchovy, European\",100,48,13,14,0");
    EXPECT_EQ(lines[1 + 149], "149,FATS and OILS,Butter,100,811,505,12,219");
    EXPECT_EQ(lines[1 + 233], "233,VEGETABLES,\"Spinach, raw\",100,4,0,1,0");
    // Personal foods carry on the built-in numbering and have no group, so that column stays
    // empty. A line with nothing but a name, like the next one, gets a weight of 100 g and zeros.
    EXPECT_EQ(lines[1 + 234], "234,,\"Mom's stew, beef\",200,100,40,2,60");
    EXPECT_EQ(lines[1 + 235], "235,,Plain,100,0,0,0,0");
}

// A day that cannot be read is one line on standard error, "tav-report: FILE: reason" with
// the real reason, in every form that reads a day; nothing reaches standard output or a PDF,
// and the exit status is 1.
TEST(TavReport, ADayThatCannotBeReadIsOneLineWithItsReasonAndStatusOne) {
    const std::string whole = ReadFile(kDataDir + "day.lpk");
    WriteFile("short.lpk", whole.substr(0, 20));
    // Replaces the five bytes from offset 8 to 12 and keeps the length, so that only the changed
    // bytes can be the reason for the refusal.
    WriteFile("lower.lpk", whole.substr(0, 8) + "cfood" + whole.substr(13));
    WriteFile("empty.lpk", "");
    WriteFile("notes.lpk", "Monday: fish.\n");
    WriteFile("locked.lpk", whole);
    ::chmod("locked.lpk", 0);
    std::filesystem::create_directory("folder.lpk");
    struct Case {
        std::string path;
        std::string err;
    };
    // "%1" is also the mark that res::FormatString1 fills in, so the name with "%1 %2" shows that
    // a file name's own marks reach the message untouched.
    const Case cases[] = {
        {"missing.lpk", "tav-report: missing.lpk: Cannot find this file.\n"},
        {"100%1 %2.lpk", "tav-report: 100%1 %2.lpk: Cannot find this file.\n"},
        {"folder.lpk", "tav-report: folder.lpk: This is a folder, not a file.\n"},
        {"locked.lpk", "tav-report: locked.lpk: No permission to read this file.\n"},
        {"short.lpk", "tav-report: short.lpk: Unexpected file format.\n"},
        {"lower.lpk", "tav-report: lower.lpk: Unexpected file format.\n"},
        {"empty.lpk", "tav-report: empty.lpk: Unexpected file format.\n"},
        {"notes.lpk", "tav-report: notes.lpk: Unexpected file format.\n"},
    };
    // The empty form is the plain text report.
    const std::vector<std::string> forms[] = {{}, {"--csv"}, {"--pdf", "out.pdf"}};
    for (const auto& c : cases) {
        for (const auto& form : forms) {
            SCOPED_TRACE(c.path + " " + testing::PrintToString(form));
            std::vector<std::string> args = form;
            args.push_back(c.path);
            // Root meets the locked day as any user does.
            const RunResult run = RunReportAsAnyUser(args);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, c.err);
            EXPECT_EQ(run.out, "");
            // Checked after every form, since all the runs share one folder and a PDF left by one
            // would still be there for the next.
            EXPECT_FALSE(std::filesystem::exists("out.pdf"));
        }
    }
}

// Wrong usage is one line too, that says what is wrong, with exit status 2.
TEST(TavReport, WrongUsageIsOneLineThatSaysWhatIsWrongAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // Where two options clash, the message names the later one first: "--csv --foods" gives
    // "--foods does not go with --csv". An unknown option is shown with its control characters
    // escaped, as file names are.
    const Case cases[] = {
        {{}, "no day file given"},
        {{"--csv"}, "no day file given"},
        {{"--bogus", "day.lpk"}, "unknown option --bogus"},
        {{"-x\033]0;t\007", "day.lpk"}, "unknown option -x\\033]0;t\\a"},
        {{"a.lpk", "b.lpk"}, "unexpected operand b.lpk"},
        {{"--foods", "day.lpk"}, "unexpected operand day.lpk"},
        {{"--version", "day.lpk"}, "unexpected operand day.lpk"},
        {{"--csv", "--foods", "day.lpk"}, "--foods does not go with --csv"},
        {{"--help", "--version"}, "--version does not go with --help"},
        {{"--csv", "--csv", "day.lpk"}, "--csv is given twice"},
        {{"day.lpk", "--pdf"}, "--pdf needs the name of the PDF file to write"},
        {{"--summary", "--summary", "day.lpk"}, "--summary is given twice"},
        {{"--summary", "--foods", "day.lpk"}, "--foods does not go with --summary"},
        {{"--summary"}, "no day file or folder given"},
        {{"--pdf", "day.lpk", "day.lpk"},
         "day.lpk names a day file, which the PDF may not replace"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const RunResult run = RunReport(c.args);
        ExpectUsageRefused(run);
        EXPECT_EQ(run.err, "tav-report: " + c.reason + "; see tav-report --help\n");
    }
}

// Standard output that takes nothing (a full disk) fails the run, in one line, with status 1.
TEST(TavReport, AnOutputThatCannotBeWrittenIsOneLineAndStatusOne) {
    // Writes to /dev/full fail for lack of space. Not every system has this device.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // These arguments go through a shell as one text, so the path must be quoted.
    const std::string day = ShellQuoted(kDataDir + "day.lpk");
    // "--foods" is made a std::string because all elements of the braced list must have the same
    // type for it to be deduced.
    for (const std::string& args :
         {day, "--csv " + day, std::string("--foods"), "--summary " + day}) {
        SCOPED_TRACE(args);
        // The redirection inside the braces belongs to the report alone, so one placed after the
        // closing brace would not override it. The shell needs the semicolon before that brace.
        const RunResult run =
            RunCommand("{ " + ShellQuoted(TAV_REPORT_EXE) + " " + args + " >/dev/full; }");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "tav-report: the report could not be written.\n");
    }
}

TEST(TavReport, HelpGoesToStandardOutputAndNamesEveryOption) {
    const RunResult run = RunReport({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: tav-report", 0), 0u) << run.out;
    for (const char* option : {"--csv", "--foods", "--help", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    EXPECT_EQ(run.err, "");
}

TEST(TavReport, VersionGivesTheProgramsNameAndTheProjectVersion) {
    const RunResult run = RunReport({"--version"});
    EXPECT_EQ(run.status, 0);
    // The version macro must be a string literal, as it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(run.out, "tav-report (Calvorin Lipomark) " TAV_PROJECT_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

} // namespace
