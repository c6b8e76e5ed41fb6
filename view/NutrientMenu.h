#pragma once

#include "view/ViewLayout.h"

#include <QPoint>

class QMenu;
class QWidget;

// The find and sort menus offer the four nutrients after weight, each under the command
// firstId + its place among them.

// Adds the items "Total fat" to "Cholesterol" with the commands firstId to firstId + 3.
void AddNutrientItems(QMenu& menu, unsigned firstId);
// The nutrient channel of a command of such a menu.
int NutrientOfCommand(unsigned nID, unsigned firstId);

// Where a list's popups open: the list's left edge at its vertical middle, on the screen.
QPoint LeftMiddleOnScreen(const QWidget& view, const WinRect& list);
