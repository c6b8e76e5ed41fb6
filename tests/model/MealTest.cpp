/*
 * Checks how a meal's entries, each a food index with an amount in grams, add up to one nutrient
 * vector, and how the entries of one meal are appended to another or to itself.
 */
#include "model/Food.h"
#include "model/UserFoodFile.h"
#include "tests/model/NutrientValues.h"

#include <gtest/gtest.h>

namespace {

TEST(Meal, TotalTruncatesEachEntryBeforeTheSum) {
    // Without personal foods, index 9000 can't name an entry of a file left open by another test.
    theUserFoodFile.Close();
    struct Case {
        const char* name;
        CMeal meal;
        CNutrients total;
    };
    // Herring gives 25 omega-3 for 150 g but 8 for 50 g, so three such entries make 24. The
    // deleted food adds 1 g, not its 300.
    const Case cases[] = {
        {"empty meal", {}, Vec(0, 0, 0, 0, 0)},
        {"herring 150 g and cod 100 g", {{30, 150}, {10, 100}}, Vec(250, 142, 31, 28, 133)},
        {"three times 50 g of herring", {{30, 50}, {30, 50}, {30, 50}}, Vec(150, 135, 30, 24, 90)},
        {"a deleted food weighs 1 g", {{30, 150}, {9000, 300}}, Vec(151, 135, 30, 25, 90)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetMealTotal(c.meal), c.total);
    }
}

TEST(Meal, AppendCopiesKeepsOrderAndSource) {
    const CMeal src = {{30, 150}, {10, 100}, {233, 5}};
    CMeal dest = {{149, 10}};
    AppendCopies(src, dest);
    EXPECT_EQ(dest, (CMeal{{149, 10}, {30, 150}, {10, 100}, {233, 5}}));
    EXPECT_EQ(src, (CMeal{{30, 150}, {10, 100}, {233, 5}}));
}

TEST(Meal, AppendCopiesOfAMealToItselfDoublesIt) {
    CMeal meal = {{30, 150}, {10, 100}};
    meal.shrink_to_fit(); // so that appending must grow the storage it copies from
    AppendCopies(meal, meal);
    EXPECT_EQ(meal, (CMeal{{30, 150}, {10, 100}, {30, 150}, {10, 100}}));
}

} // namespace
