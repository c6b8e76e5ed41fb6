#pragma once

#include <cstdint>
#include <string>

// The strings the two food lists hold: the food index in decimal, a semicolon and the
// food's text. The index is what the handlers read back; the lists show the rest.

// A food list item: the food's name cut before its first "[" ("12;Croaker, Atlantic ").
std::string FoodListString(unsigned nFood);

// An entry list item: for a built-in food its name with one more blank before the "["
// and a closing "]" ("12;Croaker, Atlantic  [100g]"); any other food's name unchanged.
std::string EntryListString(unsigned nFood);

// EntryListString of a built-in food (nFood < NUM_BUILTIN_FOODS), made once per run.
const std::string& BuiltinEntryListString(unsigned nFood);

// The food index of a list item: the decimal digits before the semicolon.
std::uint16_t ListItemFood(const std::string& item);

// What a list shows for an item: a dash and a blank in place of the index and the
// semicolon, then the text ("- Croaker, Atlantic ").
std::string ListItemDisplayText(const std::string& item);
