// Personal foods at the end of a long personal food file, beside as many built-in foods:
// totalling, the report tav-report --csv makes, and counting the file at start-up.
#include "bench/BenchDays.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "report/AnalysisCsv.h"
#include "report/NutrientAnalysis.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr unsigned FILE_LINES = 10000;
constexpr unsigned DAY_ENTRIES = 1000;
// The longest file whose foods a day can name.
constexpr unsigned LONGEST_FILE_LINES = 65000;

// The last DAY_ENTRIES lines of the file, each once, spread over the six meals.
DayMeals PersonalDayAtFileEnd() {
    return bench::PersonalDay(DAY_ENTRIES, NUM_BUILTIN_FOODS + FILE_LINES - DAY_ENTRIES,
                              DAY_ENTRIES);
}

// Opens a personal food file of `lines` lines as the program does at start-up.
bool OpenPersonalFile(benchmark::State& state, unsigned lines) {
    bench::WritePersonalFoodFile("userfood.txt", lines);
    theUserFoodFile.Open("userfood.txt");
    if (theUserFoodFile.GetCount() == lines)
        return true;
    state.SkipWithError("personal food file not counted");
    return false;
}

// The file's reads and stamp looks per iteration: what the once-per-action rule holds.
void CountFileCalls(benchmark::State& state, const CUserFoodFile::FileCalls& before) {
    const CUserFoodFile::FileCalls after = theUserFoodFile.Calls();
    const auto perIteration = [&](std::uint64_t n) {
        return static_cast<double>(n) / static_cast<double>(state.iterations());
    };
    state.counters["stamps"] = perIteration(after.stamps - before.stamps);
    state.counters["reads"] = perIteration(after.texts - before.texts);
}

void BM_TotalPersonalEntriesAtFileEnd(benchmark::State& state) {
    if (!OpenPersonalFile(state, FILE_LINES))
        return;
    bench::TotalDay(state, PersonalDayAtFileEnd());
    theUserFoodFile.Close();
}
BENCHMARK(BM_TotalPersonalEntriesAtFileEnd);

void BM_TotalBuiltInEntries(benchmark::State& state) {
    bench::TotalDay(state, bench::BuiltInDay(DAY_ENTRIES));
}
BENCHMARK(BM_TotalBuiltInEntries);

// What tav-report --csv does with a day once it is loaded: one check of the personal food
// file for the run, the analysis and its CSV.
void ReportCsv(benchmark::State& state, const DayMeals& day) {
    const CUserFoodFile::FileCalls before = theUserFoodFile.Calls();
    for (auto _ : state) {
        theUserFoodFile.CheckForChanges();
        benchmark::DoNotOptimize(FormatAnalysisCsv(BuildNutrientAnalysis(day)));
    }
    CountFileCalls(state, before);
}

void BM_ReportCsvPersonalEntriesAtFileEnd(benchmark::State& state) {
    if (!OpenPersonalFile(state, FILE_LINES))
        return;
    ReportCsv(state, PersonalDayAtFileEnd());
    theUserFoodFile.Close();
}
BENCHMARK(BM_ReportCsvPersonalEntriesAtFileEnd)->Unit(benchmark::kMicrosecond);

void BM_ReportCsvBuiltInEntries(benchmark::State& state) {
    ReportCsv(state, bench::BuiltInDay(DAY_ENTRIES));
}
BENCHMARK(BM_ReportCsvBuiltInEntries)->Unit(benchmark::kMicrosecond);

// The same report in a run where the file changed just before: the run reads it again and
// parses the day's entries afresh.
void BM_ReportCsvPersonalEntriesAfterAnEdit(benchmark::State& state) {
    if (!OpenPersonalFile(state, FILE_LINES))
        return;
    const DayMeals day = PersonalDayAtFileEnd();
    for (auto _ : state) {
        state.PauseTiming();
        bench::WritePersonalFoodFile("userfood.txt", FILE_LINES);
        state.ResumeTiming();
        theUserFoodFile.CheckForChanges();
        benchmark::DoNotOptimize(FormatAnalysisCsv(BuildNutrientAnalysis(day)));
    }
    theUserFoodFile.Close();
}
BENCHMARK(BM_ReportCsvPersonalEntriesAfterAnEdit)->Unit(benchmark::kMicrosecond);

// Start-up: opening and counting the file, without a file and with the longest a day can
// use (the difference is what the file adds to the program's start).
void BM_OpenWithoutPersonalFile(benchmark::State& state) {
    for (auto _ : state) {
        CUserFoodFile file("no-such-userfood.txt");
        benchmark::DoNotOptimize(file.GetCount());
    }
}
BENCHMARK(BM_OpenWithoutPersonalFile)->Unit(benchmark::kMicrosecond);

void BM_OpenAndCountPersonalFile(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    bench::WritePersonalFoodFile("userfood.txt", lines);
    for (auto _ : state) {
        CUserFoodFile file("userfood.txt");
        if (file.GetCount() != lines)
            state.SkipWithError("personal food file not counted");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_OpenAndCountPersonalFile)
    ->Arg(FILE_LINES)
    ->Arg(LONGEST_FILE_LINES)
    ->Unit(benchmark::kMicrosecond);

} // namespace
