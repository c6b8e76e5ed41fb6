#include "view/FoodSearch.h"

#include "view/FoodListText.h"

#include <algorithm>

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

char AsciiLower(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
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

bool FoodSearchMatches(const FoodSearch& search, const std::string& item) {
    // Lower case turns ASCII into ASCII only, so an ASCII name is searched in its bytes: the
    // same answer as below without making a text of each of tens of thousands of names.
    if (IsAscii(item)) {
        if (!search.bAscii)
            return search.bNegated;
        std::string searchable = item;
        const std::size_t semicolon = searchable.find(';');
        for (std::size_t i = 0; semicolon != std::string::npos && i <= semicolon; ++i)
            searchable[i] = ' ';
        std::transform(searchable.begin(), searchable.end(), searchable.begin(), AsciiLower);
        return (searchable.find(search.asciiText) != std::string::npos) != search.bNegated;
    }
    QString searchable = FoodTextToQString(item);
    const qsizetype semicolon = searchable.indexOf(QLatin1Char(';'));
    for (qsizetype i = 0; i <= semicolon; ++i)
        searchable[i] = QLatin1Char(' ');
    return searchable.toLower().contains(search.text) != search.bNegated;
}
