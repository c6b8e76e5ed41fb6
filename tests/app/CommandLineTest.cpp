#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Kind = StartupRequest::Kind;

TEST(CommandLineTest, TellsANewDayNothingOrTheFileToOpen) {
    const struct {
        const char* line;
        Kind kind;
    } cases[] = {
        {"", Kind::NewDay},
        {"-e", Kind::Nothing},
        {"-E", Kind::Nothing},
        {"/e", Kind::Nothing},
        {"/E", Kind::Nothing},
        {"-embedding", Kind::Nothing},
        {"-Exchange", Kind::Nothing},
        // On this system a line starting with "/e" is an absolute path.
        {"/etc/days/monday.lpk", Kind::OpenFile},
        {"/Eve.lpk", Kind::OpenFile},
        {"-x", Kind::OpenFile},
        {"e", Kind::OpenFile},
        {"monday.lpk", Kind::OpenFile},
        {"my days/monday.lpk", Kind::OpenFile},
        // A file name is bytes, whatever their encoding.
        {"caf\xe9.lpk", Kind::OpenFile},
        {":day.lpk", Kind::OpenFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const StartupRequest request = ParseCommandLine(c.line);
        EXPECT_EQ(request.kind, c.kind);
        EXPECT_EQ(request.path, c.kind == Kind::OpenFile ? c.line : "");
    }
}

} // namespace
