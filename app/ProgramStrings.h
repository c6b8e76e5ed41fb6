#pragma once

#include <optional>
#include <string_view>

// Every text of the program by its number: its words for numbers of the layer (the prompts
// of the edit commands, which work on meals, and of the About command, and the program's
// name), then its string table (res/StringTable.h). The application hands this to the
// layer at start (framework/core/LayerStrings.h).
std::optional<std::string_view> ProgramString(unsigned id);
