#pragma once

#include <cstdint>

// The food list's sort state, one for the program: whether the list shown was last filled
// by a sort, and the nutrient channel and direction of the last sort. A refill from a food
// group or a search clears g_bListSorted; a local search, which only removes items, leaves
// it as it is.
extern bool g_bListSorted;
extern std::int16_t g_nSortNutrient;
extern bool g_bSortAscending;
