#include "model/FoodName.h"
#include "model/FoodDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SplitFoodName, PartsTheIndexTheNameAndTheBasis) {
    struct Case {
        const char* text;
        const char* index;
        const char* name;
        const char* basis;
    };
    const Case cases[] = {
        {"12;Croaker, Atlantic [100g", "12;", "Croaker, Atlantic ", "[100g"},
        {"240;Oat bran, toasted", "240;", "Oat bran, toasted", ""}, // a personal food
        {"9999;Food has been deleted from personal database!", "9999;",
         "Food has been deleted from personal database!", ""},
        // The index ends at the first ';', the name at the first '[' after it.
        {"233;Spinach; raw", "233;", "Spinach; raw", ""},
        {"240;Soup [thick]; [hot", "240;", "Soup ", "[thick]; [hot"},
        {"12;[100g", "12;", "", "[100g"},
        {";text", ";", "text", ""},
        {"no semicolon [x", "", "no semicolon ", "[x"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        const FoodNameParts parts = SplitFoodName(text);
        EXPECT_EQ(parts.index, c.index);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.basis, c.basis);
        // Views into the text, one after the other.
        EXPECT_EQ(parts.index.data(), text.data());
        EXPECT_EQ(parts.name.data(), text.data() + parts.index.size());
        EXPECT_EQ(parts.basis.data(), parts.name.data() + parts.name.size());
    }
}

TEST(FoodNameIndex, ReadsTheLeadingDigits) {
    struct Case {
        const char* text;
        unsigned food;
    };
    const Case cases[] = {
        {"0;Anchovy, European ", 0}, {"12;Croaker, Atlantic  [100g]", 12},
        {"233;Spinach, raw ", 233},  {"9999;Food has been deleted from personal database!", 9999},
        {";no digits", 0},           {"12a;", 12},
        {"65535;", 65535},           {"65537;", 1}, // kept to 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FoodNameIndex(c.text), c.food);
    }
}

// The lists and the reports take the parts apart on this: each built-in name text is its
// own index, a name that one blank parts from the basis, and the basis.
TEST(SplitFoodName, EveryBuiltInNameHasItsIndexANameAndItsBasis) {
    for (unsigned food = 0; food < NUM_BUILTIN_FOODS; ++food) {
        SCOPED_TRACE(food);
        const std::string text = GetFoodName(food);
        const FoodNameParts parts = SplitFoodName(text);
        EXPECT_EQ(FoodNameIndex(text), food);
        EXPECT_EQ(parts.index, std::to_string(food) + ";");
        EXPECT_GE(parts.name.size(), 2u);
        EXPECT_TRUE(parts.name.ends_with(' ') && !parts.name.ends_with("  "));
        EXPECT_EQ(parts.basis, "[100g");
    }
}

} // namespace
