#pragma once

#include "model/Nutrients.h"

#include <cstdint>
#include <vector>

// One diary entry: a food index and the amount eaten in grams.
class CFood {
public:
    std::uint16_t m_nFood = 0;
    std::uint16_t m_nAmount = 100;

    friend bool operator==(const CFood&, const CFood&) = default;
};

// A meal: its entries in the order the user entered them. Entries are held by value.
using CMeal = std::vector<CFood>;

inline constexpr int NUM_MEALS = 6;

// The nutrients of all the meal's entries, each computed by GetFoodNutrients, summed in order.
CNutrients GetMealTotal(const CMeal& meal);

// Appends to dest a copy of every entry of src, in src's order.
void AppendCopies(const CMeal& src, CMeal& dest);
