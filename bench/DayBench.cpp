// Totalling, writing and reading the largest day that can be saved.
#include "bench/BenchDays.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TotalLargestDay(benchmark::State& state) {
    // The day is built before the timed loop starts, so only the totalling is measured.
    bench::TotalDay(state, bench::BuiltInDay(MAX_DAY_ENTRIES));
}
BENCHMARK(BM_TotalLargestDay);

void BM_WriteDayBytes(benchmark::State& state) {
    const DayMeals day = bench::BuiltInDay(MAX_DAY_ENTRIES);
    // Kept outside the loop because the byte rate needs it afterwards; the day does not change, so
    // one pass's size stands for them all.
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = WriteDayBytes(day);
        size = bytes->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WriteDayBytes);

void BM_ReadDayBytes(benchmark::State& state) {
    // Encoded once in advance, which leaves only the decoding in the measured time.
    const auto bytes = *WriteDayBytes(bench::BuiltInDay(MAX_DAY_ENTRIES));
    for (auto _ : state) {
        auto day = ReadDayBytes(bytes);
        benchmark::DoNotOptimize(day);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDayBytes);

// Includes creating, flushing to the disk and renaming the new file.
void BM_SaveDayFile(benchmark::State& state) {
    const DayMeals day = bench::BuiltInDay(MAX_DAY_ENTRIES);
    // Each pass saves under the same name, so passes after the first find the file already there.
    for (auto _ : state) {
        if (!SaveDayFile("largest.lpk", day).ok())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveDayFile)->Unit(benchmark::kMillisecond);

void BM_LoadDayFile(benchmark::State& state) {
    // An error reported before the loop makes the library run no passes, so no load is timed after
    // a failed save.
    if (!SaveDayFile("largest.lpk", bench::BuiltInDay(MAX_DAY_ENTRIES)).ok())
        state.SkipWithError("save failed");
    for (auto _ : state) {
        // A new day for each pass keeps entries of the previous load out of this one.
        DayMeals day;
        if (!LoadDayFile("largest.lpk", day).ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(day);
    }
}
BENCHMARK(BM_LoadDayFile)->Unit(benchmark::kMillisecond);

} // namespace
