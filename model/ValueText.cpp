/*
 * Writes 0 as "0"; only values below it take the resource string.
 */
#include "model/ValueText.h"

#include "res/ResourceIds.h"
#include "res/StringTable.h"

std::string NutrientValueText(std::int32_t value) {
    return value < 0 ? res::LoadString(IDS_VALUE_NA) : std::to_string(value);
}
