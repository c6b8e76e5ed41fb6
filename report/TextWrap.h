#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Columns a UTF-8 text takes on a terminal, counting one per character.
std::size_t DisplayWidth(std::string_view text);

// Breaks a text into lines of at most `width` columns at blanks; a word longer than a
// line is cut, and a line feed in the text always starts a new line. The blanks at a
// break are dropped. An empty text gives one empty line.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);
