#pragma once

#include "framework/core/TextTable.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The program's string table: every text of the program by its number (res/ResourceIds.h).
// Plain C++ so that the model and the command-line tools can use it without Qt.
namespace res {

// The text of string `id`, or nullopt when the table holds no string of that number
// (callers such as GetFoodName then fall back to another string).
std::optional<std::string_view> FindString(unsigned id);

// The text of string `id`, or an empty string when there is none.
std::string LoadString(unsigned id);

// LoadString(id) with every "%1" replaced by `arg`.
std::string FormatString1(unsigned id, std::string_view arg);

// LoadString(id) with "%1", "%2", ... replaced by `args` in order (framework::FormatN).
std::string FormatString(unsigned id, std::initializer_list<std::string_view> args);

// Every string of the table, in increasing order of number.
std::span<const framework::StringEntry> AllStrings();

} // namespace res
