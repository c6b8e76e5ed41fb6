/*
 * Checks the text shown for a number of portions, first with chosen values at the edges of the
 * rounding rule, then by comparing whole ranges of quotients with a result worked out in integers.
 */
#include "model/PortionFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(PortionFormat, RoundsToOneDecimalBelowTenAndTruncatesAbove) {
    struct Case {
        double x;
        const char* text;
    };
    // The value is rounded to tenths before the choice of form: 9.94 gives 9.9, but 9.95 reaches
    // 10.0, so it is truncated to 9. The double for 0.15 lies just below 0.15 and must still give
    // 0.2. Negative halves round away from zero.
    const Case cases[] = {
        {0.3, "0.3"},
        {1.5, "1.5"},
        {2, "2.0"},
        {1, "1.0"},
        {12.7, "12"},
        {1250 / 100.0, "12"},
        {10, "10"},
        {655.35, "655"},
        {0.25, "0.3"},
        {1.25, "1.3"},
        {0.15, "0.2"},
        {0.35, "0.4"},
        {0.33, "0.3"},
        {0.96, "1.0"},
        {9.94, "9.9"},
        {9.95, "9"},
        {9.96, "9"},
        {0.05, "0.1"},
        {0.04, "0.0"},
        {0.01, "0.0"},
        {0, "0.0"},
        {1.0 / 3, "0.3"},
        {2.0 / 3, "0.7"},
        {0.125, "0.1"},
        {-1.25, "-1.3"},
        {65535, "65535"},
        {1e-300, "0.0"},
        {std::numeric_limits<double>::infinity(), "NA "},
        {std::numeric_limits<double>::quiet_NaN(), "NA "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(FormatPortion(c.x), c.text);
    }
}

// The counts the program forms are amount / basis; each must show as the exact quotient
// rounded half up, whatever the double nearest to it is.
TEST(PortionFormat, EveryAmountOfABasisShowsItsExactRoundedQuotient) {
    const unsigned bases[] = {100, 8, 3, 150, 7, 1000};
    for (const unsigned basis : bases) {
        SCOPED_TRACE(basis);
        for (unsigned amount = 0; amount <= 65535; ++amount) {
            // For 25 / 100 this is (500 + 100) / 200 = 3, shown as 0.3. For 995 / 100 it is 100,
            // so the whole quotient 9 is expected.
            const unsigned tenths =
                (amount * 20 + basis) / (2 * basis); // 10 * amount / basis, rounded
            const std::string expected =
                tenths < 100 ? std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)
                             : std::to_string(amount / basis);
            const std::string text = FormatPortion(static_cast<double>(amount) / basis);
            if (text != expected) {
                ADD_FAILURE() << amount << " / " << basis << " gives " << text << ", not "
                              << expected;
                // One report for a basis is enough; a broken rule could fail for thousands of
                // amounts.
                break;
            }
        }
    }
}

} // namespace
