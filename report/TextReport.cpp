#include "report/TextReport.h"

#include "model/ValueText.h"
#include "report/TextColumns.h"
#include "report/TextWrap.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

constexpr std::size_t kNameWidth = kReportWidth - NUM_NUTRIENTS * kValueWidth;
// A food line: its bullet, then its text, which wraps inside the name column and keeps
// one blank free before the first value column.
constexpr std::size_t kBulletIndent = 2;
constexpr std::size_t kTextIndent = 4;
constexpr std::size_t kTextWidth = kNameWidth - kTextIndent - 1;

std::string ValuesLine(std::string label, const CNutrients& values) {
    std::string line = PaddedTo(std::move(label), kNameWidth);
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        line += RightAligned(NutrientValueText(values[c]));
    return line + '\n';
}

std::string TitleLine(std::string_view fileName) {
    const std::string title = res::LoadString(IDS_ANALYSIS_TITLE);
    const std::string name = res::LoadString(IDS_FILE_NAME_LABEL) + std::string(fileName);
    return SpreadLine(title, name);
}

std::string ColumnHeadings() {
    std::string names = Blanks(kNameWidth);
    std::string units =
        PaddedTo(Blanks(kTextIndent) + res::LoadString(IDS_FOOD_NAME_HEADING), kNameWidth);
    AppendNutrientHeadings(names, units);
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
