// The built-in food table: the bounds every row keeps, the rows whose values are
// given exactly, and orderings that a food mapped to the wrong data would break.
#include "model/FoodDatabase.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using Row = std::array<std::uint16_t, NUM_NUTRIENTS>;

Row RowOf(unsigned nFood) {
    Row row{};
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        row[c] = g_foodTable[nFood][c];
    return row;
}

std::string Trace(unsigned nFood, const char* name) {
    return "food " + std::to_string(nFood) + " " + name;
}

constexpr unsigned EGG_YOLK = 148;
constexpr unsigned LINSEED_OIL = 154;

TEST(FoodTable, EveryRowHasTheBasisWeightAndFatWithinBounds) {
    for (unsigned nFood = 0; nFood < NUM_BUILTIN_FOODS; ++nFood) {
        SCOPED_TRACE("food " + std::to_string(nFood));
        const Row row = RowOf(nFood);
        EXPECT_EQ(row[NUT_WEIGHT], 100);
        EXPECT_LE(row[NUT_TOTAL_FAT], 1000);
        EXPECT_LE(row[NUT_SAT_FAT], row[NUT_TOTAL_FAT]);
        EXPECT_LE(row[NUT_OMEGA3], row[NUT_TOTAL_FAT]);
    }
}

TEST(FoodTable, GivenRowsHoldTheirExactValues) {
    struct Case {
        unsigned nFood;
        const char* name;
        Row row;
    };
    const Case cases[] = {
        {0, "Anchovy, European", {100, 48, 13, 14, 0}},
        {10, "Cod, Atlantic", {100, 7, 1, 3, 43}},
        {30, "Herring, Atlantic", {100, 90, 20, 17, 60}},
        {53, "Salmon, Atlantic", {100, 54, 8, 14, 0}},
        {126, "Cod liver oil", {100, 1000, 176, 192, 570}},
        {128, "Menhaden oil", {100, 1000, 336, 217, 521}},
        {131, "Chuck, blade roast, all grades, lean and fat, raw", {100, 236, 100, 3, 73}},
        {144, "Cheese, Cheddar", {100, 331, 211, 4, 105}},
        {148, "Egg yolk, chicken, raw", {100, 329, 99, 1, 1281}},
        {149, "Butter", {100, 811, 505, 12, 219}},
        {154, "Linseed oil", {100, 1000, 94, 533, 0}},
        {165, "Rapeseed oil (Canola)", {100, 1000, 68, 111, 0}},
        {182, "Soybean oil", {100, 1000, 144, 68, 0}},
        {190, "Avocados, California, raw", {100, 173, 26, 1, 0}},
        {209, "Walnuts, English or Persian", {100, 619, 56, 68, 0}},
        {217, "Chicken, broiler fryers, flesh and skin, giblets, neck, raw", {100, 148, 42, 1, 90}},
        {224, "Broccoli, raw", {100, 4, 0, 1, 0}},
        {233, "Spinach, raw", {100, 4, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.nFood, c.name));
        EXPECT_EQ(RowOf(c.nFood), c.row);
    }
}

TEST(FoodTable, PureOilsAreAllFat) {
    struct Case {
        unsigned nFood;
        const char* name;
    };
    const Case cases[] = {
        {126, "Cod liver oil"},  {127, "Herring oil"},   {128, "Menhaden oil"},
        {129, "MaxEPA"},         {130, "Salmon oil"},    {154, "Linseed oil"},
        {165, "Rapeseed oil"},   {166, "Rice bran oil"}, {182, "Soybean oil"},
        {187, "Tomatoseed oil"}, {188, "Walnut oil"},    {189, "Wheat germ oil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Trace(c.nFood, c.name));
        EXPECT_EQ(g_foodTable[c.nFood][NUT_TOTAL_FAT], 1000);
    }
}

TEST(FoodTable, EggYolkHoldsTheLargestValueOfTheTable) {
    const std::uint16_t nYolk = g_foodTable[EGG_YOLK][NUT_CHOLESTEROL];
    for (unsigned nFood = 0; nFood < NUM_BUILTIN_FOODS; ++nFood) {
        if (nFood == EGG_YOLK)
            continue;
        SCOPED_TRACE("food " + std::to_string(nFood));
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            EXPECT_LT(g_foodTable[nFood][c], nYolk) << "channel " << c;
    }
}

TEST(FoodTable, LinseedOilHoldsTheMostOmega3) {
    for (unsigned nFood = 0; nFood < NUM_BUILTIN_FOODS; ++nFood) {
        if (nFood == LINSEED_OIL)
            continue;
        SCOPED_TRACE("food " + std::to_string(nFood));
        EXPECT_LT(g_foodTable[nFood][NUT_OMEGA3], g_foodTable[LINSEED_OIL][NUT_OMEGA3]);
    }
}

TEST(FoodTable, FishOilsHoldAtLeastATenthOmega3) {
    for (unsigned nFood = 126; nFood <= 130; ++nFood) {
        SCOPED_TRACE("food " + std::to_string(nFood));
        EXPECT_GE(g_foodTable[nFood][NUT_OMEGA3], 100);
    }
}

TEST(FoodTable, PlantFoodsHoldNoCholesterol) {
    struct Case {
        const char* name;
        unsigned nFirst;
        unsigned nLast;
    };
    const Case cases[] = {
        {"cereal grains", 137, 143},
        {"margarines", 155, 163},
        {"rapeseed and rice bran oils", 165, 166},
        {"soybean oils", 182, 184},
        {"tomatoseed, walnut and wheat germ oils", 187, 189},
        {"fruits", 190, 192},
        {"legumes", 196, 202},
        {"nuts and seeds", 203, 209},
        {"vegetables", 222, 233},
    };
    for (const auto& c : cases) {
        for (unsigned nFood = c.nFirst; nFood <= c.nLast; ++nFood) {
            SCOPED_TRACE(Trace(nFood, c.name));
            EXPECT_EQ(g_foodTable[nFood][NUT_CHOLESTEROL], 0);
        }
    }
}

TEST(FoodTable, FatterCutsHoldMoreFat) {
    struct Case {
        const char* name;
        unsigned nLeaner;
        unsigned nFatter;
    };
    const Case cases[] = {
        {"cod, herring", 10, 30},
        {"T-bone lean only, lean and fat", 135, 136},
        {"beef round, separable beef fat", 133, 134},
        {"milk, heavy cream", 147, 146},
        {"pork ham, separable pork fat", 213, 216},
        {"chicken light meat, dark meat", 219, 218},
        {"chicken dark meat, skin", 218, 220},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(g_foodTable[c.nLeaner][NUT_TOTAL_FAT], g_foodTable[c.nFatter][NUT_TOTAL_FAT]);
    }
}

} // namespace
