/*
 * Ties menu commands to positions in g_rankedNutrients: each action carries its command as data,
 * counted up from firstId, and subtracting firstId gives the position back.
 */
#include "view/NutrientMenu.h"

#include "res/QStringTable.h"

#include <QMenu>
#include <QWidget>

void AddNutrientItems(QMenu& menu, unsigned firstId) {
    unsigned id = firstId;
    for (const NutrientChannel c : g_rankedNutrients)
        menu.addAction(res::LoadQString(g_nutrientInfo[c].nameId))->setData(id++);
}

NutrientChannel NutrientOfCommand(unsigned nID, unsigned firstId) {
    return g_rankedNutrients[nID - firstId];
}

QPoint LeftMiddleOnScreen(const QWidget& view, const WinRect& list) {
    return view.mapToGlobal(QPoint(list.left, (list.top + list.bottom) / 2));
}
