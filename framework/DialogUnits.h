#pragma once

#include <QRect>

class QFont;

// Dialog layouts are given in dialog units, which follow the dialog's font: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an eighth of
// its height, so a layout keeps its proportions with any font.
struct DialogBaseUnits {
    int charWidth;  // average character width in pixels
    int charHeight; // character height in pixels
};

// The base units of a font, its average character width taken over the 52 letters
// (half the width of "A".."Z" "a".."z" per 26, rounded up), as dialogs have always
// measured it: a font's own average width runs narrower than its letters in text.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// The rectangle in pixels of a rectangle given in dialog units (left, top, width, height).
// Every quotient is cut, not rounded.
QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int width, int height);
