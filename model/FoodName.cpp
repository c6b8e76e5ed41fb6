/*
 * Cuts a name text into views at its first semicolon and bracket, and reads the index from leading
 * digits alone.
 */
#include "model/FoodName.h"

#include <algorithm>

FoodNameParts SplitFoodName(std::string_view text) {
    const std::size_t semicolon = text.find(';');
    const std::size_t nameStart = semicolon == std::string_view::npos ? 0 : semicolon + 1;
    // Without a '[' find gives npos; min makes that the text's end, since substr would throw past
    // it.
    const std::size_t basisStart = std::min(text.size(), text.find('[', nameStart));
    return {text.substr(0, nameStart), text.substr(nameStart, basisStart - nameStart),
            text.substr(basisStart)};
}

std::uint16_t FoodNameIndex(std::string_view text) {
    unsigned value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9')
            break;
        value = value * 10 + static_cast<unsigned>(ch - '0');
    }
    return static_cast<std::uint16_t>(value);
}
