// Meal editing: the meal chooser, the entry list, eating, amounts, deleting, the meal
// clipboard and undo. Every change is one of the day's edits (CTavDoc::Apply), made as a
// step of the day's history (CDayHistory), which keeps the running totals and marks the day
// as modified; the view redraws the changed band columns at once.
#include "view/TavView.h"

#include "framework/CommandRouter.h"
#include "framework/ModalUi.h"
#include "model/FoodDatabase.h"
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

const CMeal& CTavView::Meal() const {
    return m_pDayDoc->Meals()[m_nMeal];
}

const CRunningTotals& CTavView::Totals() const {
    return m_pDayDoc->Totals();
}

std::string CTavView::PortionText(const CFood& entry) const {
    return FormatPortion(GetPortionCount(entry)) + res::LoadString(IDS_UNITS);
}

void CTavView::ClearCurrent() {
    m_band.ClearColumn(BAND_FOOD_ITEM);
    m_amountEdit->clear();
}

void CTavView::RedrawMealAndDay() {
    m_band.DrawColumn(BAND_MEAL_TOTAL, Totals().MealTotal(m_nMeal));
    m_band.DrawColumn(BAND_DAY_TOTAL, Totals().DayTotal());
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
    m_band.DrawColumn(BAND_MEAL_TOTAL, Totals().MealTotal(m_nMeal));
    RequestCommandUIUpdate();
}

void CTavView::OnEat() {
    const std::optional<std::uint16_t> food = m_browser.SelectedFood();
    if (!food)
        return;
    const int position = m_entryList->AddString(EntryListString(*food));
    if (position < 0)
        return; // no memory for the list line: the meal stays as the list shows it
    m_entryList->SetCurSel(position);
    m_current = Edit(dayedit::Eat{m_nMeal, *food});
    SetAmountText(Meal().back().m_nAmount);
    m_band.DrawColumn(BAND_FOOD_ITEM, m_current);
    m_band.DrawPortionText(res::LoadString(IDS_ONE_UNIT) + " ");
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
    m_band.DrawColumn(BAND_FOOD_ITEM, m_current);
    m_band.DrawPortionText(PortionText(entry));
}

void CTavView::OnAmountOk() {
    const int selected = m_entryList->GetCurSel();
    if (selected < 0)
        return;
    const std::uint16_t amount = ConfirmedAmount(m_amountEdit->text(), selected, m_shownAmount);
    // The entry counted for m_current, the nutrients it was last shown with.
    m_current =
        Edit(dayedit::SetAmount{m_nMeal, static_cast<std::size_t>(selected), amount, m_current});
    SetAmountText(amount);
    m_band.DrawColumn(BAND_FOOD_ITEM, m_current);
    m_band.DrawPortionText(PortionText(Meal()[selected]));
    RedrawMealAndDay();
}

void CTavView::OnDelete() {
    const int selected = m_entryList->GetCurSel();
    if (selected < 0)
        return;
    Edit(dayedit::DeleteEntry{m_nMeal, static_cast<std::size_t>(selected)});
    m_entryList->DeleteString(selected);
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
    Edit(dayedit::ClearMeal{m_nMeal});
    m_entryList->ResetContent();
    ClearCurrent();
    RedrawMealAndDay();
    RequestCommandUIUpdate();
}

void CTavView::OnEditPaste() {
    if (theProgramState.theMealClipboard.empty()) {
        ShowMessage(this, IDP_CLIPBOARD_EMPTY);
    } else {
        // The block goes after the selected entry, or first when none is selected; the
        // clipboard keeps its own entries, so the same meal can be pasted again.
        const int selected = m_entryList->GetCurSel();
        const std::size_t at = selected < 0 ? 0 : static_cast<std::size_t>(selected) + 1;
        Edit(dayedit::InsertEntries{m_nMeal, at, theProgramState.theMealClipboard});
        ClearCurrent();
        m_mealCombo->setCurrentIndex(m_nMeal);
        FillEntryList();
        RedrawMealAndDay();
    }
    m_eatButton->setFocus();
}

CNutrients CTavView::Edit(const DayEdit& edit) {
    return m_history->Apply(edit);
}

void CTavView::OnEditUndo() {
    const int meal = m_history->Undo();
    if (meal < 0)
        return;
    m_mealCombo->setCurrentIndex(meal);
    FillEntryList(); // nothing selected, the meal's total redrawn
    RedrawMealAndDay();
    RequestCommandUIUpdate();
}

void CTavView::UpdateCanUndo(CCmdUI& cmdUI) const {
    cmdUI.Enable(m_history && m_history->CanUndo());
}

void CTavView::UpdateMealHasEntries(CCmdUI& cmdUI) const {
    cmdUI.Enable(m_pDayDoc && !Meal().empty());
}

void CTavView::UpdateClipboardHasEntries(CCmdUI& cmdUI) const {
    cmdUI.Enable(!theProgramState.theMealClipboard.empty());
}

void CTavView::SetAmountText(std::uint16_t amount) {
    m_shownAmount = {m_entryList->GetCurSel(), amount};
    m_amountEdit->setText(AmountText(amount));
}
