#include "model/UserFoodPiece.h"

#include "framework/core/LeadingInteger.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char CTRL_Z = '\x1a';
constexpr std::int32_t MAX_FIELD_VALUE = 32767;
constexpr std::int32_t DEFAULT_BASIS = 100;

// One value field: its leading integer, the rest ignored; a negative one is 0, a larger
// one than the format holds its largest value.
std::int32_t ParseField(std::string_view field) {
    const LeadingInteger number = ScanLeadingInteger(field);
    if (number.negative)
        return 0;
    std::int32_t value = 0;
    for (const char digit : number.digits) {
        // Saturate while reading so that a long run of digits cannot overflow.
        value = std::min(value * 10 + (digit - '0'), MAX_FIELD_VALUE + 1);
    }
    return std::min(value, MAX_FIELD_VALUE);
}

} // namespace

std::optional<UserFoodPiece> CutUserFoodPiece(std::string_view bytes) {
    UserFoodPiece piece;
    std::size_t i = 0;
    while (piece.text.size() < USERFOOD_PIECE_CHARS) {
        if (i == bytes.size())
            break;
        char ch = bytes[i];
        // The Ctrl-Z stays unread, so the next cut starts at it and finds the text ended.
        if (ch == CTRL_Z)
            break;
        if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
            ch = '\n';
        }
        ++i;
        piece.text.push_back(ch);
        if (ch == '\n')
            break;
    }
    if (piece.text.empty())
        return std::nullopt;
    piece.rawSize = i;
    return piece;
}

std::vector<UserFoodPiece> SplitUserFoodText(std::string_view bytes) {
    std::vector<UserFoodPiece> pieces;
    std::size_t offset = 0;
    while (auto piece = CutUserFoodPiece(bytes.substr(offset))) {
        offset += piece->rawSize;
        pieces.push_back(std::move(*piece));
    }
    return pieces;
}

UserFoodEntry ParseUserFoodPiece(std::string_view piece) {
    UserFoodEntry entry;
    std::size_t start = std::min<std::size_t>(1, piece.size());
    while (start < piece.size() && piece[start] == '"')
        ++start;
    const std::size_t close = piece.find('"', start);
    if (close == std::string_view::npos) {
        entry.name = piece.substr(start);
    } else {
        entry.name = piece.substr(start, close - start);
        std::string_view rest = piece.substr(close + 1);
        for (const NutrientChannel c : USERFOOD_FIELD_CHANNELS) {
            const std::size_t first = rest.find_first_not_of(',');
            if (first == std::string_view::npos)
                break;
            rest.remove_prefix(first);
            const std::size_t end = std::min(rest.find(','), rest.size());
            entry.values[c] = ParseField(rest.substr(0, end));
            rest.remove_prefix(end);
        }
    }
    if (entry.values[NUT_WEIGHT] == 0)
        entry.values[NUT_WEIGHT] = DEFAULT_BASIS;
    return entry;
}
