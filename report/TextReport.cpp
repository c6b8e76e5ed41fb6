#include "report/TextReport.h"

#include "model/ValueText.h"
#include "report/TextWrap.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

constexpr std::size_t kReportWidth = 80;
constexpr std::size_t kValueWidth = 8;
constexpr std::size_t kNameWidth = kReportWidth - NUM_NUTRIENTS * kValueWidth;
// A food line: its bullet, then its text, which wraps inside the name column and keeps
// one blank free before the first value column.
constexpr std::size_t kBulletIndent = 2;
constexpr std::size_t kTextIndent = 4;
constexpr std::size_t kTextWidth = kNameWidth - kTextIndent - 1;

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

std::string PaddedTo(std::string text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    if (w < width)
        text += Blanks(width - w);
    return text;
}

// Right-aligned in a value column, with at least one blank before it so that neighbouring
// columns never run together.
std::string RightAligned(const std::string& text) {
    const std::size_t w = DisplayWidth(text);
    return Blanks(w < kValueWidth ? kValueWidth - w : 1) + text;
}

// Built by appending to the "(": GCC 12 at -O3 warns falsely (-Wrestrict) when a string
// is inserted at the front of another, as "(" + text does.
std::string InParentheses(const std::string& text) {
    std::string out = "(";
    out += text;
    out += ')';
    return out;
}

// The long form when it fits its column with a blank to spare, else the short form, as
// the printout chooses its headings.
std::string Heading(const std::string& longText, const std::string& shortText) {
    return RightAligned(DisplayWidth(longText) < kValueWidth ? longText : shortText);
}

std::string ValuesLine(std::string label, const CNutrients& values) {
    std::string line = PaddedTo(std::move(label), kNameWidth);
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        line += RightAligned(NutrientValueText(values[c]));
    return line + '\n';
}

std::string TitleLine(std::string_view fileName) {
    const std::string title = res::LoadString(IDS_ANALYSIS_TITLE);
    const std::string name = res::LoadString(IDS_FILE_NAME_LABEL) + std::string(fileName);
    const std::size_t used = DisplayWidth(title) + DisplayWidth(name);
    return title + Blanks(used < kReportWidth ? kReportWidth - used : 1) + name + '\n';
}

std::string ColumnHeadings() {
    std::string names = Blanks(kNameWidth);
    std::string units =
        PaddedTo(Blanks(kTextIndent) + res::LoadString(IDS_FOOD_NAME_HEADING), kNameWidth);
    for (int c = 0; c < NUM_NUTRIENTS; ++c) {
        names += Heading(res::LoadString(IDS_NUTRIENT_NAME_BASE + c),
                         res::LoadString(IDS_NUTRIENT_ABBR_BASE + c));
        units += Heading(InParentheses(res::LoadString(IDS_UNIT_NAME_BASE + c)),
                         InParentheses(res::LoadString(IDS_UNIT_ABBR_BASE + c)));
    }
    return names + '\n' + units + '\n';
}

// The entry's values stand on the first line of its text.
std::string EntryLines(const AnalysisEntry& entry) {
    const auto lines = WrapWords(entry.foodText, kTextWidth);
    std::string text = ValuesLine(Blanks(kBulletIndent) + res::LoadString(IDS_BULLET) +
                                      Blanks(kTextIndent - kBulletIndent - 1) + lines.front(),
                                  entry.nutrients);
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += Blanks(kTextIndent) + lines[i] + '\n';
    return text;
}

} // namespace

std::string FormatTextReport(const NutrientAnalysis& analysis, std::string_view fileName) {
    const std::string bar(kReportWidth, '=');
    const std::string rule(kReportWidth, '-');
    std::string text = TitleLine(fileName) + bar + '\n' + ColumnHeadings() + rule + '\n';
    for (const AnalysisMeal& meal : analysis.meals) {
        if (meal.entries.empty())
            continue;
        text += meal.name + '\n';
        for (const AnalysisEntry& entry : meal.entries)
            text += EntryLines(entry);
        text += ValuesLine(res::LoadString(IDS_MEAL_TOTAL_LABEL), meal.total);
        text += rule + '\n';
    }
    text += '\n';
    text += ValuesLine(res::LoadString(IDS_DAY_TOTAL_LABEL), analysis.dayTotal);
    text += bar + "\n\n";
    text += res::LoadString(IDS_CAUTION) + '\n';
    return text;
}
