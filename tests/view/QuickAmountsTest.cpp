/*
 * Checks the grams that a quick-input menu command stands for. QuickAmount takes a command ID and
 * a food's basis weight and gives the grams, or nothing if the ID is no choice or the amount does
 * not fit 16 bits. ServingAmount does the servings part by position in the menu.
 */
#include "view/QuickAmounts.h"

#include "res/ResourceIds.h"

#include <gtest/gtest.h>

namespace {

TEST(QuickAmounts, EachChoiceGivesItsGrams) {
    // The choices of a group have consecutive IDs, so an offset from the first ID picks one:
    // SERVING + 3 is the fourth serving, .33.
    constexpr unsigned SERVING = ID_QUICK_SERVING_FIRST;
    constexpr unsigned OUNCE = ID_QUICK_OUNCE_FIRST;
    constexpr unsigned GRAM = ID_QUICK_GRAM_FIRST;
    struct Case {
        const char* name;
        unsigned nID;
        std::uint16_t basis;
        std::optional<std::uint16_t> grams;
    };
    // Fractions are cut off, not rounded: .25 of 30 g is 7.5 and gives 7, .33 of 30 g is 9.9 and
    // gives 9, and 8 oz, about 226.8 g, gives 226. The upper limit is exact: 5 times 13107 is
    // 65535 and still fits, 5 times 13108 is 65540 and does not.
    const Case cases[] = {
        // Built-in foods are per 100 g; the single-precision .33 gives 33, not 32.
        {".1 of 100 g", SERVING + 0, 100, 10},
        {".33 of 100 g", SERVING + 3, 100, 33},
        {"5 of 100 g", SERVING + 11, 100, 500},
        // A personal food's basis weight.
        {".1 of 30 g", SERVING + 0, 30, 3},
        {".25 of 30 g", SERVING + 2, 30, 7},
        {".33 of 30 g", SERVING + 3, 30, 9},
        // A deleted food's basis is 1: below 2 every serving truncates to 0 and becomes 1.
        {".1 of 1 g", SERVING + 0, 1, 1},
        {"1.5 of 1 g", SERVING + 7, 1, 1},
        {"2 of 1 g", SERVING + 8, 1, 2},
        // Five digits stay whole; past 65535 g an amount does not fit and none is given.
        {"5 of 2000 g", SERVING + 11, 2000, 10000},
        {"2 of 30000 g", SERVING + 8, 30000, 60000},
        {"3 of 30000 g", SERVING + 9, 30000, std::nullopt},
        {"5 of 13107 g", SERVING + 11, 13107, 65535},
        {"5 of 13108 g", SERVING + 11, 13108, std::nullopt},
        {"1 oz", OUNCE + 0, 100, 28},
        {"3 oz", OUNCE + 2, 100, 85},
        {"8 oz", OUNCE + 7, 100, 226},
        {"10 g", GRAM + 0, 100, 10},
        {"150 g", GRAM + 5, 1, 150},
        {"500 g", GRAM + 9, 100, 500},
        {"the units label", 0, 100, std::nullopt},
        {"after the servings", ID_QUICK_SERVING_LAST + 1, 100, std::nullopt},
        {"after the ounces", ID_QUICK_OUNCE_LAST + 1, 100, std::nullopt},
        {"after the grams", ID_QUICK_GRAM_LAST + 1, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuickAmount(c.nID, c.basis), c.grams);
    }
}

TEST(QuickAmounts, BuiltInFoodsGetTheServingsOfTheirMenu) {
    // In the order of g_servingChoices, whose text names the choice when a value is wrong.
    const std::uint16_t expected[NUM_SERVING_CHOICES] = {10,  20,  25,  33,  50,  75,
                                                         100, 150, 200, 300, 400, 500};
    for (int i = 0; i < NUM_SERVING_CHOICES; ++i)
        EXPECT_EQ(ServingAmount(i, 100), expected[i]) << g_servingChoices[i].szText;
}

} // namespace
