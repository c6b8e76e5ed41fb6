/*
 * Checks the conversion of dialog units to pixels for several character sizes.
 */
#include "framework/DialogUnits.h"

#include "tests/support/RectPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(MapDialogRect, QuarterCharacterAcrossEighthDown) {
    struct Case {
        DialogBaseUnits units;
        int x, y, w, h;
        QRect pixels;
    };
    // Sizes are mapped by themselves, not as the distance between mapped edges: at x = 1 a width
    // of 1 gives 7 / 4 = 1, while edges at 1 and 2 units would map to 1 and 3 pixels, a width of
    // 2.
    const Case cases[] = {
        {{8, 16}, 6, 6, 38, 40, QRect(12, 12, 76, 80)},
        {{7, 16}, 6, 6, 38, 40, QRect(10, 12, 66, 80)},
        {{7, 16}, 0, 0, 261, 99, QRect(0, 0, 456, 198)},
        {{7, 13}, 55, 50, 200, 1, QRect(96, 81, 350, 1)},
        // Each quotient is cut: 1 x 7 / 4 = 1, 1 x 13 / 8 = 1, 3 x 13 / 8 = 4.
        {{7, 13}, 1, 3, 1, 1, QRect(1, 4, 1, 1)},
        {{6, 13}, 215, 6, 40, 14, QRect(322, 9, 60, 22)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        EXPECT_EQ(MapDialogRect(c.units, c.x, c.y, c.w, c.h), c.pixels);
    }
}

} // namespace
