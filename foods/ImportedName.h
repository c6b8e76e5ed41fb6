#pragma once

#include "model/Nutrients.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The characters a personal food's line may have before its line feed: the file is read
// in pieces of 118 characters, line feed included, and a longer line would become two foods.
inline constexpr std::size_t USERFOOD_LINE_CHARS = 117;

// A description as a personal food's name can hold it: a double quote (which would end the
// name) becomes an apostrophe, a control character (a line end would end the entry, a
// Ctrl-Z the file's text) a blank, and runs of blanks one blank, none at either end.
std::string CleanFoodName(std::string_view description);

struct UserFoodLine {
    std::string name; // the name as the file's reader gives it back
    std::string text; // the whole line, without its line end
};

// The personal food file's line for a food of the data set with `values` per 100 g:
// "name",100,total fat,saturated fat,omega-3,cholesterol. A name that would make the line
// longer than USERFOOD_LINE_CHARS is cut after its last word that leaves room for "..." and
// the food's FoodData Central number, " (FDC 123456)": two foods whose long names begin
// alike stay apart, and a food imported again gets the same name as before.
// `name` is a CleanFoodName.
UserFoodLine MakeUserFoodLine(std::string_view name, std::int64_t fdcId, const CNutrients& values);
