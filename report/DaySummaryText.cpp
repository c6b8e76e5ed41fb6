/*
 * Turns the days' rows into one text table in two passes. FormatSummaryText first turns the rows,
 * their sum and their average into labels and figures, two parallel lists matched by index.
 * FitColumns then measures those figures, and the title, headings and lines are laid out with the
 * one resulting ValueColumns, so they line up.
 */
#include "report/DaySummaryText.h"

#include "report/TerminalText.h"
#include "report/TextColumns.h"
#include "report/TextWrap.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

// What the value columns at kValueWidth leave of the report's width; it stays fixed when a column
// widens.
constexpr std::size_t kDayWidth = kReportWidth - NUM_SUMMARY_COLUMNS * kValueWidth;

// The columns of the entries and the nutrients, as wide as the figures need.
ValueColumns FitColumns(const std::vector<std::vector<std::string>>& lines) {
    ValueColumns columns(NUM_SUMMARY_COLUMNS);
    for (const auto& figures : lines) {
        for (std::size_t c = 0; c < figures.size(); ++c)
            columns.Fit(c, figures[c]);
    }
    return columns;
}

std::string TitleLine(std::size_t days, std::size_t width) {
    const std::string title = res::LoadString(IDS_SUMMARY_TITLE);
    const std::string count = res::FormatString1(IDS_SUMMARY_DAY_COUNT, std::to_string(days));
    return SpreadLine(title, count, width);
}

std::string ColumnHeadings(const ValueColumns& columns) {
    std::string names =
        Blanks(kDayWidth) + columns.Cell(0, res::LoadString(IDS_SUMMARY_ENTRIES_HEADING));
    // The empty cell fills the entries column, which has no unit, so both heading lines are
    // equally long before the nutrients are appended from column 1.
    std::string units = PaddedTo(res::LoadString(IDS_SUMMARY_DAY_HEADING), kDayWidth) +
                        columns.Cell(0, std::string());
    AppendNutrientHeadings(names, units, columns, 1);
    return names + '\n' + units + '\n';
}

// A name keeps a blank free before the first value column.
std::string Line(const std::string& name, const std::vector<std::string>& values,
                 const ValueColumns& columns) {
    std::string text;
    std::string label = name;
    // A name exactly kDayWidth wide also moves up, as it would touch the figures; its emptied
    // label then pads to a blank day column.
    if (DisplayWidth(name) >= kDayWidth) {
        text = name + '\n';
        label.clear();
    }
    text += PaddedTo(std::move(label), kDayWidth);
    for (std::size_t c = 0; c < values.size(); ++c)
        text += columns.Cell(c, values[c]);
    return text + '\n';
}

} // namespace

std::string FormatSummaryText(const std::vector<DaySummaryRow>& rows) {
    // Every line's figures first, so that the columns fit the widest of them.
    std::vector<std::string> labels;
    std::vector<std::vector<std::string>> figures;
    for (const DaySummaryRow& row : rows) {
        labels.push_back(EscapeControls(row.day));
        figures.push_back(SummaryFigures(row.values));
    }
    // The sums join the figures before the fitting, since a total can be wider than any day's
    // figure.
    const SummaryValues sums = SumRows(rows);
    labels.push_back(res::LoadString(IDS_SUMMARY_TOTAL_LABEL));
    figures.push_back(SummaryFigures(sums));
    labels.push_back(res::LoadString(IDS_SUMMARY_AVERAGE_LABEL));
    figures.push_back(AverageTexts(sums, static_cast<std::int64_t>(rows.size())));

    const ValueColumns columns = FitColumns(figures);
    const std::size_t width = kDayWidth + columns.Width();
    const std::string bar(width, '=');
    const std::string rule(width, '-');
    std::string text =
        TitleLine(rows.size(), width) + bar + '\n' + ColumnHeadings(columns) + rule + '\n';
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i == rows.size())
            text += rule + '\n';
        text += Line(labels[i], figures[i], columns);
    }
    text += bar + '\n';
    return text;
}
