#pragma once

#include "model/Nutrients.h"

#include <cstdint>
#include <string>

class CFood;

inline constexpr unsigned NUM_BUILTIN_FOODS = 234; // also the first personal food index
inline constexpr int NUM_FOOD_GROUPS = 15;

// One built-in row, per 100 g: weight basis, total fat (dg), saturated fat (dg),
// omega-3 (dg), cholesterol (mg).
using FoodRow = std::uint16_t[NUM_NUTRIENTS];
extern const FoodRow g_foodTable[NUM_BUILTIN_FOODS];

struct FoodGroup {
    std::int16_t nFirst;
    std::int16_t nCount;
};
extern const FoodGroup g_foodGroups[NUM_FOOD_GROUPS];

// "index;name" of a food: the built-in string IDS_FOOD_BASE + index (with its " [100g"),
// "index;name" of a personal food, or the missing/deleted texts 20045/20046.
std::string GetFoodName(unsigned nFood);
// GetFoodName(nFood) appended to `out`: the lists make tens of thousands of names in one
// buffer.
void AppendFoodName(std::string& out, unsigned nFood);

// What nAmount grams of the food hold; nAmount 0 means the food's basis amount.
CNutrients GetFoodNutrients(unsigned nFood, unsigned nAmount);

// The entry's amount in basis units (amount / basis weight); 1.0 for a deleted food.
double GetPortionCount(const CFood& food);

// What one lookup of a food gives: its name text and its basis, from which the nutrients
// and the portion count of any amount follow without looking the food up again.
struct FoodFacts {
    std::string name; // GetFoodName
    // Channel 0 the basis weight, 1..4 the values for it; (1, 0, 0, 0, 0) for a deleted food.
    CNutrients basis;
    // What the values are scaled by: 100 for a built-in food (its rows are per 100 g), the
    // basis weight for a personal food, 0 for a deleted food (which no amount changes).
    std::int32_t divisor = 0;
};
FoodFacts LookUpFood(unsigned nFood);
// GetFoodNutrients and GetPortionCount of an amount of the food looked up.
CNutrients NutrientsOf(const FoodFacts& food, unsigned nAmount);
double PortionCountOf(const FoodFacts& food, unsigned nAmount);
