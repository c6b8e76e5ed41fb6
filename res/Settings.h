#pragma once

#include "res/ResourceIds.h"

#include <cstddef>
#include <iterator>

// Every value the program keeps in its profile, one row each: the section and key it is
// kept under (string numbers) and the value it reads as while the profile holds none. All
// are integers, which the profile reads as signed 16-bit values and writes as decimal
// text. The layer keeps its own keys (the recently used files).

enum class Setting {
    LeftQuickInput,  // non-zero: a left press on a day window opens the serving menu
    RightQuickMode,  // the menu of a right press: QUICK_GRAM, QUICK_OUNCE or QUICK_SERVING
    ScreenColorLow,  // the low 16 bits of the day windows' background colour 0x00BBGGRR
    ScreenColorHigh, // its high 16 bits
    ChartNutrient,   // the channel the nutrient chart shows
};

struct IntSetting {
    Setting setting;
    unsigned nSection;
    unsigned nKey;
    int nDefault;
};

inline constexpr IntSetting SETTINGS[] = {
    // setting, section, key, default
    {Setting::LeftQuickInput, IDS_OPTIONS_SECTION, IDS_LEFT_QUICK_INPUT_KEY, 1},
    {Setting::RightQuickMode, IDS_OPTIONS_SECTION, IDS_RIGHT_QUICK_MODE_KEY, 0},
    {Setting::ScreenColorLow, IDS_COLOR_SECTION, IDS_COLOR_LOW_KEY, -1},
    {Setting::ScreenColorHigh, IDS_COLOR_SECTION, IDS_COLOR_HIGH_KEY, 0},
    {Setting::ChartNutrient, IDS_CHART_SECTION, IDS_CHART_NUTRIENT_KEY, 1},
};

// The row of the setting.
constexpr const IntSetting& SettingRow(Setting setting) {
    return SETTINGS[static_cast<std::size_t>(setting)];
}

constexpr bool RowsInSettingOrder() {
    for (std::size_t i = 0; i < std::size(SETTINGS); ++i) {
        if (static_cast<std::size_t>(SETTINGS[i].setting) != i)
            return false;
    }
    return true;
}
static_assert(RowsInSettingOrder(), "row i of SETTINGS must be the setting numbered i");

// The setting's value in the profile, or its default when the profile holds none.
int GetSetting(Setting setting);
// Writes the value to the profile at once. False when the profile could not be written.
bool WriteSetting(Setting setting, int nValue);
