#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The strings the two food lists hold: food name texts (model/FoodName.h), the food index
// in decimal, a semicolon and the food's text. The index is what the handlers read back
// (FoodNameIndex); the lists show the rest.

// A food list item: the food's name text without its basis ("12;Croaker, Atlantic "). A
// personal food's name has no basis and is kept whole, a "[" within it too.
std::string FoodListString(unsigned nFood);

// Food list items (FoodListString) made one after the other in one buffer, so that a list
// of tens of thousands of foods is made and freed at once rather than item by item.
class CFoodListItems {
public:
    void Add(unsigned nFood);
    void RemoveLast();
    std::size_t size() const { return m_starts.size(); }
    std::string_view operator[](std::size_t i) const;
    // Every item in order, as views into this object.
    std::vector<std::string_view> Views() const;

private:
    std::string m_bytes;
    std::vector<std::size_t> m_starts;
};

// An entry list item: for a built-in food its name text with one more blank before the
// basis and a closing "]" ("12;Croaker, Atlantic  [100g]"); any other food's name unchanged.
std::string EntryListString(unsigned nFood);

// EntryListString of a built-in food (nFood < NUM_BUILTIN_FOODS), made once per run.
const std::string& BuiltinEntryListString(unsigned nFood);

// What a list shows for an item: a dash and a blank in place of the index and the
// semicolon, then the text ("- Croaker, Atlantic ").
std::string ListItemDisplayText(const std::string& item);

// How the window shows a text of food names: the bytes as UTF-8 where they are valid
// UTF-8, else as Latin-1, as an older editor wrote the personal food file.
QString FoodTextToQString(std::string_view bytes);

// What a list shows for an item as the window shows it:
// FoodTextToQString(ListItemDisplayText(item)), made without the text between.
QString ListItemDisplayQString(const std::string& item);
