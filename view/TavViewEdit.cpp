// Meal editing: the meal chooser, the entry list, eating, amounts, deleting, and the
// meal clipboard. Every change keeps the running totals (CRunningTotals), redraws the
// changed band columns at once and marks the day as modified.
#include "view/TavView.h"

#include "framework/CommandRouter.h"
#include "framework/ModalUi.h"
#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "model/PortionFormat.h"
#include "model/TavDoc.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"
#include "view/AmountText.h"
#include "view/FoodListBox.h"
#include "view/FoodListText.h"
#include "view/ProgramState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <deque>

namespace {

void ShowMessage(QWidget* owner, unsigned id) {
    ModalUi().MessageBox(owner, res::LoadQString(id), MsgIcon::None, MsgButtons::Ok);
}

} // namespace

CMeal& CTavView::Meal() {
    return m_pDayDoc->m_meals[m_nMeal];
}

void CTavView::SetModified() {
    m_pDayDoc->SetModifiedFlag();
}

std::string CTavView::PortionText(const CFood& entry) const {
    return FormatPortion(GetPortionCount(entry)) + res::LoadString(IDS_UNITS);
}

void CTavView::RedrawMealAndDay() {
    DrawColumn(BAND_MEAL_TOTAL, m_totals.MealTotal(m_nMeal));
    DrawColumn(BAND_DAY_TOTAL, m_totals.DayTotal());
}

void CTavView::FillMealCombo() {
    m_mealCombo->setUpdatesEnabled(false);
    for (int meal = 0; meal < NUM_MEALS; ++meal)
        m_mealCombo->addItem(res::LoadQString(IDS_MEAL_BASE + meal));
    m_mealCombo->setCurrentIndex(0);
    m_mealCombo->setUpdatesEnabled(true);
    m_mealCombo->update();
}

void CTavView::OnMealSelChange() {
    FillEntryList();
}

void CTavView::FillEntryList() {
    const int selected = m_mealCombo->currentIndex();
    if (selected < 0)
        return;
    m_nMeal = static_cast<std::int16_t>(selected);
    // Views of the strings: the built-in ones are made once per run, a personal food's
    // is kept here while the list takes it.
    std::deque<std::string> personal;
    std::vector<std::string_view> items;
    items.reserve(Meal().size());
    for (const CFood& entry : Meal()) {
        if (entry.m_nFood < NUM_BUILTIN_FOODS)
            items.push_back(BuiltinEntryListString(entry.m_nFood));
        else
            items.push_back(personal.emplace_back(EntryListString(entry.m_nFood)));
    }
    m_entryList->SetStrings(items);
    ClearCurrent();
    DrawColumn(BAND_MEAL_TOTAL, m_totals.MealTotal(m_nMeal));
    RequestCommandUIUpdate();
}

void CTavView::OnEat() {
    const int selected = m_foodList->GetCurSel();
    if (selected < 0)
        return;
    const std::uint16_t food = FoodNameIndex(m_foodList->GetText(selected));
    const int position = m_entryList->AddString(EntryListString(food));
    if (position < 0)
        return; // no memory for the list line: the meal stays as the list shows it
    SetModified();
    m_entryList->SetCurSel(position);
    m_current = GetFoodNutrients(food, 0);
    m_totals.Add(m_nMeal, m_current);
    CFood entry;
    entry.m_nFood = food;
    entry.m_nAmount = static_cast<std::uint16_t>(m_current[NUT_WEIGHT]);
    Meal().push_back(entry);
    SetAmountText(entry.m_nAmount);
    DrawColumn(BAND_FOOD_ITEM, m_current);
    DrawPortionText(res::LoadString(IDS_ONE_UNIT) + " ");
    RedrawMealAndDay();
    RequestCommandUIUpdate();
}

void CTavView::OnEntrySelChange() {
    const int selected = m_entryList->GetCurSel();
    if (selected < 0)
        return;
    const CFood& entry = Meal()[selected];
    m_current = GetFoodNutrients(entry.m_nFood, entry.m_nAmount);
    SetAmountText(entry.m_nAmount);
    DrawColumn(BAND_FOOD_ITEM, m_current);
    DrawPortionText(PortionText(entry));
}

void CTavView::OnAmountOk() {
    const int selected = m_entryList->GetCurSel();
    if (selected < 0)
        return;
    SetModified();
    CFood& entry = Meal()[selected];
    const std::uint16_t amount = ConfirmedAmount(m_amountEdit->text(), selected, m_shownAmount);
    entry.m_nAmount = amount;
    SetAmountText(amount);
    const CNutrients old = m_current;
    m_current = GetFoodNutrients(entry.m_nFood, amount);
    m_totals.Replace(m_nMeal, old, m_current);
    DrawColumn(BAND_FOOD_ITEM, m_current);
    DrawPortionText(PortionText(entry));
    RedrawMealAndDay();
}

void CTavView::OnDelete() {
    const int selected = m_entryList->GetCurSel();
    if (selected < 0)
        return;
    SetModified();
    const CFood entry = Meal()[selected];
    Meal().erase(Meal().begin() + selected);
    m_entryList->DeleteString(selected);
    m_totals.Remove(m_nMeal, GetFoodNutrients(entry.m_nFood, entry.m_nAmount));
    ClearCurrent();
    RedrawMealAndDay();
    m_deleteButton->setFocus();
    RequestCommandUIUpdate();
}

void CTavView::OnEditCopy() {
    if (Meal().empty()) {
        ShowMessage(this, IDP_MEAL_EMPTY);
        return;
    }
    theProgramState.theMealClipboard.clear();
    AppendCopies(Meal(), theProgramState.theMealClipboard);
    RequestCommandUIUpdate();
}

void CTavView::OnEditCut() {
    if (Meal().empty()) {
        ShowMessage(this, IDP_MEAL_EMPTY);
        return;
    }
    OnEditCopy();
    ClearMeal();
}

void CTavView::OnEditClear() {
    if (Meal().empty()) {
        ShowMessage(this, IDP_MEAL_EMPTY);
        return;
    }
    ClearMeal();
}

void CTavView::ClearMeal() {
    SetModified();
    m_totals.ClearMeal(m_nMeal);
    Meal().clear();
    m_entryList->ResetContent();
    ClearCurrent();
    RedrawMealAndDay();
    RequestCommandUIUpdate();
}

void CTavView::OnEditPaste() {
    if (theProgramState.theMealClipboard.empty()) {
        ShowMessage(this, IDP_CLIPBOARD_EMPTY);
    } else {
        SetModified();
        m_totals.Add(m_nMeal, GetMealTotal(theProgramState.theMealClipboard));
        CMeal pasted;
        AppendCopies(theProgramState.theMealClipboard, pasted);
        const int selected = m_entryList->GetCurSel();
        const auto at = Meal().begin() + (selected < 0 ? 0 : selected + 1);
        Meal().insert(at, pasted.begin(), pasted.end());
        ClearCurrent();
        m_mealCombo->setCurrentIndex(m_nMeal);
        FillEntryList();
        RedrawMealAndDay();
    }
    m_eatButton->setFocus();
}

void CTavView::UpdateMealHasEntries(CCmdUI& cmdUI) const {
    cmdUI.Enable(m_pDayDoc && !m_pDayDoc->m_meals[m_nMeal].empty());
}

void CTavView::UpdateClipboardHasEntries(CCmdUI& cmdUI) const {
    cmdUI.Enable(!theProgramState.theMealClipboard.empty());
}

void CTavView::SetAmountText(std::uint16_t amount) {
    m_shownAmount = {m_entryList->GetCurSel(), amount};
    m_amountEdit->setText(AmountText(amount));
}
