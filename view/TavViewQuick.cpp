// Quick input: a press on the view's background opens a popup menu of amounts, and the
// chosen amount is confirmed for the selected entry as a typed one would be.
#include "view/TavView.h"

#include "framework/CommandRouter.h"
#include "model/FoodDatabase.h"
#include "model/TavDoc.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/FoodListBox.h"
#include "view/ProgramState.h"
#include "view/QuickAmounts.h"
#include "view/QuickInput.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

namespace {

QAction* AddItem(QMenu& menu, const QString& text, unsigned nID) {
    QAction* item = menu.addAction(text);
    item->setData(nID);
    return item;
}

// The servings of a food of the given basis amount (nullopt: no entry is selected); a
// serving larger than an entry's amount can hold is grayed.
void AddServingItems(QMenu& menu, std::optional<std::uint16_t> basis) {
    for (int i = 0; i < NUM_SERVING_CHOICES; ++i) {
        QAction* item = AddItem(menu, QString::fromLatin1(g_servingChoices[i].szText),
                                ID_QUICK_SERVING_FIRST + static_cast<unsigned>(i));
        item->setEnabled(!basis || ServingAmount(i, *basis).has_value());
    }
    // Labels the numbers above it; its command 0 is no command at all.
    AddItem(menu, res::LoadQString(IDS_UNITS), 0);
}

void AddOunceItems(QMenu& menu) {
    for (int n = 1; n <= NUM_OUNCE_CHOICES; ++n)
        AddItem(menu, QString::number(n) + res::LoadQString(IDS_OUNCE_SUFFIX),
                ID_QUICK_OUNCE_FIRST + static_cast<unsigned>(n - 1));
}

void AddGramItems(QMenu& menu) {
    for (int i = 0; i < NUM_GRAM_CHOICES; ++i)
        AddItem(menu, QString::number(g_gramChoices[i]) + res::LoadQString(IDS_GRAM_SUFFIX),
                ID_QUICK_GRAM_FIRST + static_cast<unsigned>(i));
}

} // namespace

void CTavView::mousePressEvent(QMouseEvent* event) {
    // Only the view's own surface (the band and the margins) takes a press; the controls
    // take theirs themselves, a disabled one included.
    if (!m_pDayDoc || !m_entryList || childAt(event->position().toPoint())) {
        CView::mousePressEvent(event);
        return;
    }
    StartUserAction();
    const PopupPress press{event->globalPosition().toPoint(), event->timestamp()};
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(press);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(press);
}

void CTavView::OnLButtonDown(const PopupPress& press) {
    if (!m_bClickArmed) {
        m_bClickArmed = true;
        return;
    }
    if (theProgramState.g_bLeftQuickInput == 0)
        return;
    QMenu menu(this);
    AddServingItems(menu, SelectedBasis());
    TrackViewPopup(menu, press.globalPos, PopupAlign::Center, PopupButton::Left, press);
}

void CTavView::OnRButtonDown(const PopupPress& press) {
    QMenu menu(this);
    switch (theProgramState.g_nRightQuickMode) {
    case QUICK_GRAM:
        AddGramItems(menu);
        break;
    case QUICK_OUNCE:
        AddOunceItems(menu);
        break;
    case QUICK_SERVING:
        AddServingItems(menu, SelectedBasis());
        break;
    default:
        // A mode the profile holds but the program does not know: an empty menu, which
        // is not opened.
        break;
    }
    TrackViewPopup(menu, press.globalPos, PopupAlign::Center, PopupButton::Right, press);
}

std::optional<std::uint16_t> CTavView::SelectedBasis() {
    const int selected = m_entryList->GetCurSel();
    if (selected < 0)
        return std::nullopt;
    // 100 g for a built-in food, the personal line's basis weight, 1 for a food no longer
    // in the personal file.
    const CFood& entry = Meal()[selected];
    return static_cast<std::uint16_t>(GetFoodNutrients(entry.m_nFood, 0)[NUT_WEIGHT]);
}

void CTavView::ApplyQuickAmount(unsigned nID) {
    const std::optional<std::uint16_t> basis = SelectedBasis();
    if (!basis)
        return;
    const std::optional<std::uint16_t> amount = QuickAmount(nID, *basis);
    if (!amount)
        return;
    SetAmountText(*amount);
    OnAmountOk();
}

void CTavView::OnGramQuickInput() {
    SetRightQuickMode(QUICK_GRAM);
}

void CTavView::OnOunceQuickInput() {
    SetRightQuickMode(QUICK_OUNCE);
}

void CTavView::OnServingQuickInput() {
    SetRightQuickMode(QUICK_SERVING);
}

void CTavView::OnToggleLeftQuickInput() {
    ToggleLeftQuickInput();
}

void CTavView::OnUpdateGramQuickInput(CCmdUI& cmdUI) const {
    cmdUI.Enable();
    cmdUI.SetCheck(theProgramState.g_nRightQuickMode == QUICK_GRAM);
}

void CTavView::OnUpdateOunceQuickInput(CCmdUI& cmdUI) const {
    cmdUI.Enable();
    cmdUI.SetCheck(theProgramState.g_nRightQuickMode == QUICK_OUNCE);
}

void CTavView::OnUpdateServingQuickInput(CCmdUI& cmdUI) const {
    cmdUI.Enable();
    cmdUI.SetCheck(theProgramState.g_nRightQuickMode == QUICK_SERVING);
}

void CTavView::OnUpdateToggleLeftQuickInput(CCmdUI& cmdUI) const {
    cmdUI.Enable();
    cmdUI.SetCheck(theProgramState.g_bLeftQuickInput != 0);
}

void CTavView::OnFoodSelChange() {
    if (m_browser.Sort().bListSorted)
        m_bClickArmed = false;
    m_browser.OnFoodSelChange();
}
