#include "view/QuickInput.h"

#include "res/Settings.h"

static_assert(SettingRow(Setting::RightQuickMode).nDefault == QUICK_GRAM,
              "with nothing in the profile a right press opens the gram menu");

std::int16_t g_bLeftQuickInput = 1;
std::int16_t g_nRightQuickMode = QUICK_GRAM;

void ReadQuickInputSettings() {
    g_bLeftQuickInput = static_cast<std::int16_t>(GetSetting(Setting::LeftQuickInput));
    g_nRightQuickMode = static_cast<std::int16_t>(GetSetting(Setting::RightQuickMode));
}

void SetRightQuickMode(std::int16_t mode) {
    g_nRightQuickMode = mode;
    WriteSetting(Setting::RightQuickMode, mode);
}

void ToggleLeftQuickInput() {
    g_bLeftQuickInput = g_bLeftQuickInput == 0 ? 1 : 0;
    WriteSetting(Setting::LeftQuickInput, g_bLeftQuickInput);
}
