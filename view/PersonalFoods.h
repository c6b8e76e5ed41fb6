#pragma once

#include "view/FoodListText.h"

// The personal foods as the food browser lists them, read through the food database
// (model/FoodDatabase.h) and the personal food file's count of entries.

// Whether the food browser offers the group of personal foods: while the personal food
// file has entries (the count taken when the file was opened).
bool HasPersonalFoods();

// The food list items ("index;name", model/FoodName.h) of the personal foods, in the order
// of the file. An entry without a name is left out: the file no longer holds it (it was
// shortened since it was opened), or its piece holds nothing but its quotes. The deleted
// foods past the file's entries are never among them.
CFoodListItems PersonalFoodItems();
