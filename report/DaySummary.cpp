#include "report/DaySummary.h"

#include "model/RunningTotals.h"

DaySummaryRow SummariseDay(std::string day, const DayMeals& meals) {
    DaySummaryRow row;
    row.day = std::move(day);
    for (const CMeal& meal : meals)
        row.values[0] += static_cast<std::int64_t>(meal.size());
    // The day total the window, its printout and the day's analysis show.
    CRunningTotals totals;
    totals.Recalc(meals);
    for (int c = 0; c < NUM_NUTRIENTS; ++c)
        row.values[1 + c] = totals.DayTotal()[c];
    return row;
}

SummaryValues SumRows(const std::vector<DaySummaryRow>& rows) {
    SummaryValues sums{};
    for (const DaySummaryRow& row : rows) {
        for (int c = 0; c < NUM_SUMMARY_COLUMNS; ++c)
            sums[c] += row.values[c];
    }
    return sums;
}

std::string AverageText(std::int64_t sum, std::int64_t count) {
    // Unsigned magnitudes: the most negative sum has no positive counterpart.
    const std::uint64_t magnitude =
        sum < 0 ? 0 - static_cast<std::uint64_t>(sum) : static_cast<std::uint64_t>(sum);
    const auto n = static_cast<std::uint64_t>(count);
    // The whole part and the remainder apart, so that only the remainder (below count) is
    // multiplied; rounded tenths of ten carry into the whole part by themselves.
    const std::uint64_t tenths = magnitude / n * 10 + (magnitude % n * 20 + n) / (2 * n);
    std::string text = sum < 0 && tenths > 0 ? "-" : "";
    text += std::to_string(tenths / 10);
    text += '.';
    text += std::to_string(tenths % 10);
    return text;
}

std::vector<std::string> SummaryFigures(const SummaryValues& values) {
    std::vector<std::string> figures;
    for (std::int64_t value : values)
        figures.push_back(std::to_string(value));
    return figures;
}

std::vector<std::string> AverageTexts(const SummaryValues& sums, std::int64_t count) {
    std::vector<std::string> texts;
    for (std::int64_t sum : sums)
        texts.push_back(AverageText(sum, count));
    return texts;
}
