/*
 * Runs WrapWords over a table of texts and widths and compares the lines it returns. Breaks fall
 * at blanks and line feeds, and a word is cut only when it is longer than a whole line.
 */
#include "report/TextWrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WrapWords, BreaksAtBlanksAndCutsWhatCannotBreak) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t width;
        std::vector<std::string> lines;
    };
    // "a bcdef" at width 3 gives "a", then "bcd" and "ef": the long word starts on a line of its
    // own. The accented letters take two bytes each, so a width of 2 holds four bytes.
    const Case cases[] = {
        {"fits exactly", "abc def", 7, {"abc def"}},
        {"breaks at the blank", "abc def", 6, {"abc", "def"}},
        {"blanks at a break are dropped", "ab   cd", 3, {"ab", "cd"}},
        {"word longer than a line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"cut word goes on after a short one", "a bcdef", 3, {"a", "bcd", "ef"}},
        {"line feed starts a new line", "ab\ncd", 10, {"ab", "cd"}},
        {"trailing line feed gives an empty last line", "ab\n", 10, {"ab", ""}},
        {"empty text is one empty line", "", 5, {""}},
        {"characters, not bytes, are counted",
         "\xC3\xA4\xC3\xB6 \xC3\xBC",
         2,
         {"\xC3\xA4\xC3\xB6", "\xC3\xBC"}},
        {"a cut never splits a character",
         "\xC3\xA4\xC3\xB6\xC3\xBC",
         2,
         {"\xC3\xA4\xC3\xB6", "\xC3\xBC"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapWords(c.text, c.width), c.lines);
    }
}

} // namespace
