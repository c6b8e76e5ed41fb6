#include "model/FoodDatabase.h"

#include "model/Food.h"
#include "model/UserFoodFile.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <cstdint>

const FoodGroup g_foodGroups[NUM_FOOD_GROUPS] = {
    {0, 88},   // FINFISH
    {88, 15},  // CRUSTACEANS
    {103, 23}, // MOLLUSKS
    {126, 5},  // FISH OILS
    {131, 6},  // BEEF
    {137, 7},  // CEREAL GRAINS
    {144, 5},  // DAIRY and EGG PRODUCTS
    {149, 41}, // FATS and OILS
    {190, 3},  // FRUITS
    {193, 3},  // LAMB and VEAL
    {196, 7},  // LEGUMES
    {203, 7},  // NUTS and SEEDS
    {210, 7},  // PORK
    {217, 5},  // POULTRY
    {222, 12}, // VEGETABLES
};

namespace {

// The built-in rows are per 100 g, whatever a row's weight column says.
constexpr std::int32_t BUILTIN_BASIS = 100;

bool IsPersonal(unsigned nFood) {
    return nFood >= NUM_BUILTIN_FOODS && nFood - NUM_BUILTIN_FOODS < theUserFoodFile.GetCount();
}

// Channel 0 is the weight eaten (the basis when the amount is 0); every other channel
// scales the basis value by weight / divisor, truncated. With 16-bit amounts and basis
// values of at most 32767 every product fits in 32 bits; the 64-bit products only keep
// an amount beyond 16 bits from overflowing.
CNutrients Scale(const CNutrients& basis, unsigned nAmount, std::int32_t divisor) {
    const std::int64_t weight = nAmount != 0 ? std::int64_t{nAmount} : basis[NUT_WEIGHT];
    CNutrients v;
    v[NUT_WEIGHT] = static_cast<std::int32_t>(weight);
    for (int c = 1; c < NUM_NUTRIENTS; ++c)
        v[c] = static_cast<std::int32_t>(basis[c] * weight / divisor);
    return v;
}

} // namespace

std::string GetFoodName(unsigned nFood) {
    if (nFood < NUM_BUILTIN_FOODS) {
        if (const auto name = res::FindString(IDS_FOOD_BASE + nFood))
            return std::string(*name);
        return res::LoadString(IDS_NAME_MISSING);
    }
    if (IsPersonal(nFood))
        return std::to_string(nFood) + ";" + theUserFoodFile.GetName(nFood - NUM_BUILTIN_FOODS);
    return res::LoadString(IDS_FOOD_DELETED);
}

CNutrients GetFoodNutrients(unsigned nFood, unsigned nAmount) {
    if (nFood < NUM_BUILTIN_FOODS) {
        CNutrients basis;
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            basis[c] = g_foodTable[nFood][c];
        return Scale(basis, nAmount, BUILTIN_BASIS);
    }
    if (IsPersonal(nFood)) {
        const CNutrients basis = theUserFoodFile.GetUserFoodNutrients(nFood);
        return Scale(basis, nAmount, basis[NUT_WEIGHT]);
    }
    CNutrients deleted;
    deleted[NUT_WEIGHT] = 1;
    return deleted;
}

double GetPortionCount(const CFood& food) {
    if (food.m_nFood < NUM_BUILTIN_FOODS)
        return static_cast<double>(food.m_nAmount) / g_foodTable[food.m_nFood][NUT_WEIGHT];
    if (IsPersonal(food.m_nFood)) {
        const CNutrients basis = theUserFoodFile.GetUserFoodNutrients(food.m_nFood);
        return static_cast<double>(food.m_nAmount) / basis[NUT_WEIGHT];
    }
    return 1.0;
}
