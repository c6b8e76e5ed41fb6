// Finding the day's entry lowest or highest in a nutrient.
#include "view/TavView.h"

#include "framework/core/CmdTarget.h"
#include "model/TavDoc.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/FindExtremeEntry.h"
#include "view/FoodListBox.h"
#include "view/NutrientMenu.h"
#include "view/ProgramState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

// Both find commands record a direction in m_nFindMode and open the same nutrient menu;
// FindExtreme then searches the day's meals in that direction and selects the entry found.
// m_nFindMeal carries the last meal found into the next search, and -1 restarts the scan.
void CTavView::OnFindLowest() {
    // Switching from highest to lowest starts the scan again at BREAKFAST.
    if (m_nFindMode == 1)
        m_nFindMeal = -1;
    m_nFindMode = 0;
    TrackFindMenu(IDS_FIND_LOWEST_TITLE);
}

void CTavView::OnFindHighest() {
    if (m_nFindMode != 1)
        m_nFindMeal = -1;
    m_nFindMode = 1;
    TrackFindMenu(IDS_FIND_HIGHEST_TITLE);
}

void CTavView::TrackFindMenu(unsigned titleId) {
    QMenu menu(this);
    // The title is an item with command 0, which is no command.
    menu.addAction(res::LoadQString(titleId))->setData(0u);
    AddNutrientItems(menu, ID_FIND_NUTRIENT_FIRST);
    TrackViewPopup(menu, LeftMiddleOnScreen(*this, theProgramState.g_viewLayout.entryList),
                   PopupAlign::Left, PopupButton::Left);
}

void CTavView::FindExtreme(unsigned nID) {
    const NutrientChannel c = NutrientOfCommand(nID, ID_FIND_NUTRIENT_FIRST);
    const std::optional<EntryPosition> found =
        FindExtremeEntry(m_pDayDoc->Meals(), c, m_nFindMode == 1, m_nFindMeal);
    if (!found) {
        ModalUi().MessageBox(this, res::LoadQString(IDP_NO_FOOD_IN_DAY), MsgIcon::None,
                             MsgButtons::Ok);
        return;
    }
    m_nFindMeal = static_cast<std::int16_t>(found->meal);
    // setCurrentIndex does not emit activated, the signal OnMealSelChange is connected to, so the
    // list is filled explicitly. FillEntryList takes m_nMeal from the chooser, so the chooser must
    // be set first.
    m_mealCombo->setCurrentIndex(found->meal);
    m_entryList->SetRedraw(false);
    FillEntryList();
    m_entryList->SetCurSel(found->entry);
    // Reads the list's selection, so it must follow SetCurSel; it refills the amount that
    // FillEntryList cleared.
    OnEntrySelChange();
    m_entryList->SetRedraw(true);
    m_amountEdit->selectAll();
    m_amountEdit->setFocus();
}

void CTavView::OnUpdateFind(CCmdUI& cmdUI) const {
    // The document test comes first because Totals() dereferences m_pDayDoc.
    cmdUI.Enable(m_pDayDoc && Totals().DayTotal()[NUT_WEIGHT] != 0);
}
