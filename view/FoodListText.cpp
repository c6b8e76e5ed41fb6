#include "FoodListText.h"

#include "FoodDatabase.h"

#include <algorithm>

std::string FoodListString(unsigned nFood) {
    std::string name = GetFoodName(nFood);
    name.resize(std::min(name.size(), name.find('[')));
    return name;
}

std::string EntryListString(unsigned nFood) {
    std::string name = GetFoodName(nFood);
    if (nFood >= NUM_BUILTIN_FOODS)
        return name;
    const std::size_t bracket = std::min(name.size(), name.find('['));
    return name.substr(0, bracket) + " " + name.substr(bracket) + "]";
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
