/*
 * Lays a day out as archive bytes: a 16-bit count per meal, then each entry's tag, food and
 * amount, low byte first.
 */
#include "model/DayFile.h"

#include "model/DayFormat.h"

using namespace dayformat;

namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

} // namespace

std::optional<std::vector<std::uint8_t>> WriteDayBytes(const DayMeals& meals) {
    std::size_t entries = 0;
    for (const CMeal& meal : meals)
        entries += meal.size();
    // The limit also keeps each meal's size within its 16-bit count.
    if (entries > MAX_DAY_ENTRIES)
        return std::nullopt;

    std::vector<std::uint8_t> out;
    // Exact once the day has an entry: one gives 12 + 6 + 9 = 27 bytes, the 9 for its class
    // record.
    out.reserve(2 * NUM_MEALS + 6 * entries + 2 + 2 + FOOD_CLASS_NAME.size());
    bool classWritten = false;
    for (const CMeal& meal : meals) {
        PutU16(out, static_cast<std::uint16_t>(meal.size()));
        for (const CFood& food : meal) {
            // The first entry of the whole file introduces the class, whichever meal it is in.
            if (!classWritten) {
                PutU16(out, NEW_CLASS_TAG);
                PutU16(out, FOOD_SCHEMA);
                PutU16(out, static_cast<std::uint16_t>(FOOD_CLASS_NAME.size()));
                out.insert(out.end(), FOOD_CLASS_NAME.begin(), FOOD_CLASS_NAME.end());
                classWritten = true;
            } else {
                // Makes 0x8001, which the reader resolves through the index the class record took.
                PutU16(out, CLASS_TAG + FOOD_CLASS_INDEX);
            }
            PutU16(out, food.m_nFood);
            PutU16(out, food.m_nAmount);
        }
    }
    return out;
}
