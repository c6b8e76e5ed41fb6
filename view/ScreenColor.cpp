/*
 * Splits a colour into two profile halves and rebuilds it from them; alpha is dropped.
 */
#include "view/ScreenColor.h"

#include "res/Settings.h"

#include <cstdint>

QColor ColorFromHalves(int low, int high) {
    // Without the mask a negative low half would sign-extend over the high one; with it, -1 and 0
    // give 0x0000FFFF, yellow.
    const std::uint32_t value =
        (static_cast<std::uint32_t>(high) << 16) | (static_cast<std::uint32_t>(low) & 0xFFFF);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor ScreenColor() {
    return ColorFromHalves(GetSetting(Setting::ScreenColorLow),
                           GetSetting(Setting::ScreenColorHigh));
}

void StoreScreenColor(const QColor& color) {
    const std::uint32_t value = static_cast<std::uint32_t>(color.red()) |
                                (static_cast<std::uint32_t>(color.green()) << 8) |
                                (static_cast<std::uint32_t>(color.blue()) << 16);
    WriteSetting(Setting::ScreenColorHigh, static_cast<std::int16_t>(value >> 16));
    // A low half from 0x8000 up is stored negative, 0xFFFF as -1.
    WriteSetting(Setting::ScreenColorLow, static_cast<std::int16_t>(value & 0xFFFF));
}
