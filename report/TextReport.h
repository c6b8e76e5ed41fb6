#pragma once

#include "report/NutrientAnalysis.h"

#include <string>
#include <string_view>

// The day's nutrient analysis as plain text for an 80-column terminal, laid out as the
// printout is: a title with the file name, the column headings, every meal with entries
// (its name, one line per entry, its total), the day total and the caution line. A value
// column too narrow for the day's figures is widened, and the lines with it. The file
// name's control characters are shown escaped (EscapeControls).
std::string FormatTextReport(const NutrientAnalysis& analysis, std::string_view fileName);
