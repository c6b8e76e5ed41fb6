#pragma once

#include <QString>

#include <cstdint>

// The amount the amount field's text confirms, in grams. Only the first four
// characters count; the integer they start with (leading blanks and a sign allowed) is
// read as a signed 16-bit number, and an amount that is then 0 or, taken unsigned,
// above 10000 becomes 100. So "150g" gives 150, "10000" 1000, "abc", "" and "-5" 100.
std::uint16_t ParseAmountText(const QString& text);

// The amount field's text for an amount: its digits followed by "g" ("150g").
QString AmountText(unsigned amount);

// An amount the program wrote into the amount field, and the position in the entry list
// of the entry it was written for (-1 for none).
struct ShownAmount {
    int entry = -1;
    std::uint16_t amount = 0;
};

// The amount that confirming the field's text gives the entry selected at `selected`.
// While the field still holds the text shown for that entry, the shown amount whole: an
// amount the user did not type is never cut to four digits nor replaced (65535 g read
// from a day file stays 65535 g). Any other text as ParseAmountText reads it.
std::uint16_t ConfirmedAmount(const QString& text, int selected, const ShownAmount& shown);
