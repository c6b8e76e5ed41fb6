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
