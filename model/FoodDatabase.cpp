#include "model/FoodDatabase.h"

#include "model/Food.h"
#include "model/UserFoodFile.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>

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

// The food's facts without its name.
FoodFacts BasisOf(unsigned nFood) {
    FoodFacts food;
    if (nFood < NUM_BUILTIN_FOODS) {
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            food.basis[c] = g_foodTable[nFood][c];
        food.divisor = BUILTIN_BASIS;
    } else if (IsPersonal(nFood)) {
        food.basis = theUserFoodFile.GetUserFoodNutrients(nFood);
        food.divisor = food.basis[NUT_WEIGHT];
    } else {
        food.basis[NUT_WEIGHT] = 1;
    }
    return food;
}

void AppendPersonalName(std::string& out, unsigned nFood, const std::string& name) {
    char index[std::numeric_limits<unsigned>::digits10 + 1];
    const std::size_t digits = static_cast<std::size_t>(
        std::to_chars(std::begin(index), std::end(index), nFood).ptr - index);
    out.reserve(out.size() + digits + 1 + name.size());
    out.append(index, digits).append(1, ';').append(name);
}

std::string PersonalName(unsigned nFood, const std::string& name) {
    std::string text;
    AppendPersonalName(text, nFood, name);
    return text;
}

} // namespace

void AppendFoodName(std::string& out, unsigned nFood) {
    if (nFood < NUM_BUILTIN_FOODS) {
        if (const auto name = res::FindString(IDS_FOOD_BASE + nFood))
            out.append(*name);
        else
            out.append(res::LoadString(IDS_NAME_MISSING));
    } else if (IsPersonal(nFood)) {
        AppendPersonalName(out, nFood, theUserFoodFile.GetEntry(nFood - NUM_BUILTIN_FOODS).name);
    } else {
        out.append(res::LoadString(IDS_FOOD_DELETED));
    }
}

std::string GetFoodName(unsigned nFood) {
    std::string name;
    AppendFoodName(name, nFood);
    return name;
}

CNutrients GetFoodNutrients(unsigned nFood, unsigned nAmount) {
    return NutrientsOf(BasisOf(nFood), nAmount);
}

double GetPortionCount(const CFood& food) {
    return PortionCountOf(BasisOf(food.m_nFood), food.m_nAmount);
}

FoodFacts LookUpFood(unsigned nFood) {
    if (IsPersonal(nFood)) {
        const UserFoodEntry& entry = theUserFoodFile.GetEntry(nFood - NUM_BUILTIN_FOODS);
        return {PersonalName(nFood, entry.name), entry.values, entry.values[NUT_WEIGHT]};
    }
    FoodFacts food = BasisOf(nFood);
    food.name = GetFoodName(nFood);
    return food;
}

CNutrients NutrientsOf(const FoodFacts& food, unsigned nAmount) {
    return food.divisor == 0 ? food.basis : Scale(food.basis, nAmount, food.divisor);
}

double PortionCountOf(const FoodFacts& food, unsigned nAmount) {
    return food.divisor == 0 ? 1.0 : static_cast<double>(nAmount) / food.basis[NUT_WEIGHT];
}
