/*
 * Formats a day's analysis as one string: title, headings, the meals that have entries, each with
 * its total, then the day's total and a caution. The figures are measured before any line is
 * written, because one wide figure in the last meal also moves the columns of the lines above it.
 * The resulting ValueColumns is then passed unchanged to the headings, the entries and the totals,
 * which keeps them aligned.
 */
#include "report/TextReport.h"

#include "model/ValueText.h"
#include "report/TerminalText.h"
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
// Unsigned arithmetic: the nutrients must leave the name column at least six of the 80 columns, or
// this comes to zero or wraps round.
constexpr std::size_t kTextWidth = kNameWidth - kTextIndent - 1;

// The value columns as wide as the day's figures need.
ValueColumns FitColumns(const NutrientAnalysis& analysis) {
    ValueColumns columns(NUM_NUTRIENTS);
    const auto fit = [&columns](const CNutrients& values) {
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            columns.Fit(static_cast<std::size_t>(c), NutrientValueText(values[c]));
    };
    for (const AnalysisMeal& meal : analysis.meals) {
        for (const AnalysisEntry& entry : meal.entries)
            fit(entry.nutrients);
        // A total can have more digits than any of its entries, so it is fitted too.
        fit(meal.total);
    }
    fit(analysis.dayTotal);
    return columns;
}

std::string ValuesLine(std::string label, const CNutrients& values, const ValueColumns& columns) {
    std::string line = PaddedTo(std::move(label), kNameWidth);
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        line += columns.Cell(static_cast<std::size_t>(c), NutrientValueText(values[c]));
    return line + '\n';
}

std::string TitleLine(std::string_view fileName, std::size_t width) {
    const std::string title = res::LoadString(IDS_ANALYSIS_TITLE);
    const std::string name = res::LoadString(IDS_FILE_NAME_LABEL) + EscapeControls(fileName);
    return SpreadLine(title, name, width);
}

std::string ColumnHeadings(const ValueColumns& columns) {
    std::string names = Blanks(kNameWidth);
    std::string units =
        PaddedTo(Blanks(kTextIndent) + res::LoadString(IDS_FOOD_NAME_HEADING), kNameWidth);
    AppendNutrientHeadings(names, units, columns, 0);
    return names + '\n' + units + '\n';
}

// The entry's values stand on the first line of its text.
std::string EntryLines(const AnalysisEntry& entry, const ValueColumns& columns) {
    // The use of lines.front() needs at least one line from WrapWords, even for an empty text.
    const auto lines = WrapWords(entry.foodText, kTextWidth);
    // Two blanks, the bullet and 4 - 2 - 1 = 1 blank put the text at kTextIndent, level with its
    // continuation lines, as long as the bullet takes one column.
    std::string text = ValuesLine(Blanks(kBulletIndent) + res::LoadString(IDS_BULLET) +
                                      Blanks(kTextIndent - kBulletIndent - 1) + lines.front(),
                                  entry.nutrients, columns);
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += Blanks(kTextIndent) + lines[i] + '\n';
    return text;
}

} // namespace

std::string FormatTextReport(const NutrientAnalysis& analysis, std::string_view fileName) {
    const ValueColumns columns = FitColumns(analysis);
    // With one column widened from 8 to 10, the bars and rules are 82 columns wide instead of 80.
    const std::size_t width = kNameWidth + columns.Width();
    const std::string bar(width, '=');
    const std::string rule(width, '-');
    std::string text =
        TitleLine(fileName, width) + bar + '\n' + ColumnHeadings(columns) + rule + '\n';
    for (const AnalysisMeal& meal : analysis.meals) {
        if (meal.entries.empty())
            continue;
        text += meal.name + '\n';
        for (const AnalysisEntry& entry : meal.entries)
            text += EntryLines(entry, columns);
        text += ValuesLine(res::LoadString(IDS_MEAL_TOTAL_LABEL), meal.total, columns);
        text += rule + '\n';
    }
    text += '\n';
    // Taken from the analysis as it stands, not added up from the meals printed above.
    text += ValuesLine(res::LoadString(IDS_DAY_TOTAL_LABEL), analysis.dayTotal, columns);
    text += bar + "\n\n";
    text += res::LoadString(IDS_CAUTION) + '\n';
    return text;
}
