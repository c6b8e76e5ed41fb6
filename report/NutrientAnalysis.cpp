#include "report/NutrientAnalysis.h"

#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "model/PortionFormat.h"
#include "model/RunningTotals.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

// FoodDisplayName of the food whose name text is `text`.
std::string DisplayName(unsigned nFood, const std::string& text) {
    const FoodNameParts parts = SplitFoodName(text);
    if (nFood >= NUM_BUILTIN_FOODS)
        return std::string(parts.name).append(parts.basis);
    // A built-in name is parted from its basis by a blank, which goes with the basis.
    std::string_view name = parts.name;
    if (!parts.basis.empty() && name.ends_with(' '))
        name.remove_suffix(1);
    return std::string(name);
}

// The entry's row from one lookup of its food.
AnalysisEntry MakeEntry(const CFood& food) {
    const FoodFacts facts = LookUpFood(food.m_nFood);
    AnalysisEntry entry;
    entry.nFood = food.m_nFood;
    entry.name = DisplayName(food.m_nFood, facts.name);
    entry.nAmount = food.m_nAmount;
    entry.portionCount = PortionCountOf(facts, food.m_nAmount);
    entry.portionText = FormatPortion(entry.portionCount);
    entry.nutrients = NutrientsOf(facts, food.m_nAmount);
    // A built-in name ends with its basis ("[100g") and the portion goes inside that
    // bracket; other foods have no basis in their name and get a bracket of their own.
    const unsigned join = food.m_nFood < NUM_BUILTIN_FOODS ? IDS_PORTION_JOIN : IDS_PORTION_OPEN;
    const FoodNameParts parts = SplitFoodName(facts.name);
    entry.foodText = std::string(parts.name).append(parts.basis) + res::LoadString(join) +
                     entry.portionText + res::LoadString(IDS_PORTION_CLOSE);
    return entry;
}

} // namespace

std::string FoodDisplayName(unsigned nFood) {
    return DisplayName(nFood, GetFoodName(nFood));
}

NutrientAnalysis BuildNutrientAnalysis(const DayMeals& meals,
                                       const std::array<CNutrients, NUM_MEALS>& mealTotals,
                                       const CNutrients& dayTotal) {
    NutrientAnalysis analysis;
    for (int m = 0; m < NUM_MEALS; ++m) {
        AnalysisMeal& meal = analysis.meals[m];
        meal.nMeal = m;
        meal.name = res::LoadString(IDS_MEAL_BASE + m);
        for (const CFood& food : meals[m])
            meal.entries.push_back(MakeEntry(food));
        meal.total = mealTotals[m];
    }
    analysis.dayTotal = dayTotal;
    return analysis;
}

NutrientAnalysis BuildNutrientAnalysis(const DayMeals& meals) {
    // The entries' own nutrients summed as Recalc sums them, entry by entry into the meal's
    // total and the day's, so that each entry's food is looked up once.
    NutrientAnalysis analysis = BuildNutrientAnalysis(meals, {}, {});
    CRunningTotals totals;
    for (const AnalysisMeal& meal : analysis.meals) {
        for (const AnalysisEntry& entry : meal.entries)
            totals.Add(meal.nMeal, entry.nutrients);
    }
    for (AnalysisMeal& meal : analysis.meals)
        meal.total = totals.MealTotal(meal.nMeal);
    analysis.dayTotal = totals.DayTotal();
    return analysis;
}
