#include "report/DaySummaryText.h"

#include "report/TextColumns.h"
#include "report/TextWrap.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

constexpr std::size_t kDayWidth = kReportWidth - NUM_SUMMARY_COLUMNS * kValueWidth;

std::string TitleLine(std::size_t days) {
    const std::string title = res::LoadString(IDS_SUMMARY_TITLE);
    const std::string count = res::FormatString1(IDS_SUMMARY_DAY_COUNT, std::to_string(days));
    return SpreadLine(title, count);
}

std::string ColumnHeadings() {
    std::string names =
        Blanks(kDayWidth) + RightAligned(res::LoadString(IDS_SUMMARY_ENTRIES_HEADING));
    std::string units =
        PaddedTo(res::LoadString(IDS_SUMMARY_DAY_HEADING), kDayWidth) + Blanks(kValueWidth);
    AppendNutrientHeadings(names, units);
    return names + '\n' + units + '\n';
}

// A name keeps a blank free before the first value column.
std::string Line(const std::string& name, const std::vector<std::string>& values) {
    std::string text;
    std::string label = name;
    if (DisplayWidth(name) >= kDayWidth) {
        text = name + '\n';
        label.clear();
    }
    text += PaddedTo(std::move(label), kDayWidth);
    for (const std::string& value : values)
        text += RightAligned(value);
    return text + '\n';
}

} // namespace

std::string FormatSummaryText(const std::vector<DaySummaryRow>& rows) {
    const std::string bar(kReportWidth, '=');
    const std::string rule(kReportWidth, '-');
    std::string text = TitleLine(rows.size()) + bar + '\n' + ColumnHeadings() + rule + '\n';
    for (const DaySummaryRow& row : rows)
        text += Line(row.day, SummaryFigures(row.values));
    text += rule + '\n';
    const SummaryValues sums = SumRows(rows);
    text += Line(res::LoadString(IDS_SUMMARY_TOTAL_LABEL), SummaryFigures(sums));
    text += Line(res::LoadString(IDS_SUMMARY_AVERAGE_LABEL),
                 AverageTexts(sums, static_cast<std::int64_t>(rows.size())));
    text += bar + '\n';
    return text;
}
