#pragma once

#include "foods/ImportError.h"
#include "model/Nutrients.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Which foods of the data set to take. Without either list, every food; a food must pass
// both lists that are given, and one entry of each.
struct FoodDataFilter {
    // Texts the description must hold, in any case.
    std::vector<std::string> matches;
    // Descriptions of food_category.csv, in any case, that the food's category must have.
    std::vector<std::string> categories;
};

struct FoodDataFood {
    std::int64_t fdcId = 0;
    std::string name;  // the description as CleanFoodName makes it
    CNutrients values; // per 100 g: 100 g, total fat, saturated fat, omega-3, cholesterol
};

struct FoodData {
    std::vector<FoodDataFood> foods; // in the order of food.csv's rows
    std::optional<ImportError> error;
};

// The foods of a FoodData Central CSV download in `folder` (food.csv, nutrient.csv,
// food_nutrient.csv, and food_category.csv for a category filter) that pass the filter,
// with their values per 100 g: total fat from nutrient number 204, saturated fat 606,
// cholesterol 601, omega-3 the sum of 851 (or 619 where a food has no 851), 629, 631 and
// 621; a nutrient a food lacks counts 0. food_nutrient.csv, by far the largest, is read
// row by row and only the chosen foods are kept. The records a data set keeps of the
// samples and acquisitions its foods were analysed from are no foods and never taken.
FoodData ReadFoodData(const std::string& folder, const FoodDataFilter& filter);
