#pragma once

#include "model/DayFile.h"
#include "model/Nutrients.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Several days side by side: a row per day with its number of entries and its day total,
// then the sums over the days and their averages. The figures are 64-bit, so that the sums
// of many large days do not wrap.

// The number of entries, then channel c of the day total at 1 + c.
inline constexpr int NUM_SUMMARY_COLUMNS = 1 + NUM_NUTRIENTS;
using SummaryValues = std::array<std::int64_t, NUM_SUMMARY_COLUMNS>;

struct DaySummaryRow {
    std::string day; // the day file's name without its folder, the bytes as they are
    SummaryValues values{};
};

// The row of one day: its entries and its day total, computed as the day window and the
// printout compute it (CRunningTotals::Recalc).
DaySummaryRow SummariseDay(std::string day, const DayMeals& meals);

// Each column summed over the rows.
SummaryValues SumRows(const std::vector<DaySummaryRow>& rows);

// sum / count with one decimal, halves away from zero ("2.5", "-0.3"); count > 0 and the
// quotient below 10^18 in size. Worked out in whole numbers, so that no binary fraction
// turns a half into a little less.
std::string AverageText(std::int64_t sum, std::int64_t count);

// AverageText of each sum over `count` days.
std::vector<std::string> AverageTexts(const SummaryValues& sums, std::int64_t count);

// Each column's value as a decimal number.
std::vector<std::string> SummaryFigures(const SummaryValues& values);
