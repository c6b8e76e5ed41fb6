// Runs the tav program itself for what it answers on the terminal, with no window.

#include "tests/support/RunCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// tav with the arguments (shell words) in an environment of no display at all, unless env
// names one; a program that opened a window instead is stopped after a while. redirect
// sends its output elsewhere (">/dev/full").
RunResult RunTav(const std::string& args, const std::string& env = "",
                 const std::string& redirect = "") {
    return RunCommand("{ env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + env +
                      " timeout 20 " + ShellQuoted(TAV_EXE) + " " + args + " " + redirect + "; }");
}

TEST(TavProgram, HelpAndVersionNeedNoDisplay) {
    const RunResult help = RunTav("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: tav [DAY.lpk]...\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const RunResult version = RunTav("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tav (Calvorin Lipomark) " TAV_PROJECT_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

TEST(TavProgram, HelpThatCannotBeWrittenFails) {
    const RunResult run = RunTav("--help", "", ">/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tav: standard output could not be written.\n");
}

// Qt's own options are taken first; what is left and unknown is refused as wrong usage.
TEST(TavProgram, AnUnknownOptionIsRefusedWithAPointerToHelp) {
    // Qt wants a runtime folder of the user's alone.
    std::filesystem::create_directory("runtime");
    std::filesystem::permissions("runtime", std::filesystem::perms::owner_all);
    const RunResult run =
        RunTav("-platform offscreen --frobnicate",
               "XDG_RUNTIME_DIR=" + std::filesystem::absolute("runtime").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "tav: unrecognized option '--frobnicate'\nTry 'tav --help' for more information.\n");
}

} // namespace
