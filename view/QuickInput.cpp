/*
 * Loads the two quick-input settings from the profile into theProgramState; each setter changes
 * that shared state first, then writes the same value back.
 */
#include "view/QuickInput.h"

#include "res/Settings.h"
#include "view/ProgramState.h"

static_assert(SettingRow(Setting::RightQuickMode).nDefault == QUICK_GRAM,
              "with nothing in the profile a right press opens the gram menu");

void ReadQuickInputSettings() {
    theProgramState.g_bLeftQuickInput =
        static_cast<std::int16_t>(GetSetting(Setting::LeftQuickInput));
    theProgramState.g_nRightQuickMode =
        static_cast<std::int16_t>(GetSetting(Setting::RightQuickMode));
}

void SetRightQuickMode(std::int16_t mode) {
    theProgramState.g_nRightQuickMode = mode;
    WriteSetting(Setting::RightQuickMode, mode);
}

void ToggleLeftQuickInput() {
    // Any nonzero value counts as on, so a profile value of 5 toggles to 0, and the next toggle
    // gives 1.
    theProgramState.g_bLeftQuickInput = theProgramState.g_bLeftQuickInput == 0 ? 1 : 0;
    WriteSetting(Setting::LeftQuickInput, theProgramState.g_bLeftQuickInput);
}
