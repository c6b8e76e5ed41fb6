#include "framework/ReadableColor.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkBase(const QColor& base) {
    return ContrastRatio(Qt::white, base) > ContrastRatio(Qt::black, base);
}

QColor ReadableOn(const QColor& color, const QColor& base) {
    if (!IsDarkBase(base) || ContrastRatio(color, base) >= MIN_TEXT_CONTRAST)
        return color;
    // Raising the lightness raises every channel, so the contrast grows with it: the least
    // lightness that reaches the contrast is found by halving.
    const QColor hsl = color.toHsl();
    const auto withLightness = [&](int lightness) {
        return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).toRgb();
    };
    int low = hsl.lightness(); // too dark
    int high = 255;            // white: far enough from a dark base
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        if (ContrastRatio(withLightness(middle), base) >= MIN_TEXT_CONTRAST)
            high = middle;
        else
            low = middle;
    }
    return withLightness(high);
}
