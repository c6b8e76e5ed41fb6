#pragma once

#include "model/Nutrients.h"

#include <QRect>
#include <QSize>

#include <array>

// A rectangle as the layout formulas give it: right and bottom are the first column and
// row outside it.
struct WinRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    friend bool operator==(const WinRect&, const WinRect&) = default;
};

// What the layout is computed from.
struct LayoutMetrics {
    int R = 0;   // client width of the maximised first day window
    int B = 0;   // its client height
    int lh = 0;  // line height of the system font: character height plus external leading
    int cw = 0;  // average character width of the system font
    int icx = 0; // the system's icon width
    int icy = 0; // the system's icon height
    int screenHeight = 0;
    QSize orderButton;  // size of the group order buttons' faces
    QSize searchButton; // size of the search buttons' faces
    QSize sortButton;   // size of the sort buttons' faces
};

inline constexpr int NUM_VALUE_COLUMNS = 3; // food item, meal total, day total
// The names at the left, the value columns, the units at the right.
inline constexpr int NUM_BAND_COLUMNS = 1 + NUM_VALUE_COLUMNS + 1;
inline constexpr int NUM_BAND_ROWS = NUM_NUTRIENTS; // row r shows channel r
// The band's height in lines: the header line, the rows and a line below them.
inline constexpr int NUM_BAND_LINES = 1 + NUM_BAND_ROWS + 1;

// Every child control and every cell of the analysis band, in the view's client
// coordinates. The two choosers' bottoms are those of their dropped-down lists.
struct ViewLayout {
    WinRect mealCombo;      // the meal chooser
    WinRect entryList;      // the meal's entries
    WinRect deleteButton;   // "&Delete"
    WinRect amountEdit;     // the amount field
    WinRect amountOkButton; // "Amt. O&K"
    WinRect groupCombo;     // the food group chooser
    WinRect searchEdit;     // the search field
    WinRect foodList;       // the foods to choose from
    WinRect eatButton;      // "I &Eat"
    WinRect normalButton;   // "&Normal" group order
    WinRect reverseButton;  // "&Reverse" group order
    WinRect globalButton;   // "&Global" search
    WinRect localButton;    // "&Local" search
    WinRect sortUpButton;   // sort ascending
    WinRect sortDownButton; // sort descending

    WinRect band;
    std::array<WinRect, NUM_BAND_COLUMNS> headerBox;
    std::array<WinRect, NUM_BAND_COLUMNS> bodyBox;
    std::array<WinRect, NUM_BAND_ROWS> rowLabel;
    std::array<std::array<WinRect, NUM_VALUE_COLUMNS>, NUM_BAND_ROWS> valueCell; // [row][column]
    std::array<WinRect, NUM_BAND_ROWS> unitCell;
    int lh = 0; // the line height the band was laid out with (header lines are lh high)

    // The value cells of every row of a value column, as one rectangle.
    WinRect ValueColumn(int column) const;
    // The size of the area laid out, the client area of the maximised first window: the band
    // reaches its bottom right corner and every control lies inside it.
    QSize Extent() const { return {band.right, band.bottom}; }
};

// The layout for these metrics. Integer arithmetic, every quotient truncated.
ViewLayout ComputeLayout(const LayoutMetrics& m);

// Screens below this height get the small group order faces and lower sort buttons.
inline constexpr int SMALL_SCREEN_HEIGHT = 480;
// Screens above this height get the large sort button faces.
inline constexpr int LARGE_SCREEN_HEIGHT = 600;
