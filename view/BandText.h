#pragma once

#include "model/Nutrients.h"
#include "view/ViewLayout.h"

#include <array>
#include <string>

// Value columns of the analysis band.
inline constexpr int BAND_FOOD_ITEM = 0;
inline constexpr int BAND_MEAL_TOTAL = 1;
inline constexpr int BAND_DAY_TOTAL = 2;

// The texts a value column shows for a vector, row by row. The food item column leaves
// its weight row empty: that cell holds the portion text instead.
std::array<std::string, NUM_BAND_ROWS> ColumnCellTexts(int column, const CNutrients& v);
