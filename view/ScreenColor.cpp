#include "view/ScreenColor.h"

#include "framework/core/Profile.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <cstdint>

namespace {

constexpr int DEFAULT_LOW = -1;
constexpr int DEFAULT_HIGH = 0;

} // namespace

QColor ColorFromHalves(int low, int high) {
    const std::uint32_t value =
        (static_cast<std::uint32_t>(high) << 16) | (static_cast<std::uint32_t>(low) & 0xFFFF);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor ScreenColor() {
    const std::string section = res::LoadString(IDS_COLOR_SECTION);
    return ColorFromHalves(
        GetProfileInt(section, res::LoadString(IDS_COLOR_LOW_KEY), DEFAULT_LOW),
        GetProfileInt(section, res::LoadString(IDS_COLOR_HIGH_KEY), DEFAULT_HIGH));
}

void StoreScreenColor(const QColor& color) {
    const std::uint32_t value = static_cast<std::uint32_t>(color.red()) |
                                (static_cast<std::uint32_t>(color.green()) << 8) |
                                (static_cast<std::uint32_t>(color.blue()) << 16);
    const std::string section = res::LoadString(IDS_COLOR_SECTION);
    WriteProfileInt(section, res::LoadString(IDS_COLOR_HIGH_KEY),
                    static_cast<std::int16_t>(value >> 16));
    WriteProfileInt(section, res::LoadString(IDS_COLOR_LOW_KEY),
                    static_cast<std::int16_t>(value & 0xFFFF));
}
