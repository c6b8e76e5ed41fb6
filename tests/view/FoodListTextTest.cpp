#include "view/FoodListText.h"

#include <gtest/gtest.h>

namespace {

TEST(FoodListString, IsTheNameCutBeforeTheBracket) {
    EXPECT_EQ(FoodListString(12), "12;Croaker, Atlantic ");
    EXPECT_EQ(FoodListString(233), "233;Spinach, raw ");
}

TEST(EntryListString, PutsABlankBeforeTheBracketAndClosesIt) {
    struct Case {
        unsigned food;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0;Anchovy, European  [100g]"},
        {12, "12;Croaker, Atlantic  [100g]"},
        {53, "53;Salmon, Atlantic  [100g]"},
        // Not a built-in food: the name as the database gives it (no personal file here).
        {234, "9999;Food has been deleted from personal database!"},
        {65535, "9999;Food has been deleted from personal database!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        EXPECT_EQ(EntryListString(c.food), c.expected);
    }
}

TEST(ListItemDisplayText, ShowsADashInPlaceOfTheIndex) {
    struct Case {
        const char* item;
        const char* shown;
    };
    const Case cases[] = {
        {"12;Croaker, Atlantic ", "- Croaker, Atlantic "},
        {"0;Anchovy, European  [100g]", "- Anchovy, European  [100g]"},
        {"233;Spinach; raw", "- Spinach; raw"}, // only the first semicolon counts
        {";text", "- text"},
        {"no semicolon", "no semicolon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(ListItemDisplayText(c.item), c.shown);
    }
}

} // namespace
