/*
 * Formats a nutrient vector as one column's cell texts; the skipped portion cell stays an empty
 * string for the caller to fill.
 */
#include "view/BandText.h"

#include "model/ValueText.h"

std::array<std::string, NUM_BAND_ROWS> ColumnCellTexts(int column, const CNutrients& v) {
    std::array<std::string, NUM_BAND_ROWS> texts;
    for (int r = 0; r < NUM_BAND_ROWS; ++r) {
        if (r == NUT_WEIGHT && column == BAND_FOOD_ITEM)
            continue;
        texts[r] = NutrientValueText(v[r]);
    }
    return texts;
}
