#include "view/FoodSearch.h"

#include "view/FoodListText.h"

#include <gtest/gtest.h>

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
        const char* item;
        bool matches;
    };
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.item);
        const auto search = ParseFoodSearch(QString::fromLatin1(c.typed));
        ASSERT_TRUE(search);
        EXPECT_EQ(FoodSearchMatches(*search, c.item), c.matches);
    }
}

} // namespace
