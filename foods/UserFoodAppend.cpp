#include "foods/UserFoodAppend.h"

#include "model/UserFoodPiece.h"

#include <unordered_set>

UserFoodAppend AppendUserFoods(std::string_view old, const std::vector<UserFoodLine>& lines) {
    UserFoodAppend result;
    std::unordered_set<std::string> names;
    std::size_t textEnd = 0;
    const std::vector<UserFoodPiece> pieces = SplitUserFoodText(old);
    for (const UserFoodPiece& piece : pieces) {
        names.insert(ParseUserFoodPiece(piece.text).name);
        textEnd += piece.rawSize;
    }
    result.oldCount = pieces.size();

    const std::string_view text = old.substr(0, textEnd);
    const std::string lineEnd = text.ends_with("\r\n") ? "\r\n" : "\n";
    std::string added;
    // A last entry that the end of the text ended, shorter than a piece, would take the first
    // new line into itself; a line end ends it as one more character of its own.
    if (!pieces.empty() && !pieces.back().text.ends_with('\n') &&
        pieces.back().text.size() < USERFOOD_PIECE_CHARS)
        added = lineEnd;
    for (const UserFoodLine& line : lines) {
        if (!names.insert(line.name).second) {
            ++result.skipped;
            continue;
        }
        added += line.text;
        added += lineEnd;
        ++result.added;
    }
    result.bytes.reserve(old.size() + added.size());
    result.bytes.append(text).append(added).append(old.substr(textEnd));
    return result;
}
