#include "model/UserFoodPiece.h"

#include "framework/core/LeadingInteger.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr char CTRL_Z = USERFOOD_END_OF_TEXT;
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

std::string_view UserFoodPieceText(std::string_view bytes, UserFoodPieceBuffer& buffer) {
    std::string_view window = bytes.substr(0, USERFOOD_PIECE_WINDOW);
    window = window.substr(0, window.find(CTRL_Z));
    const std::string_view raw = window.substr(0, UserFoodPieceSize(window));
    // Only the line feed that ends a piece can follow a carriage return that text mode drops.
    if (!raw.ends_with("\r\n"))
        return raw;
    const std::size_t size = raw.size() - 1;
    std::copy(raw.begin(), raw.end() - 2, buffer.begin());
    buffer[size - 1] = '\n';
    return std::string_view(buffer.data(), size);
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

std::size_t UserFoodPieceSize(std::string_view text) {
    const std::size_t window = std::min(text.size(), USERFOOD_PIECE_WINDOW);
    if (const void* lf = std::memchr(text.data(), '\n', window)) {
        // A carriage return before the line feed is no character of the piece, so a line
        // of 117 characters and CR LF still ends within one piece.
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data());
        const std::size_t chars = at + 1 - (at > 0 && text[at - 1] == '\r' ? 1 : 0);
        if (chars <= USERFOOD_PIECE_CHARS)
            return at + 1;
    }
    return std::min(window, USERFOOD_PIECE_CHARS);
}

std::vector<std::uint32_t> FindUserFoodPieceStarts(std::string_view bytes, std::size_t limit) {
    // The text ends at the first Ctrl-Z, so no piece before it holds one.
    bytes = bytes.substr(0, std::min(bytes.find(CTRL_Z), bytes.size()));
    std::vector<std::uint32_t> starts;
    for (std::size_t pos = 0; pos < bytes.size() && starts.size() < limit;) {
        starts.push_back(static_cast<std::uint32_t>(pos));
        pos += UserFoodPieceSize(bytes.substr(pos));
    }
    return starts;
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
