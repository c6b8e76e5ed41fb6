#pragma once

#include "model/DayFile.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

// Days for the benchmarks. The process runs in a temporary folder of its own (BenchMain),
// so files are made by relative names.
namespace bench {

// `entries` built-in entries spread over the six meals, cycling through every food and
// through amounts from 1 g up.
DayMeals BuiltInDay(std::size_t entries);

// Writes a personal food file of `lines` foods ("Personal food number i" with values that
// vary), with CR LF line ends, at path.
void WritePersonalFoodFile(const std::string& path, std::size_t lines);

// `entries` personal entries spread over the six meals (all in the first meal when
// oneMeal), naming the foods from index firstFood on in turn, cycling through `foods`
// foods, amounts from 1 g up.
DayMeals PersonalDay(std::size_t entries, unsigned firstFood, unsigned foods, bool oneMeal = false);

// Times what the view does at its initial update: every meal's total and the day's.
void TotalDay(benchmark::State& state, const DayMeals& day);

} // namespace bench
