#include "bench/BenchDays.h"

#include "model/FoodDatabase.h"

namespace bench {

DayMeals BuiltInDay(std::size_t entries) {
    DayMeals day;
    for (std::size_t i = 0; i < entries; ++i) {
        day[i % NUM_MEALS].push_back({static_cast<std::uint16_t>(i % NUM_BUILTIN_FOODS),
                                      static_cast<std::uint16_t>(1 + i % 1000)});
    }
    return day;
}

void TotalDay(benchmark::State& state, const DayMeals& day) {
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
