#pragma once

#include <cstddef>
#include <string>

// The plain-text reports' page: lines of kReportWidth columns whose values stand in columns
// of kValueWidth, as wide as the printed analysis's so that the nutrients take the same
// headings there and here.
inline constexpr std::size_t kReportWidth = 80;
inline constexpr std::size_t kValueWidth = 8;

std::string Blanks(std::size_t n);

// The text followed by blanks up to `width` columns; a wider text is left as it is.
std::string PaddedTo(std::string text, std::size_t width);

// Right-aligned in a value column, with at least one blank before it so that neighbouring
// columns never run together.
std::string RightAligned(const std::string& text);

// The text between round brackets, as units are written in headings.
std::string InParentheses(const std::string& text);

// `left` at the start of a report line and `right` ending at its last column, with at least
// one blank between them; ends with a line feed.
std::string SpreadLine(const std::string& left, const std::string& right);

// Appends every nutrient's value-column heading to `names` and its unit's to `units`: the
// long form when it fits its column with a blank to spare, else the short form, as the
// printed analysis chooses its headings.
void AppendNutrientHeadings(std::string& names, std::string& units);
