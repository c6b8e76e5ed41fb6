#include "report/DaySummaryText.h"

#include "report/TextWrap.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

constexpr std::size_t kReportWidth = 80;
// The value columns are as wide as the printed analysis's, so that the nutrients take the
// same headings.
constexpr std::size_t kValueWidth = 8;
constexpr std::size_t kDayWidth = kReportWidth - NUM_SUMMARY_COLUMNS * kValueWidth;

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

std::string PaddedTo(std::string text, std::size_t width) {
    const std::size_t w = DisplayWidth(text);
    if (w < width)
        text += Blanks(width - w);
    return text;
}

// Right-aligned in a value column, with at least one blank before it.
std::string RightAligned(const std::string& text) {
    const std::size_t w = DisplayWidth(text);
    return Blanks(w < kValueWidth ? kValueWidth - w : 1) + text;
}

std::string InParentheses(const std::string& text) {
    std::string out = "(";
    out += text;
    out += ')';
    return out;
}

// The long form when it fits its column with a blank to spare, else the short form, as
// the printed analysis chooses its headings.
std::string Heading(const std::string& longText, const std::string& shortText) {
    return RightAligned(DisplayWidth(longText) < kValueWidth ? longText : shortText);
}

std::string TitleLine(std::size_t days) {
    const std::string title = res::LoadString(IDS_SUMMARY_TITLE);
    const std::string count = res::FormatString1(IDS_SUMMARY_DAY_COUNT, std::to_string(days));
    const std::size_t used = DisplayWidth(title) + DisplayWidth(count);
    return title + Blanks(used < kReportWidth ? kReportWidth - used : 1) + count + '\n';
}

std::string ColumnHeadings() {
    std::string names =
        Blanks(kDayWidth) + RightAligned(res::LoadString(IDS_SUMMARY_ENTRIES_HEADING));
    std::string units =
        PaddedTo(res::LoadString(IDS_SUMMARY_DAY_HEADING), kDayWidth) + Blanks(kValueWidth);
    for (int c = 0; c < NUM_NUTRIENTS; ++c) {
        names += Heading(res::LoadString(IDS_NUTRIENT_NAME_BASE + c),
                         res::LoadString(IDS_NUTRIENT_ABBR_BASE + c));
        units += Heading(InParentheses(res::LoadString(IDS_UNIT_NAME_BASE + c)),
                         InParentheses(res::LoadString(IDS_UNIT_ABBR_BASE + c)));
    }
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

std::vector<std::string> Figures(const SummaryValues& values) {
    std::vector<std::string> figures;
    for (std::int64_t value : values)
        figures.push_back(std::to_string(value));
    return figures;
}

} // namespace

std::string FormatSummaryText(const std::vector<DaySummaryRow>& rows) {
    const std::string bar(kReportWidth, '=');
    const std::string rule(kReportWidth, '-');
    std::string text = TitleLine(rows.size()) + bar + '\n' + ColumnHeadings() + rule + '\n';
    for (const DaySummaryRow& row : rows)
        text += Line(row.day, Figures(row.values));
    text += rule + '\n';
    const SummaryValues sums = SumRows(rows);
    text += Line(res::LoadString(IDS_SUMMARY_TOTAL_LABEL), Figures(sums));
    text += Line(res::LoadString(IDS_SUMMARY_AVERAGE_LABEL),
                 AverageTexts(sums, static_cast<std::int64_t>(rows.size())));
    text += bar + '\n';
    return text;
}
