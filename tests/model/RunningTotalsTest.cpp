/*
 * Checks the totals kept for each meal and for the day while entries are added, removed and
 * replaced. A case is a list of steps that Apply carries out on a fresh CRunningTotals, after
 * which the meals and the day are compared with written-out figures. The day is kept apart from
 * the meals, so whether it still equals their sum is checked as well.
 */
#include "model/RunningTotals.h"
#include "model/UserFoodFile.h"
#include "tests/model/NutrientValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum class Op { Add, Remove, Replace, ClearMeal };

// For ClearMeal both vectors stay at zero and are not read; for Replace, v is what the entry held
// before.
struct Step {
    Op op;
    int meal;
    CNutrients v{};
    CNutrients now{}; // Replace: what the entry holds after
};

void Apply(CRunningTotals& totals, const Step& s) {
    switch (s.op) {
    case Op::Add:
        totals.Add(s.meal, s.v);
        break;
    case Op::Remove:
        totals.Remove(s.meal, s.v);
        break;
    case Op::Replace:
        totals.Replace(s.meal, s.v, s.now);
        break;
    case Op::ClearMeal:
        totals.ClearMeal(s.meal);
        break;
    }
}

TEST(RunningTotals, EveryChangeReachesTheMealAndTheDay) {
    const CNutrients a = Vec(150, 81, 12, 21, 0);
    const CNutrients b = Vec(100, 9, 2, 3, 50);
    const CNutrients c = Vec(30, 64, 12, 4, 0);
    const CNutrients none{};
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Meals left out at the end of a list are zero.
        std::array<CNutrients, NUM_MEALS> meals;
        CNutrients day;
        bool daySumsTheMeals;
    };
    // In the negative-channels case, saturated fat goes 5, then 2 after the replacement, then 1.
    // In the last case, meal 1 weighs 10 - 30 = -20; clearing it takes no weight from the day,
    // which stays at 130 while the meals add up to 150.
    const Case cases[] = {
        {"nothing yet", {}, {}, {}, true},
        {"entries added to two meals",
         {{Op::Add, 0, a}, {Op::Add, 2, b}, {Op::Add, 0, c}},
         {Vec(180, 145, 24, 25, 0), none, b},
         Vec(280, 154, 26, 28, 50),
         true},
        {"an entry removed", {{Op::Add, 0, a}, {Op::Add, 0, b}, {Op::Remove, 0, a}}, {b}, b, true},
        {"an entry's amount replaced",
         {{Op::Add, 5, a}, {Op::Add, 1, c}, {Op::Replace, 5, a, b}},
         {none, c, none, none, none, b},
         Vec(130, 73, 14, 7, 50),
         true},
        {"a meal cleared",
         {{Op::Add, 0, a}, {Op::Add, 4, b}, {Op::Add, 4, c}, {Op::ClearMeal, 4}},
         {a},
         a,
         true},
        // A value the food data lacks is negative and counts as 0 in every change.
        {"negative channels of an entry pass unseen",
         {{Op::Add, 3, Vec(100, -1, 5, -1, 7)},
          {Op::Replace, 3, Vec(100, -1, 5, -1, 7), Vec(50, -1, 2, 6, -1)},
          {Op::Remove, 3, Vec(-1, -1, 1, -1, -1)}},
         {none, none, none, Vec(50, 0, 1, 6, 0)},
         Vec(50, 0, 1, 6, 0),
         true},
        // Taking away more than a meal holds leaves its total negative; clearing the meal
        // then zeroes it but takes nothing of that channel from the day.
        {"a negative meal total cleared",
         {{Op::Add, 1, Vec(10, 10, 10, 10, 10)},
          {Op::Remove, 1, Vec(30, 0, 0, 0, 0)},
          {Op::Add, 2, a},
          {Op::ClearMeal, 1}},
         {none, none, a},
         Vec(130, 81, 12, 21, 0),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRunningTotals totals;
        for (const Step& s : c.steps)
            Apply(totals, s);
        EXPECT_EQ(totals.MealTotals(), c.meals);
        EXPECT_EQ(totals.DayTotal(), c.day);
        CNutrients sum;
        for (int m = 0; m < NUM_MEALS; ++m)
            sum += totals.MealTotal(m);
        // Compares two truth values, so a case marked false fails if the sums agree after all.
        EXPECT_EQ(sum == totals.DayTotal(), c.daySumsTheMeals);
    }
}

TEST(RunningTotals, RecalcComputesEveryTotalAfresh) {
    theUserFoodFile.Close();
    std::array<CMeal, NUM_MEALS> meals;
    meals[2] = {{30, 150}, {10, 100}}; // herring and cod
    meals[4] = {{233, 5}};
    CRunningTotals totals;
    // Meal 0 is empty in the list below, so this must be gone from both its total and the day.
    totals.Add(0, Vec(1, 2, 3, 4, 5)); // whatever it held before is gone
    totals.Recalc(meals);
    for (int m = 0; m < NUM_MEALS; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(totals.MealTotal(m), GetMealTotal(meals[m]));
    }
    // The written-out vector is the total of meal 2; += adds meal 4 to that temporary, which lives
    // until the comparison is done.
    EXPECT_EQ(totals.DayTotal(), Vec(250, 142, 31, 28, 133) += GetMealTotal(meals[4]));
}

} // namespace
