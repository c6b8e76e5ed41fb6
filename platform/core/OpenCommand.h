#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one message a later start of the program sends the copy that already runs:
// [open("PATH")], the path's bytes as they are. Plain C++, so that the parser of what
// arrives from the socket is tested and fuzzed without Qt.

// The longest message that is read; a longer one is no open command.
inline constexpr std::size_t MAX_OPEN_MESSAGE = 64 * 1024;

// [open("PATH")] for path.
std::string MakeOpenCommand(std::string_view path);

// The path of a message that is exactly one open command: "[open(\"", an absolute path (one
// starting with "/") without NUL (it may hold quotes: it runs to the final "\")]"), then
// "\")]" with nothing after it, and no longer than MAX_OPEN_MESSAGE. nullopt for anything
// else.
std::optional<std::string> ParseOpenCommand(std::string_view message);
