/*
 * Runs EscapeControls over a table of texts and compares the results byte for byte. Control
 * characters become letter escapes or three octal digits and a backslash is doubled, while
 * printable UTF-8 and Latin-1 letters pass unchanged.
 */
#include "report/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EscapeControls, ShowsControlCharactersAsLsDoesAndLeavesTheRest) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    // Some literals are split because a hex escape would take in the digit 2 after it. A text with
    // a zero byte needs its length given. In the cut character, \xe2 passes as a Latin-1 letter,
    // while \x82 lies in the C1 range and becomes \202.
    const Case cases[] = {
        {"plain", "2026-12-14.lpk", "2026-12-14.lpk"},
        {"a line feed", "day\nTOTAL.lpk", "day\\nTOTAL.lpk"},
        {"the letter escapes", std::string("\a\b\t\n\v\f\r", 7), "\\a\\b\\t\\n\\v\\f\\r"},
        {"a title sequence", "\033]0;owned\007.lpk", "\\033]0;owned\\a.lpk"},
        {"a clear screen", "\033[2J", "\\033[2J"},
        {"a zero byte and DEL", std::string("a\0b\x7f", 4), "a\\000b\\177"},
        {"a backslash", "a\\nb", "a\\\\nb"},
        {"UTF-8 text", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\xb2",
         "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\xb2"},
        {"a C1 control as UTF-8",
         "a\xc2\x9b"
         "2Jb",
         "a\\302\\2332Jb"},
        {"a C1 control as a byte",
         "a\x9b"
         "2J",
         "a\\2332J"},
        {"the last character before C1, and the first after", "\xc2\x80\xc2\x9f\xc2\xa0",
         "\\302\\200\\302\\237\xc2\xa0"},
        {"Latin-1 letters, not UTF-8", "\xe9t\xe9.lpk", "\xe9t\xe9.lpk"},
        {"a cut character before a control", "\xe2\x82\n", "\xe2\\202\\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EscapeControls(c.in), c.out);
    }
}

} // namespace
