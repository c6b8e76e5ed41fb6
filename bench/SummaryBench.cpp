// A year of days summarised: reading 365 day files of 60 entries from a folder and laying
// them side by side.
#include "bench/BenchDays.h"
#include "report/DaySummaryFiles.h"
#include "report/DaySummaryText.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int YEAR_DAYS = 365;
constexpr std::size_t DAY_ENTRIES = 60;

void BM_SummariseYearOfDays(benchmark::State& state) {
    // The library may call this function several times while it settles the iteration count; an
    // existing folder is no error here, and the same 365 names are used again.
    std::filesystem::create_directory("year");
    const DayMeals day = bench::BuiltInDay(DAY_ENTRIES);
    for (int d = 0; d < YEAR_DAYS; ++d) {
        // Names run from day-1000 to day-1364, all four digits, so their text order is also their
        // number order.
        if (!SaveDayFile("year/day-" + std::to_string(1000 + d) + ".lpk", day).ok()) {
            state.SkipWithError("save failed");
            return;
        }
    }
    for (auto _ : state) {
        const SummaryReading reading = ReadSummaryDays({"year"});
        // A short reading would time less work than a year, so it ends the run as an error.
        if (reading.rows.size() != YEAR_DAYS) {
            state.SkipWithError("days not read");
            break;
        }
        std::string text = FormatSummaryText(reading.rows);
        benchmark::DoNotOptimize(text);
    }
    // Makes the reported rate days per second, not years.
    state.SetItemsProcessed(state.iterations() * YEAR_DAYS);
}
BENCHMARK(BM_SummariseYearOfDays)->Unit(benchmark::kMillisecond);

} // namespace
