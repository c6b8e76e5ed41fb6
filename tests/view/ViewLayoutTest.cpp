/*
 * Checks ComputeLayout against rectangles worked out by hand, without creating a window. Each test
 * takes a fresh copy of the same example metrics, changes the few it is about and compares the
 * resulting edges, where right and bottom lie just outside the rectangle. The first two tests pin
 * the whole arrangement; the others cover the screen height limit, the minimum button width, the
 * face sizes and the rounding.
 */
#include "view/ViewLayout.h"

#include <gtest/gtest.h>

namespace {

// A maximised day window of 1024 x 698 with a font of line height 16 and average
// character width 7, 32-pixel icons, on a 768-pixel screen.
LayoutMetrics WorkedExample() {
    LayoutMetrics m;
    m.R = 1024;
    m.B = 698;
    m.lh = 16;
    m.cw = 7;
    m.icx = 32;
    m.icy = 32;
    m.screenHeight = 768;
    // The faces are 29 wide but the buttons of a pair start icx = 32 apart, so 3 pixels stay free
    // between them: 982 to 985 in the expected rectangles.
    m.orderButton = {29, 23};
    m.searchButton = {29, 23};
    m.sortButton = {29, 32};
    return m;
}

// h = 8, q = 4, M = 512, bw = 63, T = 40, L = 566.
TEST(ComputeLayout, PlacesTheControlsByTheFormulas) {
    const ViewLayout v = ComputeLayout(WorkedExample());
    struct Case {
        const char* name;
        WinRect actual;
        WinRect expected;
    };
    // The left half ends at M - h = 504, so its buttons start at 504 - 63 = 441 and its lists end
    // h earlier, at 433. The right half runs from M + h = 520 to 1024 - h = 1016 in the same way.
    // Normal and Global share one place, as do Reverse and Local.
    const Case cases[] = {
        {"meal chooser", v.mealCombo, {8, 8, 433, 144}},
        {"entry list", v.entryList, {8, 40, 433, 566}},
        {"Delete", v.deleteButton, {441, 40, 504, 72}},
        {"amount edit", v.amountEdit, {441, 502, 504, 526}},
        {"Amt. OK", v.amountOkButton, {441, 534, 504, 566}},
        {"group chooser", v.groupCombo, {520, 8, 945, 272}},
        {"search edit", v.searchEdit, {520, 8, 945, 32}},
        {"food list", v.foodList, {520, 40, 945, 566}},
        {"I Eat", v.eatButton, {953, 40, 1016, 72}},
        {"Normal", v.normalButton, {953, 8, 982, 31}},
        {"Reverse", v.reverseButton, {985, 8, 1014, 31}},
        {"Global", v.globalButton, {953, 8, 982, 31}},
        {"Local", v.localButton, {985, 8, 1014, 31}},
        {"sort ascending", v.sortUpButton, {953, 534, 982, 566}},
        {"sort descending", v.sortDownButton, {985, 534, 1014, 566}},
    };
    for (const Case& c : cases) {
        // Names the failing row, since all of them are compared on the same source line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// W = (1024 - 48) / 5 = 195; columns start at 8, 211, 414, 617, 820 and end at 203,
// 406, 609, 812, 1015; rows start at 602, 618, 634, 650, 666.
TEST(ComputeLayout, PlacesTheBandCellsByTheFormulas) {
    const ViewLayout v = ComputeLayout(WorkedExample());
    struct Case {
        const char* name;
        WinRect actual;
        WinRect expected;
    };
    // Value column c lies in box c + 1, because box 0 holds the row labels: valueCell[0][0] runs
    // from 211 + 8 = 219 to 406 - 8 = 398. ValueColumn(0) has the same sides and spans all five
    // rows, 602 to 682.
    const Case cases[] = {
        {"band", v.band, {0, 574, 1024, 698}},
        {"header 0", v.headerBox[0], {8, 578, 203, 690}},
        {"header 4", v.headerBox[4], {820, 578, 1015, 690}},
        {"body 0", v.bodyBox[0], {8, 598, 203, 690}},
        {"body 2", v.bodyBox[2], {414, 598, 609, 690}},
        {"row label 0", v.rowLabel[0], {16, 602, 201, 618}},
        {"row label 4", v.rowLabel[4], {16, 666, 201, 682}},
        {"food item weight", v.valueCell[0][0], {219, 602, 398, 618}},
        {"meal total fat", v.valueCell[1][1], {422, 618, 601, 634}},
        {"day cholesterol", v.valueCell[4][2], {625, 666, 804, 682}},
        {"unit 3", v.unitCell[3], {828, 650, 1007, 666}},
        {"food item column", v.ValueColumn(0), {219, 602, 398, 682}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The limit is exclusive: 479 lowers the buttons and 480 does not. B stays 698 throughout, so the
// shift depends on the screen's height and not on the window's.
TEST(ComputeLayout, SortButtonsStandLowerOnScreensBelow480Pixels) {
    struct Case {
        int screenHeight;
        int sortTop;
    };
    // L + h / 3 - icy = 566 + 2 - 32 below 480 pixels, L - icy from 480 on.
    const Case cases[] = {{479, 536}, {480, 534}, {768, 534}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenHeight);
        LayoutMetrics m = WorkedExample();
        m.screenHeight = c.screenHeight;
        const ViewLayout v = ComputeLayout(m);
        EXPECT_EQ(v.sortUpButton.top, c.sortTop);
        EXPECT_EQ(v.sortDownButton.top, c.sortTop);
    }
}

// The buttons are 9 average characters wide, but at least 2 icx - h, so that the second
// bitmap button of each pair (icx to the right of the first) ends inside the view.
TEST(ComputeLayout, BothBitmapButtonPairsLieInsideTheView) {
    struct Case {
        const char* name;
        int R;
        int lh;
        int cw;
        int icx;
        int bw;
    };
    // The minimum follows from the second button's cell, which ends at R - h - bw + 2 icx for an
    // even R; that is at most R only if bw is at least 2 icx - h. For the narrow letters it ends
    // at 1024 - 8 - 56 + 64 = 1024, exactly the edge, while a width of 54 would put it at 1026.
    const Case cases[] = {
        {"9 cw wider already", 1024, 16, 7, 32, 63},
        {"9 cw as wide", 1024, 16, 6, 31, 54},   // 2 x 31 - 8 = 54
        {"narrow letters", 1024, 16, 6, 32, 56}, // 54 < 2 x 32 - 8
        {"narrower still", 1280, 17, 5, 32, 56}, // 45 < 64 - 8
        {"odd width", 1023, 17, 5, 32, 56},      // M = 511: the view's last column is unused
        {"large icons", 1920, 20, 6, 48, 86},    // 54 < 96 - 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutMetrics m = WorkedExample();
        m.R = c.R;
        m.lh = c.lh;
        m.cw = c.cw;
        m.icx = c.icx;
        m.icy = c.icx;
        const ViewLayout v = ComputeLayout(m);
        for (const WinRect& button : {v.deleteButton, v.amountOkButton, v.eatButton})
            EXPECT_EQ(button.Width(), c.bw);
        for (const WinRect& second : {v.reverseButton, v.localButton, v.sortDownButton}) {
            // The cell is checked as well as the button because the 29-pixel face is narrower than
            // any icon here and could fit where the cell does not.
            EXPECT_LE(second.left + c.icx, c.R); // the second icon-wide cell
            EXPECT_LE(second.right, c.R);
        }
        EXPECT_EQ(v.reverseButton.left - v.normalButton.left, c.icx);
    }
}

// A face's size moves only the right and bottom edges. The sort button's top still comes from icy,
// 566 - 32 = 534, so a face 23 high ends at 557, above the list's bottom edge.
TEST(ComputeLayout, BitmapButtonsTakeTheSizeOfTheirFaces) {
    LayoutMetrics m = WorkedExample();
    m.orderButton = {29, 21};
    m.sortButton = {29, 23};
    const ViewLayout v = ComputeLayout(m);
    EXPECT_EQ(v.normalButton, (WinRect{953, 8, 982, 29}));
    EXPECT_EQ(v.sortDownButton, (WinRect{985, 534, 1014, 557}));
}

// Odd metrics make each division lose a remainder, so a layout that rounded up or divided later
// would miss these edges by a pixel or more.
TEST(ComputeLayout, QuotientsAreTruncated) {
    // lh = 15: h = 7, q = 3, T = 22 + 14 = 36, L = 698 - 3 - 105 - 14 = 576;
    // cw = 6: 9 cw = 54 is narrower than 2 icx - h = 57, so bw = 57;
    // R = 1023: M = 511, W = (1023 - 42) / 5 = 196.
    LayoutMetrics m = WorkedExample();
    m.R = 1023;
    m.lh = 15;
    m.cw = 6;
    const ViewLayout v = ComputeLayout(m);
    EXPECT_EQ(v.entryList, (WinRect{7, 36, 511 - 14 - 57, 576}));
    EXPECT_EQ(v.amountEdit, (WinRect{511 - 7 - 57, 576 - 30 - 22 - 7, 504, 576 - 30 - 7}));
    // The band reaches the full width of 1023, although the two halves above it cover only 2 x 511
    // = 1022.
    EXPECT_EQ(v.band, (WinRect{0, 698 - 3 - 105 - 7, 1023, 698}));
    EXPECT_EQ(v.headerBox[1], (WinRect{196 + 14, 698 - 105 - 7, 2 * 203, 698 - 7}));
    // The rows are counted up from the bottom, 698 - 6 x 15 = 608. Adding up from the header's top
    // instead, 586 + 15 + 3 + 3, would give 607, because h and q have each lost a fraction.
    EXPECT_EQ(v.rowLabel[0], (WinRect{14, 698 - 90, 196 + 7 - 1, 698 - 75}));
}

} // namespace
