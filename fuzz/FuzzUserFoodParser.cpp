// Splits arbitrary bytes into personal food pieces and parses every piece. Each piece must
// come out the same when cut from a lookup's window of the file and when found without
// making a string, the count's piece starts must be where the pieces start, and every
// entry must keep to the format's bounds.
#include "model/UserFoodPiece.h"

#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::uint32_t> starts = FindUserFoodPieceStarts(text, size + 1);
    std::size_t offset = 0;
    std::size_t k = 0;
    for (const UserFoodPiece& piece : SplitUserFoodText(text)) {
        if (k >= starts.size() || starts[k++] != offset)
            std::abort();
        if (piece.text.empty() || piece.text.size() > USERFOOD_PIECE_CHARS ||
            piece.rawSize > USERFOOD_PIECE_WINDOW)
            std::abort();
        const auto windowed = CutUserFoodPiece(text.substr(offset, USERFOOD_PIECE_WINDOW));
        if (!windowed || windowed->text != piece.text || windowed->rawSize != piece.rawSize)
            std::abort();
        UserFoodPieceBuffer buffer;
        if (UserFoodPieceText(text.substr(offset), buffer) != piece.text)
            std::abort();
        offset += piece.rawSize;

        const UserFoodEntry entry = ParseUserFoodPiece(piece.text);
        if (entry.values[NUT_WEIGHT] < 1)
            std::abort();
        for (int c = 0; c < NUM_NUTRIENTS; ++c) {
            if (entry.values[c] < 0 || entry.values[c] > 32767)
                std::abort();
        }
    }
    if (offset > size || k != starts.size())
        std::abort();
    // The parser takes any bytes, not only the pieces the splitter makes.
    ParseUserFoodPiece(text);
    return 0;
}
