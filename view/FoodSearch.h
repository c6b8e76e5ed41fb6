#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// A search of the food names, as typed into the search field.
struct FoodSearch {
    QString text;          // lower case, without the leading "!"
    bool bNegated = false; // the text began with "!": foods whose names do not contain it
    bool bAscii = false;   // the text is ASCII: asciiText holds it as bytes
    std::string asciiText;
};

// The search a typed text asks for; nullopt for an empty text or a "!" alone.
std::optional<FoodSearch> ParseFoodSearch(const QString& typed);

// Whether a list item ("index;name") is found by the search. The index and its
// semicolon count as blanks, so the index digits are never matched.
bool FoodSearchMatches(const FoodSearch& search, std::string_view item);
