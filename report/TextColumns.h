#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The plain-text reports' page: lines of kReportWidth columns whose values stand in columns
// of kValueWidth, as wide as the printed analysis's so that the nutrients take the same
// headings there and here. A figure too wide for its column widens that column, and the
// lines with it.
inline constexpr std::size_t kReportWidth = 80;
inline constexpr std::size_t kValueWidth = 8;

std::string Blanks(std::size_t n);

// The text followed by blanks up to `width` columns; a wider text is left as it is.
std::string PaddedTo(std::string text, std::size_t width);

// The text between round brackets, as units are written in headings.
std::string InParentheses(const std::string& text);

// `left` at the start of a line of `width` columns and `right` ending at its last column,
// with at least one blank between them; ends with a line feed.
std::string SpreadLine(const std::string& left, const std::string& right, std::size_t width);

// The value columns of a text table, each kValueWidth wide or as wide as its widest text
// needs, so that every text stands inside its column with at least one blank before it
// and neighbouring columns never run together.
class ValueColumns {
public:
    explicit ValueColumns(std::size_t count);

    // Widens column c, where needed, to hold `text`.
    void Fit(std::size_t c, std::string_view text);

    // The columns' widths together.
    std::size_t Width() const;

    // `text` right-aligned in column c.
    std::string Cell(std::size_t c, const std::string& text) const;

private:
    std::vector<std::size_t> m_widths;
};

// Appends every nutrient's value-column heading to `names` and its unit's to `units`, the
// nutrient c in column first + c of `columns`: the long form when it fits a column of
// kValueWidth with a blank to spare, else the short form, as the printed analysis chooses
// its headings (a column widened for its figures keeps the headings of the others).
void AppendNutrientHeadings(std::string& names, std::string& units, const ValueColumns& columns,
                            std::size_t first);
