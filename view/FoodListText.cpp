#include "view/FoodListText.h"

#include "model/FoodDatabase.h"
#include "model/FoodName.h"

#include <array>

std::string FoodListString(unsigned nFood) {
    const std::string name = GetFoodName(nFood);
    const FoodNameParts parts = SplitFoodName(name);
    return std::string(parts.index).append(parts.name);
}

const std::string& BuiltinEntryListString(unsigned nFood) {
    // The built-in names never change; a personal food's is read from its file each time.
    static const std::array<std::string, NUM_BUILTIN_FOODS> strings = [] {
        std::array<std::string, NUM_BUILTIN_FOODS> made;
        for (unsigned food = 0; food < NUM_BUILTIN_FOODS; ++food) {
            const std::string name = GetFoodName(food);
            const FoodNameParts parts = SplitFoodName(name);
            made[food] = std::string(parts.index)
                             .append(parts.name)
                             .append(" ")
                             .append(parts.basis)
                             .append("]");
        }
        return made;
    }();
    return strings[nFood];
}

std::string EntryListString(unsigned nFood) {
    return nFood < NUM_BUILTIN_FOODS ? BuiltinEntryListString(nFood) : GetFoodName(nFood);
}

std::string ListItemDisplayText(const std::string& item) {
    const FoodNameParts parts = SplitFoodName(item);
    if (parts.index.empty())
        return item;
    // The character before the semicolon becomes the dash; an item without one (never
    // made by the program) still gets its dash.
    return std::string("- ").append(parts.name).append(parts.basis);
}
