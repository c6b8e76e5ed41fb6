#pragma once

#include "framework/core/TextTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The strings the layer shows: its own texts (file messages, dialog titles, the status
// bar, the prompts of its standard commands; numbers in framework/core/StringIds.h and
// framework/core/CommandIds.h), and through them the program's, which the program hands the
// layer at start: menu texts, prompts of its commands, its name.
namespace framework {

// Where the layer finds the texts it does not hold itself; nullopt for a number the
// program has no text of.
using StringSource = std::optional<std::string_view> (*)(unsigned id);

// Makes `source` the program's texts, for every later lookup; nullptr forgets them.
void SetProgramStrings(StringSource source);

// The text of string `id`: the layer's own, else the program's; nullopt when neither
// holds one.
std::optional<std::string_view> FindString(unsigned id);

// The text of string `id`, or an empty string when there is none.
std::string LoadString(unsigned id);

// LoadString(id) with every "%1" replaced by `arg` (the form of the file messages,
// Format1).
std::string FormatString1(unsigned id, std::string_view arg);

// The layer's own strings, in increasing order of number.
std::span<const StringEntry> LayerStrings();

} // namespace framework
