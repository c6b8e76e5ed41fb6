#pragma once

#include "report/DaySummary.h"

#include <string>
#include <vector>

// The days side by side as plain text for an 80-column terminal: a title with the number
// of days, the column headings (the entries, then the nutrients headed as in the printed
// analysis), a line per day in the order given, then the TOTAL and AVERAGE lines. A day's
// name too wide for its column stands on a line of its own above its figures; a figure too
// wide for its column widens the column, and the lines with it. The names' control
// characters are shown escaped (EscapeControls). `rows` is not empty.
std::string FormatSummaryText(const std::vector<DaySummaryRow>& rows);
