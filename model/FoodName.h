#pragma once

#include <cstdint>
#include <string_view>

// A food's name text, as GetFoodName gives it and the food lists hold it, reads
// "index;name [basis": the food's index in decimal, a semicolon, the name and, for a
// built-in food, the weight its values are given for ("12;Croaker, Atlantic [100g"). A
// personal food's name has no basis.

// The three parts of a name text, which together are the whole text. The index is found
// first, so a '[' or a ';' within the name is the name's.
struct FoodNameParts {
    std::string_view index; // up to and with the first ';' ("12;"); empty when there is none
    std::string_view name;  // what follows, up to the first '[' ("Croaker, Atlantic ")
    std::string_view basis; // from that '[' to the end ("[100g"); empty when there is none
};

// The parts of text, as views into it.
FoodNameParts SplitFoodName(std::string_view text);

// The food index a name text starts with: its leading decimal digits, kept to their low
// 16 bits; 0 when it starts with none.
std::uint16_t FoodNameIndex(std::string_view text);
