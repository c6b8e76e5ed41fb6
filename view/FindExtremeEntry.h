#pragma once

#include "model/Food.h"

#include <array>
#include <optional>

// Where a find landed: the meal and the entry's position in it.
struct EntryPosition {
    int meal;
    int entry;
};

// The entry of the day with the lowest (bHighest false) or highest amount of nutrient
// channel c, counting the amount each entry was eaten in. The scan starts with the meal
// after lastMeal (-1..5; -1 starts at BREAKFAST) and wraps round the six meals; only a strictly
// better value replaces the best so far, so repeating the find with the meal of each result steps
// through equal extremes of different meals in turn, and within one meal the earliest of
// them wins. nullopt when the day has no entries.
std::optional<EntryPosition> FindExtremeEntry(const std::array<CMeal, NUM_MEALS>& meals, int c,
                                              bool bHighest, int lastMeal);
