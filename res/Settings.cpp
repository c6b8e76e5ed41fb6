/*
 * Reads and writes the program's integer settings in the profile, taking section, key and default
 * from the setting's row in SETTINGS.
 */
#include "res/Settings.h"

#include "framework/core/Profile.h"
#include "res/StringTable.h"

int GetSetting(Setting setting) {
    const IntSetting& row = SettingRow(setting);
    return GetProfileInt(res::LoadString(row.nSection), res::LoadString(row.nKey), row.nDefault);
}

bool WriteSetting(Setting setting, int nValue) {
    const IntSetting& row = SettingRow(setting);
    return WriteProfileInt(res::LoadString(row.nSection), res::LoadString(row.nKey), nValue);
}
