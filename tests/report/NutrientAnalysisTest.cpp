/*
 * Checks how a day's food entries become the named, portioned and summed figures of the analysis.
 * The fixture opens a personal food file before each test, because numbers past the built-in foods
 * are looked up through the shared theUserFoodFile. The tests pass a DayMeals, indexed by meal, to
 * BuildNutrientAnalysis, either alone to have totals computed or with totals to be kept. Computed
 * totals are held against worked figures and against CRunningTotals.
 */
#include "report/NutrientAnalysis.h"

#include "model/FoodDatabase.h"
#include "model/RunningTotals.h"
#include "model/UserFoodFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Arguments follow channel order: grams of weight, decigrams of total, saturated and omega-3 fat,
// milligrams of cholesterol.
CNutrients Vector(std::int32_t w, std::int32_t t, std::int32_t s, std::int32_t o, std::int32_t c) {
    CNutrients v;
    v.m_lValue = {w, t, s, o, c};
    return v;
}

// One personal food whose basis is 30 g, so that its portion count differs from a
// built-in food's.
class NutrientAnalysisTest : public testing::Test {
protected:
    void SetUp() override {
        // After the name come the basis weight and the four nutrient figures for that weight. The
        // file must exist before Open reads it.
        testfiles::WriteFile("userfood.txt", "\"Oat bran, toasted\",30,64,12,4,0\n");
        theUserFoodFile.Open("userfood.txt");
    }
    void TearDown() override { theUserFoodFile.Close(); }
};

TEST_F(NutrientAnalysisTest, EntriesReadAsThePrintedFoodLines) {
    struct Case {
        CFood food;
        const char* name;
        const char* foodText;
    };
    // Food 233 is built in, 234 is the personal food and 235 lies past its end. The portion is
    // amount over basis: 45 / 30 gives 1.5, while 1250 / 100 prints as 12 without its fraction.
    // The deleted food shows 1.0 whatever its amount.
    const Case cases[] = {
        {{12, 150}, "Croaker, Atlantic", "Croaker, Atlantic [100g x 1.5]"},
        {{233, 1250}, "Spinach, raw", "Spinach, raw [100g x 12]"},
        {{234, 45}, "Oat bran, toasted", "Oat bran, toasted [ x 1.5]"},
        {{235, 80},
         "Food has been deleted from personal database!",
         "Food has been deleted from personal database! [ x 1.0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.foodText);
        DayMeals meals;
        meals[0].push_back(c.food);
        const AnalysisEntry entry = BuildNutrientAnalysis(meals).meals[0].entries.at(0);
        EXPECT_EQ(entry.nFood, c.food.m_nFood);
        EXPECT_EQ(entry.nAmount, c.food.m_nAmount);
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.foodText, c.foodText);
        EXPECT_EQ(entry.nutrients, GetFoodNutrients(c.food.m_nFood, c.food.m_nAmount));
    }
}

TEST_F(NutrientAnalysisTest, EachEntryIsTruncatedBeforeTheMealIsSummed) {
    DayMeals meals;
    meals[2] = {{30, 150}, {10, 100}}; // Herring, Atlantic and Cod, Atlantic at LUNCH
    meals[4] = {{234, 60}};
    const NutrientAnalysis analysis = BuildNutrientAnalysis(meals);
    EXPECT_EQ(analysis.meals[2].total, Vector(250, 142, 31, 28, 133));
    // 60 g is twice the 30 g basis, so 64, 12, 4, 0 doubles to 128, 24, 8, 0.
    EXPECT_EQ(analysis.meals[4].total, Vector(60, 128, 24, 8, 0));
    EXPECT_EQ(analysis.dayTotal, Vector(310, 270, 55, 36, 133));
}

TEST_F(NutrientAnalysisTest, AllSixMealsAreThereInOrderEvenWhenEmpty) {
    const NutrientAnalysis analysis = BuildNutrientAnalysis(DayMeals{});
    const char* names[] = {"BREAKFAST",         "SNACK - Morning", "LUNCH",
                           "SNACK - Afternoon", "DINNER",          "SNACK - Evening"};
    for (int m = 0; m < NUM_MEALS; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(analysis.meals[m].nMeal, m);
        EXPECT_EQ(analysis.meals[m].name, names[m]);
        EXPECT_TRUE(analysis.meals[m].entries.empty());
        EXPECT_EQ(analysis.meals[m].total, CNutrients{});
    }
    EXPECT_EQ(analysis.dayTotal, CNutrients{});
}

// The printout shows the view's running totals as they are, whatever the entries hold.
TEST_F(NutrientAnalysisTest, GivenTotalsAreKeptAsTheyAre) {
    DayMeals meals;
    meals[0] = {{53, 150}};
    std::array<CNutrients, NUM_MEALS> totals{};
    // These figures cannot come from the entry, so a recomputed total would show.
    totals[0] = Vector(-1, 2, 3, 4, 5);
    const NutrientAnalysis analysis = BuildNutrientAnalysis(meals, totals, Vector(9, 9, 9, 9, 9));
    EXPECT_EQ(analysis.meals[0].total, Vector(-1, 2, 3, 4, 5));
    EXPECT_EQ(analysis.dayTotal, Vector(9, 9, 9, 9, 9));
}

// A meal of cod liver oil whose fat passes the 32-bit range wraps negative: the day total
// of the analysis is still the one the day window shows for the same day.
TEST_F(NutrientAnalysisTest, TheComputedTotalsAreTheDayWindows) {
    constexpr unsigned COD_LIVER_OIL = 126;
    DayMeals meals;
    // For 3300 equal entries to pass 2147483647, each must hold at least 650753 decigrams of fat,
    // hence the huge amount.
    meals[0].assign(3300, CFood{COD_LIVER_OIL, 65535});
    meals[4] = {{53, 150}};
    CRunningTotals window;
    window.Recalc(meals);
    // Without a wrapped total here, the comparisons below would say nothing about overflow.
    ASSERT_LT(window.MealTotal(0)[NUT_TOTAL_FAT], 0);
    const NutrientAnalysis analysis = BuildNutrientAnalysis(meals);
    for (int m = 0; m < NUM_MEALS; ++m)
        EXPECT_EQ(analysis.meals[m].total, window.MealTotal(m));
    EXPECT_EQ(analysis.dayTotal, window.DayTotal());
}

} // namespace
