#include "model/Food.h"

#include "model/FoodDatabase.h"

CNutrients GetMealTotal(const CMeal& meal) {
    CNutrients total;
    for (const CFood& food : meal)
        total += GetFoodNutrients(food.m_nFood, food.m_nAmount);
    return total;
}

void AppendCopies(const CMeal& src, CMeal& dest) {
    // src may be dest itself: count first and reserve, so the copies read stable elements.
    const std::size_t count = src.size();
    dest.reserve(dest.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        dest.push_back(src[i]);
}
