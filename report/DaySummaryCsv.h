#pragma once

#include "report/DaySummary.h"

#include <string>
#include <vector>

// The days side by side as CSV: the header day,entries and the nutrients' keys
// (weight_g, ..., cholesterol_mg), a record per day in the order given, then TOTAL (the
// sums) and AVERAGE (the sums per day, one decimal).
// `rows` is not empty.
std::string FormatSummaryCsv(const std::vector<DaySummaryRow>& rows);
