/*
 * Makes repeatable input for the benchmarks and times the totalling of a day. Foods, amounts and
 * meals follow from the entry's index alone, so equal arguments give equal days on every run.
 */
#include "bench/BenchDays.h"

#include "model/FoodDatabase.h"

#include <fstream>

namespace bench {

DayMeals BuiltInDay(std::size_t entries) {
    DayMeals day;
    for (std::size_t i = 0; i < entries; ++i) {
        // Entry 1000 has the amount 1 again, after 1000 for entry 999; the added 1 keeps zero out.
        day[i % NUM_MEALS].push_back({static_cast<std::uint16_t>(i % NUM_BUILTIN_FOODS),
                                      static_cast<std::uint16_t>(1 + i % 1000)});
    }
    return day;
}

void WritePersonalFoodFile(const std::string& path, std::size_t lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < lines; ++i)
        out << "\"Personal food number " << i << "\"," << 50 + i % 200 << "," << i % 300 << ","
            << i % 100 << "," << i % 30 << "," << i % 500 << "\r\n";
}

DayMeals PersonalDay(std::size_t entries, unsigned firstFood, unsigned foods, bool oneMeal) {
    DayMeals day;
    for (std::size_t i = 0; i < entries; ++i) {
        // foods must not be zero, as it divides here, and the highest index must fit 16 bits.
        day[oneMeal ? 0 : i % NUM_MEALS].push_back(
            {static_cast<std::uint16_t>(firstFood + i % foods),
             static_cast<std::uint16_t>(1 + i % 1000)});
    }
    return day;
}

void TotalDay(benchmark::State& state, const DayMeals& day) {
    // Counted outside the timed loop, for the items per second.
    std::size_t entries = 0;
    for (const CMeal& meal : day)
        entries += meal.size();
    for (auto _ : state) {
        CNutrients total;
        for (const CMeal& meal : day)
            total += GetMealTotal(meal);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
}

} // namespace bench
