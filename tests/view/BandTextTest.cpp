/*
 * Checks two conversions without opening a window: nutrient values into the cell texts of a
 * column, and two stored halves into a colour.
 */
#include "view/BandText.h"
#include "view/ScreenColor.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnCellTexts, LeavesTheFoodItemWeightToThePortionText) {
    CNutrients v;
    // The -1 must come out as "NA ", while a 0 stays a number.
    v.m_lValue = {150, 81, 12, -1, 0};
    using Texts = std::array<std::string, NUM_BAND_ROWS>;
    EXPECT_EQ(ColumnCellTexts(BAND_FOOD_ITEM, v), (Texts{"", "81", "12", "NA ", "0"}));
    EXPECT_EQ(ColumnCellTexts(BAND_MEAL_TOTAL, v), (Texts{"150", "81", "12", "NA ", "0"}));
    EXPECT_EQ(ColumnCellTexts(BAND_DAY_TOTAL, v), (Texts{"150", "81", "12", "NA ", "0"}));
}

TEST(ColorFromHalves, JoinsTheHalvesOfA0x00BBGGRRValue) {
    struct Case {
        int low;
        int high;
        QColor color;
    };
    // The sign of a low half of -1 must not spill into the high half: -1 and 0 give 0x0000FFFF,
    // yellow, not white.
    const Case cases[] = {
        {-1, 0, QColor(255, 255, 0)},     // the defaults: yellow
        {0xFFFF, 0, QColor(255, 255, 0)}, // the same low half written unsigned
        {0, 0, QColor(0, 0, 0)},          {0x3412, 0x56, QColor(0x12, 0x34, 0x56)},
        {-1, 255, QColor(255, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        EXPECT_EQ(ColorFromHalves(c.low, c.high), c.color);
    }
}

} // namespace
