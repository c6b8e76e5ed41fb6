#pragma once

#include "DayFile.h"

#include <cstddef>

// Days for the benchmarks. The process runs in a temporary folder of its own (BenchMain),
// so files are made by relative names.
namespace bench {

// `entries` built-in entries spread over the six meals, cycling through every food and
// through amounts from 1 g up.
DayMeals BuiltInDay(std::size_t entries);

} // namespace bench
