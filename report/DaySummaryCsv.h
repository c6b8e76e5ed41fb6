#pragma once

#include "report/DaySummary.h"

#include <string>
#include <vector>

// The days side by side as CSV: the header
// day,entries,weight_g,total_fat_dg,sat_fat_dg,omega3_dg,cholesterol_mg, a record per day in
// the order given, then TOTAL (the sums) and AVERAGE (the sums per day, one decimal).
// `rows` is not empty.
std::string FormatSummaryCsv(const std::vector<DaySummaryRow>& rows);
