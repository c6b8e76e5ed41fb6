#pragma once

#include <cstdint>

// The food list's sort state, one for each day window: whether the window's list was last
// filled by a sort, and the nutrient channel and direction of that sort. A refill from a
// food group or a search clears bListSorted; a local search, which only removes items,
// leaves it as it is.
struct SortState {
    bool bListSorted = false;
    std::int16_t nSortNutrient = 0;
    bool bSortAscending = false;
};
