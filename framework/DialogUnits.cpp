/*
 * Measures a font's base units and scales dialog units to pixels in integer arithmetic.
 */
#include "framework/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // 390 pixels of letters give 390 / 26 = 15, twice the average, then (15 + 1) / 2 = 8.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int width, int height) {
    const auto across = [&](int value) { return value * units.charWidth / 4; };
    const auto down = [&](int value) { return value * units.charHeight / 8; };
    return {across(x), down(y), across(width), down(height)};
}
