#include "view/QuickAmounts.h"

#include "res/ResourceIds.h"

#include <limits>

const ServingChoice g_servingChoices[NUM_SERVING_CHOICES] = {
    {".1", 0.1f}, {".2", 0.2f},  {".25", 0.25f}, {".33", 0.33f}, {".5", 0.5f}, {".75", 0.75f},
    {"1", 1.0f},  {"1.5", 1.5f}, {"2", 2.0f},    {"3", 3.0f},    {"4", 4.0f},  {"5", 5.0f},
};

const std::uint16_t g_gramChoices[NUM_GRAM_CHOICES] = {10,  25,  50,  75,  100,
                                                       150, 200, 250, 300, 500};

std::optional<std::uint16_t> ServingAmount(int row, std::uint16_t basis) {
    // The single-precision factors of .1, .2 and .33 lie slightly above those decimals,
    // so a tenth of 30 g is 3 g and .33 of 100 g is 33 g, not 2 and 32. Five times the
    // largest basis is still a whole number a float holds exactly.
    const float grams = g_servingChoices[row].fFactor * static_cast<float>(basis);
    const auto amount = static_cast<std::uint32_t>(grams);
    if (amount > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return amount == 0 ? std::uint16_t{1} : static_cast<std::uint16_t>(amount);
}

std::uint16_t OunceAmount(int n) {
    return static_cast<std::uint16_t>(n * GRAMS_PER_OUNCE);
}

std::optional<std::uint16_t> QuickAmount(unsigned nID, std::uint16_t basis) {
    if (nID >= ID_QUICK_SERVING_FIRST && nID <= ID_QUICK_SERVING_LAST)
        return ServingAmount(static_cast<int>(nID - ID_QUICK_SERVING_FIRST), basis);
    if (nID >= ID_QUICK_OUNCE_FIRST && nID <= ID_QUICK_OUNCE_LAST)
        return OunceAmount(static_cast<int>(nID - ID_QUICK_OUNCE_FIRST) + 1);
    if (nID >= ID_QUICK_GRAM_FIRST && nID <= ID_QUICK_GRAM_LAST)
        return g_gramChoices[nID - ID_QUICK_GRAM_FIRST];
    return std::nullopt;
}
