/*
 * Checks the channel-by-channel arithmetic of a nutrient vector: what adding and subtracting do
 * with negative values, how a 16-bit value fills the channels, and that a very large total can be
 * undone.
 */
#include "model/Nutrients.h"
#include "tests/model/NutrientValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(Nutrients, DefaultIsAllZeros) {
    EXPECT_EQ(CNutrients(), Vec(0, 0, 0, 0, 0));
}

// Just the right side's negatives count as zero. In the last case -1 and 1 give 0 and -2, while -1
// and -3 leave -1 both times.
TEST(Nutrients, NegativeAddendsCountAsZero) {
    struct Case {
        const char* name;
        CNutrients left;
        CNutrients right;
        CNutrients sum;
        CNutrients difference;
    };
    const Case cases[] = {
        {"mixed signs", Vec(10, 10, 10, 10, 10), Vec(-5, 3, 0, -1, 2), Vec(10, 13, 10, 10, 12),
         Vec(10, 7, 10, 10, 8)},
        {"all negative changes nothing", Vec(1, 2, 3, 4, 5), Vec(-1, -1, -1, -1, -1),
         Vec(1, 2, 3, 4, 5), Vec(1, 2, 3, 4, 5)},
        {"negative left side takes part", Vec(-1, -1, -1, -1, -1), Vec(1, 2, -3, 0, 4),
         Vec(0, 1, -1, -1, 3), Vec(-2, -3, -1, -1, -5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNutrients sum = c.left;
        sum += c.right;
        EXPECT_EQ(sum, c.sum);
        CNutrients difference = c.left;
        difference -= c.right;
        EXPECT_EQ(difference, c.difference);
    }
}

TEST(Nutrients, FillSignExtends) {
    // -1 has to arrive as -1 in 32 bits, not as 65535.
    const std::int16_t values[] = {-1, 0, 32767, -32768};
    for (const std::int16_t v : values) {
        SCOPED_TRACE(v);
        CNutrients n = Vec(7, 7, 7, 7, 7);
        n.Fill(v);
        EXPECT_EQ(n, Vec(v, v, v, v, v));
    }
}

// A running total may pass the 32-bit range (a full day of pure oil does); taking the same
// entry away again must give the total back exactly.
TEST(Nutrients, RunningTotalPastTheRangeComesBackExactly) {
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    CNutrients total = Vec(max, max, 0, 0, 0);
    // 655350 is the fat of 65535 g of oil at 1000 per 100 g. A sum that stopped at the maximum
    // would come back 655350 too low.
    const CNutrients entry = Vec(10, 655350, 0, 0, 0);
    total += entry;
    total -= entry;
    EXPECT_EQ(total, Vec(max, max, 0, 0, 0));
}

} // namespace
