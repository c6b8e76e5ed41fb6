#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Kind = StartupRequest::Kind;
using Args = std::vector<std::string>;

TEST(CommandLineTest, TellsANewDayNothingOrTheFilesToOpen) {
    const struct {
        Args args;
        Kind kind;
        Args paths;
    } cases[] = {
        {{}, Kind::NewDay, {}},
        {{"-e"}, Kind::Nothing, {}},
        {{"-E"}, Kind::Nothing, {}},
        {{"/e"}, Kind::Nothing, {}},
        {{"/E"}, Kind::Nothing, {}},
        {{"-embedding"}, Kind::Nothing, {}},
        {{"-Exchange"}, Kind::Nothing, {}},
        {{"-e", "monday.lpk"}, Kind::Nothing, {}},
        // On this system an argument starting with "/e" is an absolute path.
        {{"/etc/days/monday.lpk"}, Kind::OpenFiles, {"/etc/days/monday.lpk"}},
        {{"/Eve.lpk"}, Kind::OpenFiles, {"/Eve.lpk"}},
        {{"e"}, Kind::OpenFiles, {"e"}},
        {{"-"}, Kind::OpenFiles, {"-"}},
        {{"monday.lpk"}, Kind::OpenFiles, {"monday.lpk"}},
        {{"my days/monday.lpk"}, Kind::OpenFiles, {"my days/monday.lpk"}},
        // A file name is bytes, whatever their encoding.
        {{"caf\xe9.lpk"}, Kind::OpenFiles, {"caf\xe9.lpk"}},
        {{":day.lpk"}, Kind::OpenFiles, {":day.lpk"}},
        // Each argument is a day of its own, in the order given.
        {{"my", "day.lpk"}, Kind::OpenFiles, {"my", "day.lpk"}},
        {{"b.lpk", "a.lpk", "b.lpk"}, Kind::OpenFiles, {"b.lpk", "a.lpk", "b.lpk"}},
        {{"/e", "monday.lpk"}, Kind::OpenFiles, {"/e", "monday.lpk"}},
        // A name starting with a dash, after "--" or with its folder.
        {{"--", "-x.lpk"}, Kind::OpenFiles, {"-x.lpk"}},
        {{"--", "-e", "--", "--help"}, Kind::OpenFiles, {"-e", "--", "--help"}},
        {{"./-x.lpk"}, Kind::OpenFiles, {"./-x.lpk"}},
        {{"--"}, Kind::NewDay, {}},
        // An empty argument names no file.
        {{""}, Kind::NewDay, {}},
        {{"", "monday.lpk", ""}, Kind::OpenFiles, {"monday.lpk"}},
        // "-e" is the desktop's only as the first argument.
        {{"monday.lpk", "-e"}, Kind::OpenFiles, {"monday.lpk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const StartupRequest request = ParseCommandLine(c.args);
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.paths, c.paths);
    }
}

// What is answered on the terminal: help and version before anything else, then an option
// the program does not know; nothing for a command line the window carries out.
TEST(CommandLineTest, AnswersHelpVersionAndUnknownOptionsOnTheTerminal) {
    const std::string help = "Usage: tav [DAY.lpk]...\n";
    const std::string version = "tav (Calvorin Lipomark) " TAV_PROJECT_VERSION "\n";
    const auto refusal = [](const std::string& option) {
        return "tav: unrecognized option '" + option +
               "'\nTry 'tav --help' for more information.\n";
    };
    const struct {
        Args args;
        std::optional<int> status;
        std::string out; // its start
        std::string err;
    } cases[] = {
        {{"--help"}, 0, help, ""},
        {{"-h"}, 0, help, ""},
        {{"--version"}, 0, version, ""},
        {{"monday.lpk", "--version", "--help"}, 0, version, ""},
        {{"--frobnicate", "--help"}, 0, help, ""},
        {{"--frobnicate"}, 2, "", refusal("--frobnicate")},
        {{"-x.lpk"}, 2, "", refusal("-x.lpk")},
        {{"monday.lpk", "-e"}, 2, "", refusal("-e")},
        {{"--help=all"}, 2, "", refusal("--help=all")},
        // The option is echoed so that it cannot steer the terminal.
        {{"-\x1b]0;title\a"}, 2, "", refusal("-\\033]0;title\\a")},
        {{}, std::nullopt, "", ""},
        {{"-e"}, std::nullopt, "", ""},
        {{"-", "monday.lpk"}, std::nullopt, "", ""},
        {{"--", "--help", "--frobnicate"}, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::ostringstream out;
        std::ostringstream err;
        std::optional<int> status = AnswerHelpOrVersion(c.args, out, err);
        if (!status)
            status = RefuseUnknownOption(c.args, err);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(out.str().substr(0, c.out.size()), c.out);
        EXPECT_EQ(out.str().empty(), c.out.empty());
        EXPECT_EQ(err.str(), c.err);
    }
}

} // namespace
