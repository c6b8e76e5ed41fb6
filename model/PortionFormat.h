#pragma once

#include <string>

// Text of a portion count. The count is rounded to one decimal, ties away from zero; a
// result below 10 shows with its decimal ("0.3", "1.5", "2.0"), anything larger as the
// whole part of the count, truncated ("12" for 12.7, and "9" for 9.95 up to 10, which
// round to 10.0). A count that is no number shows as a missing value does, "NA "
// (IDS_VALUE_NA).
std::string FormatPortion(double x);
