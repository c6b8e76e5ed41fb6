#include "view/FoodSearch.h"

#include "view/FoodListText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParseFoodSearch, IgnoresAnEmptyTextAndALoneExclamationMark) {
    EXPECT_FALSE(ParseFoodSearch(QString()));
    EXPECT_FALSE(ParseFoodSearch(QStringLiteral("!")));
}

TEST(ParseFoodSearch, TakesALeadingExclamationMarkAsNegation) {
    struct Case {
        const char* typed;
        const char* text;
        bool negated;
    };
    const Case cases[] = {
        {"Fish", "fish", false}, {"!fish", "fish", true}, {"!!x", "!x", true},
        {"a!", "a!", false},     {" Cod", " cod", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto search = ParseFoodSearch(QString::fromLatin1(c.typed));
        ASSERT_TRUE(search);
        EXPECT_EQ(search->text, QString::fromLatin1(c.text));
        EXPECT_EQ(search->bNegated, c.negated);
    }
}

TEST(FoodSearchMatches, MatchesTheNameInAnyCaseButNeverTheIndex) {
    struct Case {
        const char* typed;
        std::string item;
        bool matches;
    };
    // Longer than any line of a food file, as a caller may still pass.
    const std::string longer = "7;" + std::string(300, 'x') + "Smoked SALMON";
    const Case cases[] = {
        {"salmon", "53;Salmon, Atlantic ", true},
        {"SALMON", "53;Salmon, Atlantic ", true},
        {"atlantic", "12;Croaker, Atlantic ", true},
        {"!fish", "12;Croaker, Atlantic ", true},
        {"!fish", "126;Cod liver oil ", true},
        {"!fish", "129;MaxEPA, concentrated fish body oils ", false},
        {"!FISH", "129;MaxEPA, concentrated fish body oils ", false},
        {"12", "12;Croaker, Atlantic ", false},
        {"53", "53;Salmon, Atlantic ", false},
        {";", "53;Salmon, Atlantic ", false},
        {"!12", "12;Croaker, Atlantic ", true},
        {"60%", "185;Spread, margarine-like, 60% fat ", true},
        // The index and its semicolon count as blanks.
        {" salmon", "53;Salmon, Atlantic ", true},
        {"smoked salmon", longer, true},
        {"!salmon", longer, false},
        {"7", longer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.item);
        const auto search = ParseFoodSearch(QString::fromLatin1(c.typed));
        ASSERT_TRUE(search);
        EXPECT_EQ(FoodSearchMatches(*search, c.item), c.matches);
    }
}

// A personal name is searched as the list shows it: its bytes as UTF-8, or as Latin-1
// where they are not UTF-8.
TEST(FoodSearchMatches, SearchesANameAsItIsShown) {
    struct Case {
        const char* typed; // UTF-8
        const char* item;
        bool matches;
    };
    const Case cases[] = {
        {"CR\xc3\x88ME",
         "236;Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
         "e",
         true},
        {"CR\xc3\x88ME",
         "237;Cr\xe8me fra\xee"
         "che",
         true},
        {"cr\xc3\xa8me", "238;Creme", false},
        {"!\xc3\xa8", "238;Creme", true},
        {"!\xc3\xa8", "237;Cr\xe8me", false},
        {"creme", "237;Cr\xe8me", false},
        {"fra\xc3\xae",
         "237;Cr\xe8me fra\xee"
         "che",
         true},
        // The Kelvin sign's lower case is an ASCII k.
        {"\xe2\x84\xaa"
         "ale",
         "226;Kale, raw ", true},
        // The index stays blank in a name that is not ASCII.
        {"237", "237;Cr\xe8me", false},
        {" cr", "237;Cr\xe8me", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.item);
        const auto search = ParseFoodSearch(QString::fromUtf8(c.typed));
        ASSERT_TRUE(search);
        EXPECT_EQ(FoodSearchMatches(*search, c.item), c.matches);
    }
}

} // namespace
