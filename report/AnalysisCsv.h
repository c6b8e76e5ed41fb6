#pragma once

#include "report/NutrientAnalysis.h"

#include <string>

// The day's analysis as CSV: a header, a row per entry, a "Total" row after each of the
// six meals (empty ones too) and a last "TOTAL FOR DAY" row.
std::string FormatAnalysisCsv(const NutrientAnalysis& analysis);

// Every food the program knows as CSV: the built-in foods with their group, then the
// personal foods, each with the values of its basis amount.
std::string FormatFoodsCsv();
