/*
 * Goes through the day's entries once, keeping the best value so far and its position, and returns
 * that position.
 */
#include "view/FindExtremeEntry.h"

#include "model/FoodDatabase.h"

#include <cstdint>

std::optional<EntryPosition> FindExtremeEntry(const std::array<CMeal, NUM_MEALS>& meals, int c,
                                              bool bHighest, int lastMeal) {
    std::int32_t best = bHighest ? -2147483647 : 2147483647;
    std::optional<EntryPosition> result;
    for (int k = 0; k < NUM_MEALS; ++k) {
        // With lastMeal 2 the meals come as 3, 4, 5, 0, 1, 2: the meal found last is scanned last
        // and wins only with a strictly better value.
        const int meal = (lastMeal + 1 + k) % NUM_MEALS;
        const CMeal& entries = meals[meal];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::int32_t v = GetFoodNutrients(entries[i].m_nFood, entries[i].m_nAmount)[c];
            if (bHighest ? v > best : v < best) {
                best = v;
                result = EntryPosition{meal, static_cast<int>(i)};
            }
        }
    }
    return result;
}
