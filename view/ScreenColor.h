#pragma once

#include <QColor>

// The day windows' background colour, kept in the profile as two 16-bit halves of the
// colour value 0x00BBGGRR: section "Color", keys "View LW" (low half, default -1) and
// "View HW" (high half, default 0), so yellow when nothing is stored.

// The colour of the two halves as the profile holds them.
QColor ColorFromHalves(int low, int high);

// The colour the profile holds now.
QColor ScreenColor();

// Stores the colour: the high half first, then the low half.
void StoreScreenColor(const QColor& color);
