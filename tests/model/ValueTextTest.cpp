/*
 * Checks that values from zero upwards are written as plain digits, and that negative ones become
 * NA followed by a blank.
 */
#include "model/ValueText.h"

#include <gtest/gtest.h>

namespace {

TEST(NutrientValueText, WritesNegativeValuesAsNA) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"}, {54, "54"}, {655350, "655350"}, {-1, "NA "}, {-2147483647, "NA "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NutrientValueText(c.value), c.text);
    }
}

} // namespace
