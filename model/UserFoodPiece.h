#pragma once

#include "model/Nutrients.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The personal food file is read in text mode, in pieces: a piece ends after a line feed,
// after USERFOOD_PIECE_CHARS characters, or at the end of the text (the end of the file or
// a Ctrl-Z). Every piece is one entry, whatever it holds.
inline constexpr std::size_t USERFOOD_PIECE_CHARS = 118;
// The Ctrl-Z at which the text ends when it comes before the end of the file.
inline constexpr char USERFOOD_END_OF_TEXT = '\x1a';

// Bytes of the file one piece can span: its characters plus the carriage return that text
// mode drops before the line feed. Cutting a piece from a window this large, or from one
// that reaches the end of the file, gives the same piece as cutting it from the whole file.
inline constexpr std::size_t USERFOOD_PIECE_WINDOW = USERFOOD_PIECE_CHARS + 1;

struct UserFoodPiece {
    std::string text;        // the piece's characters, a carriage return before a line feed dropped
    std::size_t rawSize = 0; // the bytes of the file it spans
};

// Cuts the piece that starts at bytes[0]; `bytes` run to the end of the file or hold at
// least USERFOOD_PIECE_WINDOW bytes. nullopt when the text ends here (no bytes or a Ctrl-Z).
std::optional<UserFoodPiece> CutUserFoodPiece(std::string_view bytes);

// Room for a piece's text where it differs from the bytes it was cut from.
using UserFoodPieceBuffer = std::array<char, USERFOOD_PIECE_CHARS>;

// The text of the piece that CutUserFoodPiece(bytes) cuts, without making a string: a view
// of `bytes`, or of `buffer` when the carriage return of a CR LF ending is dropped; empty
// when the text ends here. `bytes` as for CutUserFoodPiece.
std::string_view UserFoodPieceText(std::string_view bytes, UserFoodPieceBuffer& buffer);

// The pieces of a whole file's bytes, in order.
std::vector<UserFoodPiece> SplitUserFoodText(std::string_view bytes);

// The numbers of a line, in the file's order: the basis weight, then the values for it.
// The file's format is these five numbers whatever channels the program counts; a channel
// not among them is 0 for every personal food.
inline constexpr std::size_t USERFOOD_VALUE_FIELDS = 5;
inline constexpr NutrientChannel USERFOOD_FIELD_CHANNELS[] = {
    NUT_WEIGHT, NUT_TOTAL_FAT, NUT_SAT_FAT, NUT_OMEGA3, NUT_CHOLESTEROL};
static_assert(std::size(USERFOOD_FIELD_CHANNELS) == USERFOOD_VALUE_FIELDS);
static_assert(USERFOOD_FIELD_CHANNELS[0] == NUT_WEIGHT, "the basis comes first");

// The bytes that the piece starting at text[0] spans, as CutUserFoodPiece would cut it,
// without making its text; 0 when `text` is empty. `text` holds no Ctrl-Z (the text ended
// before it) and runs to the end of the text or holds at least USERFOOD_PIECE_WINDOW bytes.
std::size_t UserFoodPieceSize(std::string_view text);

// Where the first `limit` pieces of a whole file's bytes start (fewer when the text ends
// first): the offsets that cutting piece after piece reaches, found without making any
// piece's text, so that counting a long file allocates nothing per line. `bytes` are
// shorter than 4 GiB.
std::vector<std::uint32_t> FindUserFoodPieceStarts(std::string_view bytes, std::size_t limit);

struct UserFoodEntry {
    std::string name;
    // Channel NUT_WEIGHT the basis weight in grams (never 0), the others the values for it.
    CNutrients values;
};

// The name and values of one piece. Never fails: a malformed piece gives whatever the
// reading rules make of it, so the strange cases below are part of the format.
// - The name starts at the second character (the first is skipped whatever it is, and
//   double quotes right after it too) and ends before the next double quote; with no
//   closing quote it runs to the end of the piece and the entry has no values.
// - The rest is split at commas, empty fields skipped; the first USERFOOD_VALUE_FIELDS
//   fields are the channels of USERFOOD_FIELD_CHANNELS in order. A field reads blanks and
//   tabs, a sign and digits and ignores the rest; no digits read as 0, 0 or below is
//   stored as 0, above 32767 as 32767 (the format's values are 16-bit). A basis of 0
//   becomes 100.
UserFoodEntry ParseUserFoodPiece(std::string_view piece);
