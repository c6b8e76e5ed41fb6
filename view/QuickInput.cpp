#include "view/QuickInput.h"

#include "framework/core/Profile.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

std::int16_t g_bLeftQuickInput = 1;
std::int16_t g_nRightQuickMode = QUICK_GRAM;

void ReadQuickInputSettings() {
    const std::string section = res::LoadString(IDS_OPTIONS_SECTION);
    g_bLeftQuickInput = static_cast<std::int16_t>(
        GetProfileInt(section, res::LoadString(IDS_LEFT_QUICK_INPUT_KEY), 1));
    g_nRightQuickMode = static_cast<std::int16_t>(
        GetProfileInt(section, res::LoadString(IDS_RIGHT_QUICK_MODE_KEY), QUICK_GRAM));
}

void SetRightQuickMode(std::int16_t mode) {
    g_nRightQuickMode = mode;
    WriteProfileInt(res::LoadString(IDS_OPTIONS_SECTION), res::LoadString(IDS_RIGHT_QUICK_MODE_KEY),
                    mode);
}

void ToggleLeftQuickInput() {
    g_bLeftQuickInput = g_bLeftQuickInput == 0 ? 1 : 0;
    WriteProfileInt(res::LoadString(IDS_OPTIONS_SECTION), res::LoadString(IDS_LEFT_QUICK_INPUT_KEY),
                    g_bLeftQuickInput);
}
