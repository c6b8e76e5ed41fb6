// tav-report --summary: the real executable run in the test's own folder on days written
// here, and the averages' rounding.

#include "model/DayFile.h"
#include "report/DaySummary.h"
#include "tests/report/ReportRun.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The blank-separated words of a line.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The comma-separated fields of a CSV line that quotes none.
std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

constexpr std::uint16_t kButter = 149;   // 10 g: 10 g, 81, 50, 1 dg, 21 mg
constexpr std::uint16_t kSpinach = 233;  // 100 g: 100 g, 4, 0, 1 dg, 0 mg
constexpr std::uint16_t kPersonal = 234; // 300 g of the stew below: 300 g, 150, 60, 3 dg, 90 mg
// Its name in UTF-8 sorts after the digits only when names are compared as unsigned bytes.
const std::string kAccentedDay = "\xc3\xa9t\xc3\xa9.lpk";

// A week folder of four days, written out of name order, beside files that are not its
// days: the entries sum to 9 and the omega-3 to 13 dg, so their averages end in a half
// hundredth (2.25, 3.25) that rounds up.
class Summary : public testing::Test {
protected:
    void SetUp() override {
        testfiles::WriteFile("userfood.txt", "\"Mom's stew, beef\",200,100,40,2,60\n");
        std::filesystem::create_directories("week/old.lpk");
        DayMeals day;
        day[4] = {{kButter, 10}, {kSpinach, 100}, {kPersonal, 300}};
        WriteDay("week/" + kAccentedDay, day);
        day = {};
        day[1] = {{kPersonal, 300}};
        day[3] = {{kSpinach, 100}, {kSpinach, 100}};
        WriteDay("week/2026-12-16.lpk", day);
        day = {};
        day[0] = {{kButter, 10}};
        WriteDay("week/2026-12-14.lpk", day);
        day = {};
        day[2] = {{kSpinach, 100}};
        day[5] = {{kButter, 10}};
        WriteDay("week/2026-12-15.lpk", day);
        WriteDay("week/.hidden.lpk", day);
        WriteDay("week/notes.txt", day);
        WriteDay("week/old.lpk/2026-01-01.lpk", day);
    }
};

TEST_F(Summary, CsvOfAFolderGivesItsDaysInNameOrderThenTheirTotalAndAverage) {
    const RunResult run = RunReport({"--summary", "--csv", "week"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "day,entries,weight_g,total_fat_dg,sat_fat_dg,omega3_dg,cholesterol_mg\n"
                       "2026-12-14.lpk,1,10,81,50,1,21\n"
                       "2026-12-15.lpk,2,110,85,50,2,21\n"
                       "2026-12-16.lpk,3,500,158,60,5,90\n" +
                           kAccentedDay +
                           ",3,410,235,110,5,111\n"
                           "TOTAL,9,1030,559,270,13,243\n"
                           "AVERAGE,2.3,257.5,139.8,67.5,3.3,60.8\n");
}

TEST_F(Summary, TextGivesTheDaysInTheOrderGivenUnderThePrintoutsHeadings) {
    std::filesystem::rename("week/2026-12-16.lpk", "single.lpk");
    const RunResult run = RunReport({"--summary", "single.lpk", "week", "week/2026-12-14.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 14u) << run.out;
    EXPECT_EQ(lines[0].rfind("NUTRITIONAL  SUMMARY", 0), 0u) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" Days: 5")) << lines[0];
    EXPECT_EQ(lines[2], "                                 Entries  Weight    TFat    SFat "
                        "Omega-3    Chol");
    EXPECT_EQ(lines[3], "Day                                       (gram)    (dg)    (dg)    "
                        "(dg)    (mg)");
    for (const auto& line : lines) {
        const auto continuations = std::count_if(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        });
        EXPECT_LE(line.size() - static_cast<std::size_t>(continuations), 80u) << line;
    }

    using Row = std::vector<std::string>;
    const Row rows[] = {
        {"single.lpk", "3", "500", "158", "60", "5", "90"},
        {"2026-12-14.lpk", "1", "10", "81", "50", "1", "21"},
        {"2026-12-15.lpk", "2", "110", "85", "50", "2", "21"},
        {kAccentedDay, "3", "410", "235", "110", "5", "111"},
        {"2026-12-14.lpk", "1", "10", "81", "50", "1", "21"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Words(lines[5 + i]), rows[i]);
    }
    EXPECT_EQ(Words(lines[11]), (Row{"TOTAL", "10", "1040", "640", "320", "14", "264"}));
    EXPECT_EQ(Words(lines[12]), (Row{"AVERAGE", "2.0", "208.0", "128.0", "64.0", "2.8", "52.8"}));
}

TEST_F(Summary, TextPutsANameTooWideForItsColumnAboveItsFigures) {
    const std::string name = std::string(40, 'x') + ".lpk";
    std::filesystem::rename("week/2026-12-14.lpk", name);
    const RunResult run = RunReport({"--summary", name});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[5], name);
    EXPECT_EQ(Words(lines[6]), (std::vector<std::string>{"1", "10", "81", "50", "1", "21"}));
    EXPECT_EQ(lines[6].size(), 80u) << lines[6];
}

// Figures of eight characters or more (a day's weight of 10066855 g, its ten-digit fats,
// their sums and averages) widen their columns instead of pushing the line past its
// headings: every figure ends where its heading ends.
TEST(SummaryText, WideFiguresWidenTheirColumnsUnderTheirHeadings) {
    testfiles::WriteFile("userfood.txt", kDenseFood);
    WriteDay("dense.lpk", WideFiguresDay());
    DayMeals small;
    small[0] = {{kButter, 10}};
    WriteDay("\xc3\xa9t\xc3\xa9.lpk", small);
    const RunResult run =
        RunReport({"--summary", "dense.lpk", "\xc3\xa9t\xc3\xa9.lpk", "dense.lpk"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 12u) << run.out;
    const std::size_t dayWidth = 32;
    const auto edges = WordEnds(lines[2], dayWidth);
    ASSERT_EQ(edges.size(), 6u) << lines[2];
    // The units stand under the nutrients, not under the entries.
    EXPECT_EQ(WordEnds(lines[3], dayWidth), std::vector(edges.begin() + 1, edges.end()));
    for (const std::size_t i : {5, 6, 7, 9, 10}) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(WordEnds(lines[i], dayWidth), edges);
    }
    using Row = std::vector<std::string>;
    EXPECT_EQ(Words(lines[9]), (Row{"TOTAL", "309", "20133720", "2622162107", "2621360050",
                                    "2621560431", "2621360021"}));
    EXPECT_EQ(Words(lines[10]), (Row{"AVERAGE", "103.0", "6711240.0", "874054035.7", "873786683.3",
                                     "873853477.0", "873786673.7"}));
    // The day count, the bars and the rules end with the last column.
    EXPECT_EQ(lines[0].size(), edges.back()) << lines[0];
    EXPECT_EQ(lines[1], std::string(edges.back(), '='));
    EXPECT_EQ(lines[8], std::string(edges.back(), '-'));
    EXPECT_EQ(lines[11], std::string(edges.back(), '='));
}

// A day's name reaches the terminal with its control characters escaped, so that it
// cannot forge a TOTAL line; CSV, which quotes the name, keeps its bytes.
TEST_F(Summary, ControlCharactersOfNamesAreEscapedInTextButKeptInCsv) {
    const std::string name = "forged\nTOTAL 99 99 99 99 99 99\033[2J.lpk";
    std::filesystem::rename("week/2026-12-14.lpk", name);
    const std::vector<std::string> operands = {name, "gone\033]0;x\007.lpk"};
    const std::string err = "tav-report: gone\\033]0;x\\a.lpk: Cannot find this file.\n";

    std::vector<std::string> args = {"--summary"};
    args.insert(args.end(), operands.begin(), operands.end());
    const RunResult text = RunReport(args);
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, err);
    const auto lines = Lines(text.out);
    ASSERT_EQ(lines.size(), 11u) << text.out;
    EXPECT_EQ(lines[5], "forged\\nTOTAL 99 99 99 99 99 99\\033[2J.lpk");
    EXPECT_EQ(Words(lines[6]), (std::vector<std::string>{"1", "10", "81", "50", "1", "21"}));
    EXPECT_EQ(lines[8].rfind("TOTAL ", 0), 0u) << lines[8];
    EXPECT_EQ(text.out.find('\033'), std::string::npos);

    args.insert(args.begin() + 1, "--csv");
    const RunResult csv = RunReport(args);
    EXPECT_EQ(csv.status, 1);
    EXPECT_EQ(csv.err, err);
    EXPECT_NE(csv.out.find("\n\"" + name + "\",1,10,81,50,1,21\n"), std::string::npos) << csv.out;
}

TEST_F(Summary, DaysThatCannotBeReadAreReportedAndTheOthersStillSummed) {
    testfiles::WriteFile("week/2026-12-15.lpk", "damaged");
    for (const char* option : {"", "--csv"}) {
        SCOPED_TRACE(option);
        std::vector<std::string> args = {"--summary"};
        if (*option)
            args.push_back(option);
        args.insert(args.end(), {"missing.lpk", "week", "nowhere/"});
        const RunResult run = RunReport(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "tav-report: missing.lpk: Cannot find this file.\n"
                           "tav-report: week/2026-12-15.lpk: Unexpected file format.\n"
                           "tav-report: nowhere/: Cannot find this file.\n");
        // The three days read, their sums and their average over three.
        std::vector<std::vector<std::string>> rows;
        for (const auto& line : Lines(run.out))
            rows.push_back(*option ? Fields(line) : Words(line));
        using Row = std::vector<std::string>;
        const Row total = {"TOTAL", "7", "920", "474", "220", "11", "222"};
        const Row average = {"AVERAGE", "2.3", "306.7", "158.0", "73.3", "3.7", "74.0"};
        EXPECT_NE(std::find(rows.begin(), rows.end(), total), rows.end()) << run.out;
        EXPECT_NE(std::find(rows.begin(), rows.end(), average), rows.end()) << run.out;
        EXPECT_EQ(run.out.find("2026-12-15"), std::string::npos) << run.out;
    }
}

// A folder that cannot be listed is reported as such, not as a file that someone else has
// open; the days of the other operands are still summed.
TEST_F(Summary, AFolderThatCannotBeListedSaysSo) {
    std::filesystem::create_directory("locked");
    WriteDay("locked/2026-12-17.lpk", DayMeals{});
    ::chmod("locked", 0);
    const RunResult run = RunReportAsAnyUser({"--summary", "--csv", "locked", "week"});
    ::chmod("locked", 0755);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tav-report: locked: No permission to read this folder.\n");
    EXPECT_NE(run.out.find("\nTOTAL,9,1030,559,270,13,243\n"), std::string::npos) << run.out;
}

TEST_F(Summary, NoDayAtAllGivesTheUsageAndStatusTwo) {
    std::filesystem::create_directory("empty");
    const std::vector<std::string> cases[] = {
        {"--summary"},
        {"--summary", "--csv"},
        {"--summary", "empty"},
        {"--summary", "--summary", "week"},
        {"--summary", "--foods", "week"},
        {"--summary", "--version", "week"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        ExpectUsageRefused(RunReport(args));
    }
    EXPECT_EQ(RunReport({"--summary", "empty"}).err,
              "tav-report: the folders given hold no day file; see tav-report --help\n");
}

TEST(SummaryAverage, RoundsHalvesAwayFromZeroInWholeNumbers) {
    struct Case {
        std::int64_t sum;
        std::int64_t count;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, "0.0"},     {5, 2, "2.5"},
        {9, 4, "2.3"},     // 2.25: a binary-exact half, which printf rounds to even
        {7, 20, "0.4"},    // 0.35: just below the half as a double
        {199, 20, "10.0"}, // 9.95 carries into the whole part
        {2, 3, "0.7"},     {-9, 4, "-2.3"},
        {-1, 30, "0.0"},   {365LL * 2147483647LL, 365, "2147483647.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sum << " / " << c.count);
        EXPECT_EQ(AverageText(c.sum, c.count), c.text);
    }
}

} // namespace
