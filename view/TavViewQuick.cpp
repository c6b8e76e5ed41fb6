// Quick input: a press on the view's background opens a popup menu of amounts, and the
// chosen amount is confirmed for the selected entry as a typed one would be.
#include "view/TavView.h"

#include "model/FoodDatabase.h"
#include "model/TavDoc.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/FoodListBox.h"
#include "view/QuickAmounts.h"
#include "view/QuickInput.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

namespace {

void AddItem(QMenu& menu, const QString& text, unsigned nID) {
    menu.addAction(text)->setData(nID);
}

void AddServingItems(QMenu& menu) {
    for (int i = 0; i < NUM_SERVING_CHOICES; ++i)
        AddItem(menu, QString::fromLatin1(g_servingChoices[i].szText),
                ID_QUICK_SERVING_FIRST + static_cast<unsigned>(i));
    // Labels the numbers above it; its command 0 is no command at all.
    AddItem(menu, res::LoadQString(IDS_UNITS), 0);
}

void AddOunceItems(QMenu& menu) {
    for (int n = 1; n <= NUM_OUNCE_CHOICES; ++n)
        AddItem(menu, QString::number(n) + QStringLiteral(" oz."),
                ID_QUICK_OUNCE_FIRST + static_cast<unsigned>(n - 1));
}

void AddGramItems(QMenu& menu) {
    for (int i = 0; i < NUM_GRAM_CHOICES; ++i)
        AddItem(menu, QString::number(g_gramChoices[i]) + QStringLiteral(" g"),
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
    const QPoint globalPos = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(globalPos);
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(globalPos);
}

void CTavView::OnLButtonDown(QPoint globalPos) {
    if (!g_bClickArmed) {
        g_bClickArmed = true;
        return;
    }
    if (g_bLeftQuickInput == 0)
        return;
    QMenu menu(this);
    AddServingItems(menu);
    TrackViewPopup(menu, globalPos, PopupAlign::Center, PopupButton::Left);
}

void CTavView::OnRButtonDown(QPoint globalPos) {
    QMenu menu(this);
    switch (g_nRightQuickMode) {
    case QUICK_GRAM:
        AddGramItems(menu);
        break;
    case QUICK_OUNCE:
        AddOunceItems(menu);
        break;
    case QUICK_SERVING:
        AddServingItems(menu);
        break;
    default:
        // A mode the profile holds but the program does not know: an empty menu.
        break;
    }
    TrackViewPopup(menu, globalPos, PopupAlign::Center, PopupButton::Right);
}

void CTavView::ApplyQuickAmount(unsigned nID) {
    const int selected = m_entryList->GetCurSel();
    if (selected < 0)
        return;
    // The food's basis amount: 100 g for a built-in food, the personal line's basis
    // weight, 1 for a food no longer in the personal file.
    const CFood& entry = Meal()[selected];
    const auto basis = static_cast<std::uint16_t>(GetFoodNutrients(entry.m_nFood, 0)[NUT_WEIGHT]);
    const std::optional<std::uint16_t> amount = QuickAmount(nID, basis);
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
    cmdUI.SetCheck(g_nRightQuickMode == QUICK_GRAM);
}

void CTavView::OnUpdateOunceQuickInput(CCmdUI& cmdUI) const {
    cmdUI.Enable();
    cmdUI.SetCheck(g_nRightQuickMode == QUICK_OUNCE);
}

void CTavView::OnUpdateServingQuickInput(CCmdUI& cmdUI) const {
    cmdUI.Enable();
    cmdUI.SetCheck(g_nRightQuickMode == QUICK_SERVING);
}

void CTavView::OnUpdateToggleLeftQuickInput(CCmdUI& cmdUI) const {
    cmdUI.Enable();
    cmdUI.SetCheck(g_bLeftQuickInput != 0);
}
