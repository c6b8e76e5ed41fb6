/*
 * Looks each food's value up once, before sorting, so that the comparisons read stored numbers
 * only.
 */
#include "view/FoodSort.h"

#include "model/FoodDatabase.h"

#include <algorithm>

std::pmr::vector<SortRecord> SortFoodsByNutrient(const std::vector<std::uint16_t>& foods, int c,
                                                 bool bAscending) {
    std::pmr::vector<SortRecord> records;
    records.reserve(foods.size());
    for (const std::uint16_t food : foods)
        records.push_back({food, GetFoodNutrients(food, 100)[c]});
    std::sort(records.begin(), records.end(),
              [bAscending](const SortRecord& a, const SortRecord& b) {
                  // Strict in both directions, since std::sort needs equal values to compare false
                  // either way round.
                  return bAscending ? a.value < b.value : a.value > b.value;
              });
    return records;
}
