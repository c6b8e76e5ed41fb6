#pragma once

#include "model/NutrientInfo.h"
#include "res/ResourceIds.h"
#include "view/ViewLayout.h"

#include <QPoint>

class QMenu;
class QWidget;

// The find and sort menus offer the ranked nutrients (g_rankedNutrients), item k under the
// command firstId + k of the menu's range.
static_assert(ID_FIND_NUTRIENT_LAST - ID_FIND_NUTRIENT_FIRST + 1 == unsigned{NUM_RANKED_NUTRIENTS},
              "one find command per ranked nutrient");
static_assert(ID_SORT_NUTRIENT_LAST - ID_SORT_NUTRIENT_FIRST + 1 == unsigned{NUM_RANKED_NUTRIENTS},
              "one sort command per ranked nutrient");

// Adds an item per ranked nutrient, its name under the commands firstId, firstId + 1, ...
void AddNutrientItems(QMenu& menu, unsigned firstId);
// The nutrient channel of command nID of such a menu; nID lies in the menu's range.
NutrientChannel NutrientOfCommand(unsigned nID, unsigned firstId);

// Where a list's popups open: the list's left edge at its vertical middle, on the screen.
QPoint LeftMiddleOnScreen(const QWidget& view, const WinRect& list);
