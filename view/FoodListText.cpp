#include "view/FoodListText.h"

#include "model/FoodDatabase.h"

#include <algorithm>
#include <array>

std::string FoodListString(unsigned nFood) {
    std::string name = GetFoodName(nFood);
    name.resize(std::min(name.size(), name.find('[')));
    return name;
}

const std::string& BuiltinEntryListString(unsigned nFood) {
    // The built-in names never change; a personal food's is read from its file each time.
    static const std::array<std::string, NUM_BUILTIN_FOODS> strings = [] {
        std::array<std::string, NUM_BUILTIN_FOODS> made;
        for (unsigned food = 0; food < NUM_BUILTIN_FOODS; ++food) {
            const std::string name = GetFoodName(food);
            const std::size_t bracket = std::min(name.size(), name.find('['));
            made[food] = name.substr(0, bracket) + " " + name.substr(bracket) + "]";
        }
        return made;
    }();
    return strings[nFood];
}

std::string EntryListString(unsigned nFood) {
    return nFood < NUM_BUILTIN_FOODS ? BuiltinEntryListString(nFood) : GetFoodName(nFood);
}

std::uint16_t ListItemFood(const std::string& item) {
    unsigned value = 0;
    for (const char ch : item) {
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + static_cast<unsigned>(ch - '0');
    }
    return static_cast<std::uint16_t>(value);
}

std::string ListItemDisplayText(const std::string& item) {
    const std::size_t semicolon = item.find(';');
    if (semicolon == std::string::npos)
        return item;
    // The character before the semicolon becomes the dash; an item without one (never
    // made by the program) still gets its dash.
    return "- " + item.substr(semicolon + 1);
}
