#pragma once

#include <string>

// Text of a portion count: one decimal for counts below 10 ("0.3", "1.5"), the whole
// part alone from 10 up ("12"), rounded with ties away from zero.
std::string FormatPortion(double x);
