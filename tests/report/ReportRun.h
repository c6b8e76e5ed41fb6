#pragma once

// Running the real tav-report, or another command, in the test's own folder and reading back
// what it wrote; and day files written there for it to read. TAV_REPORT_EXE names the
// program.

#include "model/DayFile.h"
#include "tests/support/RunCommand.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// The working folder is the test's own, so userfood.txt and day files written here are
// what the program sees.
inline std::string ReportCommand(const std::vector<std::string>& args) {
    std::string command = ShellQuoted(TAV_REPORT_EXE);
    for (const auto& arg : args)
        command.append(" ").append(ShellQuoted(arg));
    return command;
}

inline RunResult RunReport(const std::vector<std::string>& args) {
    return RunCommand(ReportCommand(args));
}

// RunReport in a child that has given up the power to pass over permission bits for good
// (root keeps none of it across exec), so that root meets a read-only or unreadable folder
// as any user does; for any other user it is RunReport.
inline RunResult RunReportAsAnyUser(const std::vector<std::string>& args) {
    const std::string command = ReportCommand(args) + " >run.out 2>run.err";
    const pid_t child = ::fork();
    if (child == 0) {
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testfiles::ReadFile("run.out"),
            testfiles::ReadFile("run.err")};
}

// Whether text is one whole line: a line end at its end and nowhere else.
inline bool IsOneLine(const std::string& text) {
    return text.ends_with('\n') && text.find('\n') == text.size() - 1;
}

// What tav-report does with arguments it cannot use: one line on standard error that says
// why and where the usage is, nothing on standard output, and exit status 2.
inline void ExpectUsageRefused(const RunResult& run) {
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(IsOneLine(run.err)) << run.err;
    EXPECT_EQ(run.err.rfind("tav-report: ", 0), 0u) << run.err;
    EXPECT_TRUE(run.err.ends_with("; see tav-report --help\n")) << run.err;
    EXPECT_EQ(run.out, "");
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The terminal column after each blank-separated word of a line, from column `from` on:
// the right edges of its value columns. A UTF-8 character takes one column.
inline std::vector<std::size_t> WordEnds(const std::string& line, std::size_t from) {
    std::vector<std::size_t> ends;
    std::size_t column = 0;
    bool inWord = false;
    for (const char c : line) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            continue;
        if (inWord && c == ' ' && column > from)
            ends.push_back(column);
        inWord = c != ' ';
        ++column;
    }
    if (inWord && column > from)
        ends.push_back(column);
    return ends;
}

// A personal food of 32767 of every nutrient per gram, so that 40000 g of it give ten-digit
// figures, for userfood.txt.
inline constexpr char kDenseFood[] = "\"Dense\",1,32767,32767,32767,32767\n";

// A day of ten-digit figures in BREAKFAST and, in LUNCH, 153 entries whose weight gives an
// eight-digit day total: 40000 g of kDenseFood, then 65535 g of spinach each.
inline DayMeals WideFiguresDay() {
    DayMeals meals;
    meals[0] = {CFood{234, 40000}};
    meals[2].assign(153, CFood{233, 65535});
    return meals;
}

inline void WriteDay(const std::string& path, const DayMeals& meals) {
    const auto bytes = WriteDayBytes(meals);
    ASSERT_TRUE(bytes.has_value());
    testfiles::WriteFile(path, *bytes);
}
