/*
 * Checks the table that gives the program its texts by number: ranges without gaps, exact wording,
 * and numbers that have no text. FindString returns an optional and so can tell a missing text
 * from an empty one, while LoadString gives an empty string for a missing number. FormatString1
 * fills an argument into a text.
 */
#include "res/StringTable.h"
#include "model/Food.h"
#include "model/FoodDatabase.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The program looks the texts of meals and food groups up as the first number of their range
// plus the meal's or group's number: each of them has its text. (The nutrients' four runs
// are held by tests/model/NutrientInfoTest.cpp, the foods' below.)
TEST(StringTable, EveryRangeHasATextForEachOfItsMembers) {
    struct Range {
        const char* name;
        unsigned first;
        int count;
    };
    const Range ranges[] = {
        {"meals", IDS_MEAL_BASE, NUM_MEALS},
        {"food groups", IDS_GROUP_BASE, NUM_FOOD_GROUPS},
    };
    for (const Range& range : ranges) {
        for (int i = 0; i < range.count; ++i) {
            SCOPED_TRACE(std::string(range.name) + " " + std::to_string(i));
            const auto text = res::FindString(range.first + static_cast<unsigned>(i));
            ASSERT_TRUE(text.has_value());
            EXPECT_FALSE(text->empty());
        }
    }
}

// Also catches a number given to two different texts, because a lookup can return only one of them
// and the other entry then fails to match.
TEST(StringTable, EveryStringIsFoundUnderItsNumber) {
    for (const auto& entry : res::AllStrings()) {
        const auto text = res::FindString(entry.id);
        ASSERT_TRUE(text.has_value()) << entry.id;
        EXPECT_EQ(*text, entry.text) << entry.id;
    }
}

TEST(StringTable, NumberWithoutStringIsNotAnEmptyString) {
    // The layer's numbers are the layer's texts (tests/framework/LayerStringsTest.cpp).
    const unsigned absent[] = {0,     1,     23,    699,   1234,  20051,      21410,
                               21700, 21800, 57344, 57600, 61701, 4294967295u};
    for (unsigned id : absent) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(res::FindString(id).has_value());
        EXPECT_EQ(res::LoadString(id), "");
    }
}

TEST(StringTable, FoodStringsCarryTheirIndexAndBasis) {
    for (unsigned i = 0; i < 234; ++i) {
        SCOPED_TRACE(i);
        // Foods are numbered without gaps from IDS_FOOD_BASE, so the index at the start of a text
        // must equal its distance from the base: 53 gives "53;Salmon, Atlantic [100g".
        const auto text = res::FindString(IDS_FOOD_BASE + i);
        ASSERT_TRUE(text.has_value());
        const std::string prefix = std::to_string(i) + ";";
        EXPECT_TRUE(text->starts_with(prefix)) << *text;
        // The bracket is left open on purpose: the report completes it with the number of units,
        // as in "[100g x 1.5]".
        EXPECT_TRUE(text->ends_with(" [100g")) << *text;
        // A name between the two, and no second semicolon to confuse the index reader.
        EXPECT_GT(text->size(), prefix.size() + 6);
        // The search starts behind the prefix, whose own semicolon would otherwise be found.
        EXPECT_EQ(text->find(';', prefix.size()), std::string_view::npos) << *text;
    }
}

TEST(StringTable, TextsStandExactlyAsTheProgramShowsThem) {
    struct Case {
        unsigned id;
        std::string_view text;
    };
    // Blanks at the ends and doubled blanks are part of the texts. The last one is seven parts
    // separated by line feeds, the first of them empty.
    const Case cases[] = {
        {IDS_MEAL_BASE + 0, "BREAKFAST"},
        {IDS_MEAL_BASE + 3, "SNACK - Afternoon"},
        {IDS_MEAL_BASE + 5, "SNACK - Evening"},
        {IDS_GROUP_BASE + 0, "FINFISH"},
        {IDS_GROUP_BASE + 6, "DAIRY and EGG PRODUCTS"},
        {IDS_GROUP_BASE + 14, "VEGETABLES"},
        {IDS_FOOD_BASE + 53, "53;Salmon, Atlantic [100g"},
        {IDS_FOOD_BASE + 193, "193;Lamb, leg, raw (83% lean, 17% fat) [100g"},
        {IDS_UNITS, " units"},
        {IDS_ANALYSIS_TITLE, "NUTRITIONAL  ANALYSIS"},
        {IDS_FILE_NAME_LABEL, "File name: "},
        {IDS_VALUE_NA, "NA "},
        {IDS_MENU_WINDOW_TILE, "&Tile"},
        {ID_FIND_LOWEST, "Find food lowest in a nutrient"},
        {IDR_TAVTYPE, "\nCV\nCV Document\nCalvorin (*.lpk)\n.lpk\nCalvorin30\nCalvorin 3.0 File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // An optional without a value never equals a text, so a missing number fails here without
        // being dereferenced.
        EXPECT_EQ(res::FindString(c.id), c.text);
    }
}

TEST(StringTable, FormatString1PutsTheArgumentIntoTheProgramsText) {
    EXPECT_EQ(res::FormatString1(IDS_REPORT_VERSION, "3.4"), "tav-report (Calvorin Lipomark) 3.4");
    // An argument that is itself "%1" stays as it is, so the text put in is not searched for marks
    // again.
    EXPECT_EQ(res::FormatString1(IDP_SORT_NO_MEMORY, "%1"), "Not enough memory to sort %1 items.");
}

} // namespace
