// Reads arbitrary bytes as a day file. A day that reads must write back to bytes that
// read as the same day, and those bytes must be exactly what the writer makes of it.
#include "model/DayFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto day = ReadDayBytes(std::span(data, size));
    if (!day)
        return 0;
    std::size_t entries = 0;
    for (const CMeal& meal : *day)
        entries += meal.size();
    const auto bytes = WriteDayBytes(*day);
    if (!bytes) {
        // Only a day beyond the entry limit may fail to write.
        if (entries <= MAX_DAY_ENTRIES)
            std::abort();
        return 0;
    }
    const auto again = ReadDayBytes(*bytes);
    if (!again || *again != *day || WriteDayBytes(*again) != bytes)
        std::abort();
    return 0;
}
