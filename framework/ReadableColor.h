#pragma once

#include <QColor>

// Colours of text that stay readable on the base they are drawn on, by relative luminance
// (0 black to 1 white, the sRGB channels linearised) and the contrast ratio of two
// luminances, (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast text should have against its base.
inline constexpr double MIN_TEXT_CONTRAST = 4.5;

// A base is dark when white text contrasts with it more than black text does.
bool IsDarkBase(const QColor& base);

// The colour to draw text of the given colour in on the given base: on a light base the
// colour itself; on a dark base the same hue and saturation, lightened just enough to reach
// MIN_TEXT_CONTRAST (always reachable, white being far enough from any dark base).
QColor ReadableOn(const QColor& color, const QColor& base);
