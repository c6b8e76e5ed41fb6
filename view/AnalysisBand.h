#pragma once

#include "model/Nutrients.h"
#include "view/BandReading.h"
#include "view/BandText.h"
#include "view/ViewLayout.h"

#include <QRect>

#include <array>
#include <optional>
#include <string>

class QPainter;
class QWidget;

// The food item column of a paint of the whole band: the current entry's nutrients and its
// portion text.
struct BandFoodItem {
    CNutrients values;
    std::string portion;
};

// The nutrient analysis band across the bottom of a day window, drawn on the window's own
// surface in the rectangles of the program's layout: three value columns (food item, meal
// total, day total) of five rows under their headers.
//
// The band keeps the texts of its value cells. A column that an edit changes is drawn at
// once: its texts are stored and its region repainted immediately. A paint that the window
// system asks for draws the whole band from what the window hands it (Refresh), as the
// band always shows the current entry and the running totals.
class CAnalysisBand {
public:
    // surface is the window the band is drawn on; it outlives the band.
    explicit CAnalysisBand(QWidget& surface) : m_surface(surface), m_reading(surface) {}

    // Writes the vector's values into a column, column being BAND_FOOD_ITEM,
    // BAND_MEAL_TOTAL or BAND_DAY_TOTAL, and draws it at once.
    void DrawColumn(int column, const CNutrients& v);
    void ClearColumn(int column);
    // Writes the portion text into the food item column's weight cell and draws it.
    void DrawPortionText(const std::string& text);

    // Sets every value cell for a paint of the whole band, drawing nothing: the food item
    // column from foodItem, empty when no entry is selected.
    void Refresh(const std::optional<BandFoodItem>& foodItem, const CNutrients& mealTotal,
                 const CNutrients& dayTotal);

    // Called at the start of each paint of the surface, of the region area. Returns whether
    // the paint is one the window system asks for, which draws the whole band (after a
    // Refresh) over an erased background; false for a column drawn at once, whose cells
    // cover its region entirely.
    bool BeginPaint(const QRect& area);
    // Draws the band's frame, headers, labels, units and value cells.
    void Paint(QPainter& p) const;

    // What value cell (row, column) shows now; (0, BAND_FOOD_ITEM) holds the portion text.
    // Empty for a cell that shows nothing.
    const std::string& CellText(int row, int column) const { return m_text[row][column]; }

private:
    void Repaint(const WinRect& rect);

    QWidget& m_surface;
    // The value cell texts as last drawn, [row][value column].
    CBandReading::CellTexts m_text;
    CBandReading m_reading;
    // While a band region is drawn at once, that region; null otherwise.
    QRect m_repaintRect;
    // Whether the surface has been painted yet; until then nothing shown is out of date.
    bool m_bPainted = false;
};
