// Personal foods at the end of a long personal food file, beside as many built-in foods.
#include "bench/BenchDays.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr unsigned FILE_LINES = 10000;
constexpr unsigned DAY_ENTRIES = 1000;

void WritePersonalFile() {
    std::ofstream out("userfood.txt", std::ios::binary | std::ios::trunc);
    for (unsigned i = 0; i < FILE_LINES; ++i)
        out << "\"Personal food number " << i << "\"," << 50 + i % 200 << "," << i % 300 << ","
            << i % 100 << "," << i % 30 << "," << i % 500 << "\r\n";
}

// The last DAY_ENTRIES lines of the file, each once, spread over the six meals.
DayMeals PersonalDay() {
    DayMeals day;
    for (unsigned i = 0; i < DAY_ENTRIES; ++i) {
        const unsigned food = NUM_BUILTIN_FOODS + FILE_LINES - DAY_ENTRIES + i;
        day[i % NUM_MEALS].push_back({static_cast<std::uint16_t>(food), 150});
    }
    return day;
}

void BM_TotalPersonalEntriesAtFileEnd(benchmark::State& state) {
    WritePersonalFile();
    theUserFoodFile.Open("userfood.txt");
    if (theUserFoodFile.GetCount() != FILE_LINES)
        state.SkipWithError("personal food file not counted");
    bench::TotalDay(state, PersonalDay());
    theUserFoodFile.Close();
}
BENCHMARK(BM_TotalPersonalEntriesAtFileEnd);

void BM_TotalBuiltInEntries(benchmark::State& state) {
    bench::TotalDay(state, bench::BuiltInDay(DAY_ENTRIES));
}
BENCHMARK(BM_TotalBuiltInEntries);

// One counting pass over the whole file: what opening costs, and what every lookup
// would cost if it reread the file from its start.
void BM_OpenAndCountPersonalFile(benchmark::State& state) {
    WritePersonalFile();
    for (auto _ : state) {
        CUserFoodFile file("userfood.txt");
        benchmark::DoNotOptimize(file.GetCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * FILE_LINES));
}
BENCHMARK(BM_OpenAndCountPersonalFile)->Unit(benchmark::kMicrosecond);

} // namespace
