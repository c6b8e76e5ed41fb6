#include "view/BandText.h"

#include "res/ResourceIds.h"
#include "res/StringTable.h"

std::string NutrientValueText(std::int32_t value) {
    if (value < 0)
        return res::LoadString(IDS_VALUE_NA);
    return std::to_string(value);
}

std::array<std::string, NUM_BAND_ROWS> ColumnCellTexts(int column, const CNutrients& v) {
    std::array<std::string, NUM_BAND_ROWS> texts;
    for (int r = 0; r < NUM_BAND_ROWS; ++r) {
        if (r == NUT_WEIGHT && column == BAND_FOOD_ITEM)
            continue;
        texts[r] = NutrientValueText(v[r]);
    }
    return texts;
}
