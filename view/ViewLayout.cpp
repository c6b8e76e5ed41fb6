#include "view/ViewLayout.h"

#include <algorithm>

namespace {

WinRect AtCorner(int left, int top, QSize size) {
    return {left, top, left + size.width(), top + size.height()};
}

void ComputeBand(const LayoutMetrics& m, int h, int q, ViewLayout& v) {
    const int R = m.R;
    const int B = m.B;
    const int lh = m.lh;
    // The columns share the width with a gap of h before, between and after them.
    const int W = (R - (NUM_BAND_COLUMNS + 1) * h) / NUM_BAND_COLUMNS;
    const auto columnLeft = [&](int i) { return i * W + (i + 1) * h; };
    const auto columnRight = [&](int i) { return (i + 1) * (W + h); };
    // The band's lines from the bottom up: one below the rows, the rows, the header line.
    const int rowsTop = B - (NUM_BAND_ROWS + 1) * lh;
    const int headerTop = B - NUM_BAND_LINES * lh - h;
    const auto rowTop = [&](int r) { return rowsTop + r * lh; };
    const auto rowBottom = [&](int r) { return rowsTop + (r + 1) * lh; };
    constexpr int UNIT_COLUMN = NUM_BAND_COLUMNS - 1;

    v.band = {0, headerTop - q, R, B};
    for (int i = 0; i < NUM_BAND_COLUMNS; ++i) {
        v.headerBox[i] = {columnLeft(i), headerTop, columnRight(i), B - h};
        v.bodyBox[i] = {columnLeft(i), headerTop + lh + q, columnRight(i), B - h};
    }
    for (int r = 0; r < NUM_BAND_ROWS; ++r) {
        v.rowLabel[r] = {2 * h, rowTop(r), W + h - h / 4, rowBottom(r)};
        for (int c = 0; c < NUM_VALUE_COLUMNS; ++c)
            v.valueCell[r][c] = {columnLeft(c + 1) + h, rowTop(r), columnRight(c + 1) - h,
                                 rowTop(r) + lh};
        v.unitCell[r] = {columnLeft(UNIT_COLUMN) + h, rowTop(r), columnRight(UNIT_COLUMN) - h,
                         rowBottom(r)};
    }
    v.lh = lh;
}

} // namespace

WinRect ViewLayout::ValueColumn(int column) const {
    const WinRect& first = valueCell[0][column];
    const WinRect& last = valueCell[NUM_BAND_ROWS - 1][column];
    return {first.left, first.top, last.right, last.bottom};
}

ViewLayout ComputeLayout(const LayoutMetrics& m) {
    const int lh = m.lh;
    const int h = lh / 2;
    const int q = h / 2;
    const int M = m.R / 2;
    // "Amt. OK" and two more average characters, but never narrower than the two bitmap
    // buttons at the top of the food list need: the second stands icx to the right of the
    // first, h in from the view's right edge, and a font of narrow letters would push it
    // past that edge.
    const int bw = std::max(9 * m.cw, 2 * m.icx - h);
    const int T = (3 * lh) / 2 + 2 * h;
    // The lists end h above the band.
    const int L = m.B - q - NUM_BAND_LINES * lh - 2 * h;

    ViewLayout v;
    v.mealCombo = {h, h, M - 2 * h - bw, 9 * lh};
    v.entryList = {h, T, M - 2 * h - bw, L};
    v.deleteButton = {M - h - bw, T, M - h, T + 2 * lh};
    v.amountEdit = {M - h - bw, L - 2 * lh - (3 * lh) / 2 - h, M - h, L - 2 * lh - h};
    v.amountOkButton = {M - h - bw, L - 2 * lh, M - h, L};
    v.groupCombo = {M + h, h, 2 * M - 2 * h - bw, 17 * lh};
    v.searchEdit = {M + h, h, 2 * M - 2 * h - bw, (3 * lh) / 2 + h};
    v.foodList = {M + h, T, 2 * M - 2 * h - bw, L};
    v.eatButton = {2 * M - h - bw, T, 2 * M - h, T + 2 * lh};

    const int buttonsLeft = 2 * M - h - bw;
    v.normalButton = AtCorner(buttonsLeft, h, m.orderButton);
    v.reverseButton = AtCorner(buttonsLeft + m.icx, h, m.orderButton);
    v.globalButton = AtCorner(buttonsLeft, h, m.searchButton);
    v.localButton = AtCorner(buttonsLeft + m.icx, h, m.searchButton);
    const int sortTop = m.screenHeight < SMALL_SCREEN_HEIGHT ? L + h / 3 - m.icy : L - m.icy;
    v.sortUpButton = AtCorner(buttonsLeft, sortTop, m.sortButton);
    v.sortDownButton = AtCorner(buttonsLeft + m.icx, sortTop, m.sortButton);

    ComputeBand(m, h, q, v);
    return v;
}
