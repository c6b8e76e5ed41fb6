#include "view/FoodSearch.h"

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
    return search;
}

bool FoodSearchMatches(const FoodSearch& search, const std::string& item) {
    QString searchable = QString::fromStdString(item);
    const qsizetype semicolon = searchable.indexOf(QLatin1Char(';'));
    for (qsizetype i = 0; i <= semicolon; ++i)
        searchable[i] = QLatin1Char(' ');
    return searchable.toLower().contains(search.text) != search.bNegated;
}
