/*
 * Checks the parser that takes a path out of an open command, and the function that writes such a
 * command. The parser gives the path only when the entire message is one command with an absolute
 * path, and nothing otherwise. The final test joins both functions and expects the path back
 * unchanged.
 */
#include "platform/core/OpenCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ParseOpenCommand, AcceptsExactlyOneOpenCommand) {
    struct Case {
        const char* name;
        std::string message;
        std::optional<std::string> path;
    };
    // The prefix has 7 bytes, the suffix 3 and the slash 1, so 11 are taken off to make a message
    // of exactly MAX_OPEN_MESSAGE bytes. One more x in the next case passes the limit.
    const std::string longPath = "/" + std::string(MAX_OPEN_MESSAGE - 11, 'x');
    // Prefix and suffix need 10 bytes together. The overlap case has 9, because one quote would
    // have to serve both, and is refused. The cases with a NUL give their length, 20 and 19, since
    // a string made from the literal alone would end at the NUL.
    const Case cases[] = {
        {"plain path", "[open(\"/home/ann/monday.lpk\")]", "/home/ann/monday.lpk"},
        {"blanks kept", "[open(\"/home/ann/my days/a b.lpk\")]", "/home/ann/my days/a b.lpk"},
        {"quotes inside run to the final quote", "[open(\"/d/say \"hi\").lpk\")]",
         "/d/say \"hi\").lpk"},
        {"UTF-8",
         "[open(\"/d/Fr\xc3\xbchst\xc3\xbc"
         "ck.lpk\")]",
         "/d/Fr\xc3\xbchst\xc3\xbc"
         "ck.lpk"},
        // A file name is bytes, whatever their encoding.
        {"not UTF-8", "[open(\"/d/caf\xe9 \xff\xfe.lpk\")]", "/d/caf\xe9 \xff\xfe.lpk"},
        {"longest message", "[open(\"" + longPath + "\")]", longPath},
        {"one byte too long", "[open(\"" + longPath + "x\")]", std::nullopt},
        {"empty path", "[open(\"\")]", std::nullopt},
        {"prefix and suffix overlap", "[open(\")]", std::nullopt},
        {"prefix only", "[open(\"", std::nullopt},
        {"empty message", "", std::nullopt},
        {"relative path", "[open(\"monday.lpk\")]", std::nullopt},
        {"relative path with a colon", "[open(\":x.lpk\")]", std::nullopt},
        {"relative path with a tilde", "[open(\"~/x.lpk\")]", std::nullopt},
        {"text after", "[open(\"/d/a.lpk\")]x", std::nullopt},
        {"line feed after", "[open(\"/d/a.lpk\")]\n", std::nullopt},
        {"text before", " [open(\"/d/a.lpk\")]", std::nullopt},
        {"other command", "[close(\"/d/a.lpk\")]", std::nullopt},
        {"upper case", "[OPEN(\"/d/a.lpk\")]", std::nullopt},
        {"unquoted", "[open(/d/a.lpk)]", std::nullopt},
        {"NUL in path", std::string("[open(\"/d/a\0b.lpk\")]", 20), std::nullopt},
        {"NUL at end", std::string("[open(\"/d/a.lpk\")]\0", 19), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseOpenCommand(c.message), c.path);
    }
}

TEST(ParseOpenCommand, ReadsWhatMakeOpenCommandWrites) {
    // The path contains a complete command itself, so the test passes only if the outermost prefix
    // and suffix are the ones removed.
    const std::string path = "/d/\"quoted\" [open(\"x\")] caf\xe9.lpk";
    EXPECT_EQ(ParseOpenCommand(MakeOpenCommand(path)), path);
}

} // namespace
