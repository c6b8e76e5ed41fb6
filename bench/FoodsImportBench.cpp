// tav-foods on a data set the size of SR Legacy: 7,800 foods, 150 nutrients and 650,000
// nutrient rows in FoodData Central's layout, every field quoted as the download has them.
// The import's time is taken in this process, and the real program's time and peak memory
// as a process of its own.
#include "foods/FoodsImport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int FOODS = 7800;
constexpr int NUTRIENTS = 150;
constexpr int NUTRIENT_ROWS = 650000;
constexpr char FOLDER[] = "sr-legacy-sized";

// The numbers of the nutrients an import reads, among those it passes over.
constexpr int READ_NUMBERS[] = {204, 606, 601, 851, 619, 629, 631, 621};

std::string Quoted(const std::string& field) {
    std::string quoted = "\"";
    for (const char c : field)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void WriteRow(std::ofstream& out, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        out << (first ? "" : ",") << Quoted(field);
        first = false;
    }
    out << '\n';
}

// Descriptions as long and as punctuated as the data set's: commas, quotes, and some too
// long for a line of the personal food file.
std::string Description(int food) {
    std::string text = "Food group " + std::to_string(food % 25) + ", item " + std::to_string(food);
    if (food % 3 == 0)
        text += ", cooked, \"home\" recipe";
    if (food % 5 == 0)
        text += ", separable lean and fat, trimmed to 1/8\" fat, all grades, braised, "
                "with salt added in cooking";
    return text;
}

void WriteNutrients(const std::string& path) {
    std::ofstream out(path);
    WriteRow(out, {"id", "name", "unit_name", "nutrient_nbr", "rank"});
    for (int n = 0; n < NUTRIENTS; ++n) {
        const int number = n < 8 ? READ_NUMBERS[n] : 300 + n;
        WriteRow(out,
                 {std::to_string(1000 + n), "Nutrient " + std::to_string(n),
                  number == 601 ? "MG" : "G", std::to_string(number), std::to_string(n * 100)});
    }
}

void WriteFoods(const std::string& path) {
    std::ofstream out(path);
    WriteRow(out, {"fdc_id", "data_type", "description", "food_category_id", "publication_date"});
    for (int f = 0; f < FOODS; ++f) {
        WriteRow(out, {std::to_string(167512 + f), "sr_legacy_food", Description(f),
                       std::to_string(f % 25 + 1), "2019-04-01"});
    }
}

// Each food's rows together, as the download orders them, over every nutrient in turn.
void WriteNutrientRows(const std::string& path) {
    std::ofstream out(path);
    WriteRow(out, {"id", "fdc_id", "nutrient_id", "amount", "data_points", "derivation_id", "min",
                   "max", "median", "footnote", "min_year_acquired"});
    for (std::int64_t r = 0; r < NUTRIENT_ROWS; ++r) {
        const std::int64_t food = r * FOODS / NUTRIENT_ROWS;
        WriteRow(out, {std::to_string(1283674 + r), std::to_string(167512 + food),
                       std::to_string(1000 + r % NUTRIENTS),
                       std::to_string(r % 97) + "." + std::to_string(r % 1000), "3", "1", "", "",
                       "", r % 50 == 0 ? "Analysed, \"as eaten\"" : "", ""});
    }
}

void WriteDataSet() {
    const std::string folder = std::string(FOLDER) + "/";
    if (std::filesystem::exists(folder + "food_nutrient.csv"))
        return;
    std::filesystem::create_directory(FOLDER);
    WriteNutrients(folder + "nutrient.csv");
    WriteFoods(folder + "food.csv");
    WriteNutrientRows(folder + "food_nutrient.csv");
}

void BM_ImportSrLegacySizedDataSet(benchmark::State& state) {
    WriteDataSet();
    const ImportRequest request{FOLDER, {}, "imported.txt"};
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove("imported.txt");
        state.ResumeTiming();
        std::ostringstream out;
        std::ostringstream err;
        if (RunImport(request, {}, out, err) != 0 ||
            !out.str().starts_with("Added " + std::to_string(FOODS) + " foods")) {
            state.SkipWithError(("import failed: " + out.str() + err.str()).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * NUTRIENT_ROWS);
}
BENCHMARK(BM_ImportSrLegacySizedDataSet)->Unit(benchmark::kMillisecond);

// The installed program's whole run, start to exit, and the most memory it held.
void BM_TavFoodsProcessSrLegacySized(benchmark::State& state) {
    WriteDataSet();
    long peakKiB = 0;
    for (auto _ : state) {
        std::filesystem::remove("imported.txt");
        const char* argv[] = {TAV_FOODS_EXE, "import", FOLDER, "--file", "imported.txt", nullptr};
        pid_t child = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&child, TAV_FOODS_EXE, &actions, nullptr,
                                        const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (spawned != 0 || ::wait4(child, &status, 0, &usage) != child || status != 0) {
            state.SkipWithError("tav-foods failed");
            break;
        }
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
BENCHMARK(BM_TavFoodsProcessSrLegacySized)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
