#pragma once

#include "foods/ImportedName.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct UserFoodAppend {
    std::string bytes;        // the whole new file
    std::size_t oldCount = 0; // the entries the old file held: the first new one's index
    std::size_t added = 0;    // the foods added
    std::size_t skipped = 0;  // the foods whose names an entry had already
};

// The personal food file `old` with the `lines` added as entries after its last one, in
// order, each one whose name no entry has yet (an entry of the old file or one added
// before it). The old bytes stay as they are, so every entry keeps its number and saved
// days their foods: the new lines follow the end of the text (a Ctrl-Z, which ends the
// text, and whatever follows it stay after them), after a line end where the last entry
// has none and would otherwise run on into the first new one. The new lines end as the
// old file's last line does, in CR LF or LF.
UserFoodAppend AppendUserFoods(std::string_view old, const std::vector<UserFoodLine>& lines);
