#pragma once

#include "model/Food.h"
#include "model/Nutrients.h"

#include <cstddef>
#include <cstdint>
#include <variant>

// The edits of a diary day, each a plain value that CTavDoc::Apply carries out. Each keeps
// the meal, its running total, the day's and the modified flag together; a step of the
// day's history can hold one, and the edit that takes it back.
//
// Each moves the running totals as the day window always has, by what it adds and takes
// away (CNutrients' += and -=), not by summing the day afresh. The two differ where a
// channel of what is added or taken away is negative, which the vector passes over (a
// block of entries whose sum wrapped past the 32-bit range, a meal total that lost more
// than it gained), and where a personal food's values changed in its file after its entry
// was counted.
namespace dayedit {

// The food appended to the meal at its basis amount: v = GetFoodNutrients(food, 0) is added
// to the meal and the day, and the new entry's amount is v's weight.
struct Eat {
    int meal = 0;
    std::uint16_t food = 0;
};

// The meal's entry `entry` gets the amount: `counted`, what the entry counted for in the
// totals until now (the nutrients it was last shown with), is taken from the meal and the
// day, and the nutrients of the new amount added.
struct SetAmount {
    int meal = 0;
    std::size_t entry = 0;
    std::uint16_t amount = 0;
    CNutrients counted;
};

// The meal's entry `entry` removed; the nutrients it holds now are taken from the meal and
// the day.
struct DeleteEntry {
    int meal = 0;
    std::size_t entry = 0;
};

// Every entry of the meal removed: the meal's running total is taken from the day's and
// becomes zero.
struct ClearMeal {
    int meal = 0;
};

// The entries inserted as one block before the meal's entry `at` (at the end when `at` is
// the meal's size); their meal total, GetMealTotal(entries), is added to the meal and the
// day as one vector.
struct InsertEntries {
    int meal = 0;
    std::size_t at = 0;
    CMeal entries;
};

// The meal's entries become `entries`: ClearMeal, then InsertEntries at 0.
struct ReplaceMeal {
    int meal = 0;
    CMeal entries;
};

} // namespace dayedit

// Any one edit of a day.
using DayEdit = std::variant<dayedit::Eat, dayedit::SetAmount, dayedit::DeleteEntry,
                             dayedit::ClearMeal, dayedit::InsertEntries, dayedit::ReplaceMeal>;
