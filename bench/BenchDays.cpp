#include "BenchDays.h"

#include "FoodDatabase.h"

namespace bench {

DayMeals BuiltInDay(std::size_t entries) {
    DayMeals day;
    for (std::size_t i = 0; i < entries; ++i) {
        day[i % NUM_MEALS].push_back({static_cast<std::uint16_t>(i % NUM_BUILTIN_FOODS),
                                      static_cast<std::uint16_t>(1 + i % 1000)});
    }
    return day;
}

} // namespace bench
