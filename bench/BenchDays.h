#pragma once

#include "model/DayFile.h"

#include <benchmark/benchmark.h>

#include <cstddef>

// Days for the benchmarks. The process runs in a temporary folder of its own (BenchMain),
// so files are made by relative names.
namespace bench {

// `entries` built-in entries spread over the six meals, cycling through every food and
// through amounts from 1 g up.
DayMeals BuiltInDay(std::size_t entries);

// Times what the view does at its initial update: every meal's total and the day's.
void TotalDay(benchmark::State& state, const DayMeals& day);

} // namespace bench
