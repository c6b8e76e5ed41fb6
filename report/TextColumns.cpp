#include "report/TextColumns.h"

#include "model/Nutrients.h"
#include "report/TextWrap.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

std::string Heading(const std::string& longText, const std::string& shortText) {
    return RightAligned(DisplayWidth(longText) < kValueWidth ? longText : shortText);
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

std::string RightAligned(const std::string& text) {
    const std::size_t w = DisplayWidth(text);
    return Blanks(w < kValueWidth ? kValueWidth - w : 1) + text;
}

std::string InParentheses(const std::string& text) {
    // Built by appending to the "(": GCC 12 at -O3 warns falsely (-Wrestrict) when a
    // string is inserted at the front of another, as "(" + text does.
    std::string out = "(";
    out += text;
    out += ')';
    return out;
}

std::string SpreadLine(const std::string& left, const std::string& right) {
    const std::size_t used = DisplayWidth(left) + DisplayWidth(right);
    return left + Blanks(used < kReportWidth ? kReportWidth - used : 1) + right + '\n';
}

void AppendNutrientHeadings(std::string& names, std::string& units) {
    for (int c = 0; c < NUM_NUTRIENTS; ++c) {
        names += Heading(res::LoadString(IDS_NUTRIENT_NAME_BASE + c),
                         res::LoadString(IDS_NUTRIENT_ABBR_BASE + c));
        units += Heading(InParentheses(res::LoadString(IDS_UNIT_NAME_BASE + c)),
                         InParentheses(res::LoadString(IDS_UNIT_ABBR_BASE + c)));
    }
}
