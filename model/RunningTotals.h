#pragma once

#include "model/Food.h"
#include "model/Nutrients.h"

#include <array>

// The running totals of a day: one per meal and one for the whole day. Every change goes
// to a meal's total and to the day's at once, with the vector's += and -= (which pass
// over negative channels of what is added or taken away), so the day total stays the sum
// of the meal totals wherever no channel is negative. A day's document keeps its day's,
// moved by each edit (CTavDoc::Apply); the reports compute them afresh (Recalc).
class CRunningTotals {
public:
    const CNutrients& MealTotal(int meal) const { return m_mealTotal[meal]; }
    const std::array<CNutrients, NUM_MEALS>& MealTotals() const { return m_mealTotal; }
    const CNutrients& DayTotal() const { return m_dayTotal; }

    // Totals computed afresh from the day's meals, entry by entry.
    void Recalc(const std::array<CMeal, NUM_MEALS>& meals);
    // An entry's nutrients v added to the meal, or taken away from it.
    void Add(int meal, const CNutrients& v);
    void Remove(int meal, const CNutrients& v);
    // An entry of the meal that held old and now holds now.
    void Replace(int meal, const CNutrients& old, const CNutrients& now);
    // The meal emptied: its total is taken from the day's and becomes zero.
    void ClearMeal(int meal);

private:
    std::array<CNutrients, NUM_MEALS> m_mealTotal;
    CNutrients m_dayTotal;
};
