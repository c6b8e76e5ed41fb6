#include "model/RunningTotals.h"

#include "model/FoodDatabase.h"

void CRunningTotals::Recalc(const std::array<CMeal, NUM_MEALS>& meals) {
    // Each entry goes to the day total by itself, not through its meal's total: a channel
    // that wrapped negative in a meal's sum still counts for the day.
    m_dayTotal = CNutrients();
    for (int meal = 0; meal < NUM_MEALS; ++meal) {
        m_mealTotal[meal] = CNutrients();
        for (const CFood& entry : meals[meal])
            Add(meal, GetFoodNutrients(entry.m_nFood, entry.m_nAmount));
    }
}

void CRunningTotals::Add(int meal, const CNutrients& v) {
    m_mealTotal[meal] += v;
    m_dayTotal += v;
}

void CRunningTotals::Remove(int meal, const CNutrients& v) {
    m_mealTotal[meal] -= v;
    m_dayTotal -= v;
}

void CRunningTotals::Replace(int meal, const CNutrients& old, const CNutrients& now) {
    Remove(meal, old);
    Add(meal, now);
}

void CRunningTotals::ClearMeal(int meal) {
    // Not Remove(meal, MealTotal(meal)): that would leave a negative channel of the meal's
    // total standing, where the meal is now empty.
    m_dayTotal -= m_mealTotal[meal];
    m_mealTotal[meal] = CNutrients();
}
