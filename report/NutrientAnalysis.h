#pragma once

#include "model/DayFile.h"
#include "model/Food.h"
#include "model/Nutrients.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The rows of a day's nutrient analysis, in the order the printout and the command-line
// report show them. Computed here once so that every form of the analysis agrees.

struct AnalysisEntry {
    unsigned nFood = 0;
    std::string name;     // the food's name, without index and basis ("Salmon, Atlantic")
    std::string foodText; // the name as a food line shows it ("Salmon, Atlantic [100g x 1.5]")
    std::uint16_t nAmount = 0;
    double portionCount = 0; // GetPortionCount
    std::string portionText; // FormatPortion of portionCount
    CNutrients nutrients;    // GetFoodNutrients(nFood, nAmount)
};

struct AnalysisMeal {
    int nMeal = 0;
    std::string name; // string IDS_MEAL_BASE + nMeal
    std::vector<AnalysisEntry> entries;
    CNutrients total;
};

struct NutrientAnalysis {
    // All six meals in order; an empty meal has no entries and a zero total, and the
    // printed forms leave it out.
    std::array<AnalysisMeal, NUM_MEALS> meals;
    CNutrients dayTotal;
};

// The analysis of a day, with the meal and day totals given (the view's running totals,
// which the printout shows as they are).
NutrientAnalysis BuildNutrientAnalysis(const DayMeals& meals,
                                       const std::array<CNutrients, NUM_MEALS>& mealTotals,
                                       const CNutrients& dayTotal);

// The analysis of a day with its totals computed as a day window computes them when it opens
// the day (CRunningTotals::Recalc), so that every report shows the window's totals.
NutrientAnalysis BuildNutrientAnalysis(const DayMeals& meals);

// GetFoodName(nFood) without the index and the ";", and for a built-in food without the
// basis marker that follows the name (" [100g").
std::string FoodDisplayName(unsigned nFood);
