#include "view/FoodSearch.h"

#include "view/FoodListText.h"

#include <algorithm>

namespace {

bool IsAscii(std::string_view text) {
    // Without an early way out, so that the bytes are looked at many at a time.
    unsigned char any = 0;
    for (const char ch : text)
        any |= static_cast<unsigned char>(ch);
    return any < 0x80;
}

char AsciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// Whether an ASCII item in lower case, its index and semicolon made blanks, holds `lowered`.
// The lowered copy is made on the stack for names of the lengths a food file holds.
bool LoweredHolds(std::string_view item, std::string_view lowered) {
    char local[256];
    std::string large;
    char* searchable = local;
    if (item.size() > sizeof local) {
        large.resize(item.size());
        searchable = large.data();
    }
    const std::size_t semicolon = item.find(';');
    const std::size_t blanks = semicolon == std::string_view::npos ? 0 : semicolon + 1;
    std::fill_n(searchable, blanks, ' ');
    std::transform(item.begin() + static_cast<std::ptrdiff_t>(blanks), item.end(),
                   searchable + blanks, AsciiLower);
    return std::string_view(searchable, item.size()).find(lowered) != std::string_view::npos;
}

} // namespace

std::optional<FoodSearch> ParseFoodSearch(const QString& typed) {
    FoodSearch search;
    QString text = typed;
    if (text.startsWith(QLatin1Char('!'))) {
        search.bNegated = true;
        text.remove(0, 1);
    }
    if (text.isEmpty())
        return std::nullopt;
    search.text = text.toLower();
    search.asciiText = search.text.toStdString();
    search.bAscii = IsAscii(search.asciiText);
    return search;
}

bool FoodSearchMatches(const FoodSearch& search, std::string_view item) {
    // Lower case turns ASCII into ASCII only, so an ASCII name is searched in its bytes: the
    // same answer as below without making a text of each of tens of thousands of names.
    if (IsAscii(item)) {
        if (!search.bAscii)
            return search.bNegated;
        return LoweredHolds(item, search.asciiText) != search.bNegated;
    }
    QString searchable = FoodTextToQString(item);
    const qsizetype semicolon = searchable.indexOf(QLatin1Char(';'));
    for (qsizetype i = 0; i <= semicolon; ++i)
        searchable[i] = QLatin1Char(' ');
    return searchable.toLower().contains(search.text) != search.bNegated;
}
