// Printing the largest day that can be saved into a PDF: hundreds of pages, each drawn as a
// printer's page is.
#include "bench/BenchDays.h"
#include "model/RunningTotals.h"
#include "report/PdfAnalysis.h"
#include "report/PdfPagesQt.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Qt's start is left out, as the window program has done it before it prints.
void BM_PrintLargestDayToPdf(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tav_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);

    const DayMeals meals = bench::BuiltInDay(MAX_DAY_ENTRIES);
    CRunningTotals totals;
    totals.Recalc(meals);
    const PrintedDay day = MakePrintedDay(meals, totals, "largest.lpk");
    int pages = 0;
    for (auto _ : state) {
        const auto pdf = MakeQtPdfPages(day.title);
        pages = PrintAnalysisPages(*pdf, day);
        benchmark::DoNotOptimize(pdf->Finish());
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrintLargestDayToPdf)->Unit(benchmark::kMillisecond);

} // namespace
