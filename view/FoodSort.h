#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

// One food of a list being sorted, with the value it is sorted by.
struct SortRecord {
    std::uint16_t nFood;
    std::int32_t value;
};

// A record for each of foods, valued by channel c of 100 g of the food, ordered by value,
// ascending or descending; the order of equal values is not fixed. The records come from
// the default memory resource (std::pmr::get_default_resource()), and std::bad_alloc is
// thrown when they cannot be had.
std::pmr::vector<SortRecord> SortFoodsByNutrient(const std::vector<std::uint16_t>& foods, int c,
                                                 bool bAscending);
