#pragma once

#include <cstdint>
#include <string>

// The text of one nutrient value, as the analysis band and every report write it: a signed
// decimal integer, or "NA " (with its blank) for a negative value, which stands for a
// value the food data does not have.
std::string NutrientValueText(std::int32_t value);
