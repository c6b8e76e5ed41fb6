/*
 * Builds table lines by padding with blanks, with DisplayWidth rather than string size as the
 * measure. A table first gives its figures to Fit, which widens columns and never narrows them,
 * then makes its lines with Cell. Lines made before the last Fit may not line up with later ones.
 */
#include "report/TextColumns.h"

#include "model/NutrientInfo.h"
#include "report/TextWrap.h"
#include "res/StringTable.h"

#include <algorithm>
#include <numeric>

namespace {

std::string Heading(const std::string& longText, const std::string& shortText) {
    return DisplayWidth(longText) < kValueWidth ? longText : shortText;
}

} // namespace

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

std::string PaddedTo(std::string text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    if (w < width)
        text += Blanks(width - w);
    return text;
}

std::string InParentheses(const std::string& text) {
    // Built by appending to the "(": GCC 12 at -O3 warns falsely (-Wrestrict) when a
    // string is inserted at the front of another, as "(" + text does.
    std::string out = "(";
    out += text;
    out += ')';
    return out;
}

std::string SpreadLine(const std::string& left, const std::string& right, std::size_t width) {
    const std::size_t used = DisplayWidth(left) + DisplayWidth(right);
    // The sizes are unsigned, so the subtraction is made only when it cannot wrap round.
    return left + Blanks(used < width ? width - used : 1) + right + '\n';
}

ValueColumns::ValueColumns(std::size_t count) : m_widths(count, kValueWidth) {}

void ValueColumns::Fit(std::size_t c, std::string_view text) {
    // A text 9 columns wide takes an 8-wide column to 10; one of 7 leaves it at 8.
    m_widths[c] = std::max(m_widths[c], DisplayWidth(text) + 1);
}

std::size_t ValueColumns::Width() const {
    return std::accumulate(m_widths.begin(), m_widths.end(), std::size_t{0});
}

std::string ValueColumns::Cell(std::size_t c, const std::string& text) const {
    const std::size_t w = DisplayWidth(text);
    return Blanks(w < m_widths[c] ? m_widths[c] - w : 1) + text;
}

void AppendNutrientHeadings(std::string& names, std::string& units, const ValueColumns& columns,
                            std::size_t first) {
    for (const NutrientInfo& nutrient : g_nutrientInfo) {
        // The column gives only the cell's width; the cell itself goes at the end of the line.
        // Headings stand over their values only while g_nutrientInfo lists the nutrients in
        // channel order.
        const std::size_t column = first + static_cast<std::size_t>(nutrient.channel);
        names += columns.Cell(
            column, Heading(res::LoadString(nutrient.nameId), res::LoadString(nutrient.abbrId)));
        units += columns.Cell(column, Heading(InParentheses(res::LoadString(nutrient.unitNameId)),
                                              InParentheses(res::LoadString(nutrient.unitAbbrId))));
    }
}
