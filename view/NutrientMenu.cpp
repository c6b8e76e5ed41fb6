#include "view/NutrientMenu.h"

#include "model/Nutrients.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"

#include <QMenu>
#include <QWidget>

void AddNutrientItems(QMenu& menu, unsigned firstId) {
    for (int c = NUT_TOTAL_FAT; c < NUM_NUTRIENTS; ++c) {
        const unsigned id = firstId + static_cast<unsigned>(c - NUT_TOTAL_FAT);
        menu.addAction(res::LoadQString(IDS_NUTRIENT_NAME_BASE + static_cast<unsigned>(c)))
            ->setData(id);
    }
}

int NutrientOfCommand(unsigned nID, unsigned firstId) {
    return static_cast<int>(nID - firstId) + NUT_TOTAL_FAT;
}

QPoint LeftMiddleOnScreen(const QWidget& view, const WinRect& list) {
    return view.mapToGlobal(QPoint(list.left, (list.top + list.bottom) / 2));
}
