// Sorting the food list by a nutrient, and the value popup of a sorted list.
#include "view/TavView.h"

#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "model/ValueText.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/FoodListBox.h"
#include "view/FoodListText.h"
#include "view/FoodSort.h"
#include "view/NutrientMenu.h"
#include "view/QuickInput.h"
#include "view/SortState.h"

#include <QMenu>

#include <new>

// Reorders the food list by the amount of one nutrient and, while that order holds, pops up the
// value of each food selected. A sort button records its direction and opens the nutrient menu;
// SortFoodList then turns the chosen command into a nutrient and refills the list. These three
// globals describe the last completed sort, and both the button faces and the value popup depend
// on them.
bool g_bListSorted = false;
std::int16_t g_nSortNutrient = 0;
bool g_bSortAscending = false;

void CTavView::OnSortAscending() {
    // The menu command carries only the nutrient, so the direction waits in this member until
    // SortFoodList reads it.
    m_bSortMenuAscending = true;
    TrackSortMenu(IDS_SORT_ASCENDING);
}

void CTavView::OnSortDescending() {
    m_bSortMenuAscending = false;
    TrackSortMenu(IDS_SORT_DESCENDING);
}

void CTavView::TrackSortMenu(unsigned titleId) {
    QMenu menu(this);
    menu.addAction(res::LoadQString(titleId))->setData(0u);
    menu.addAction(res::LoadQString(IDS_PER_100G))->setData(0u);
    AddNutrientItems(menu, ID_SORT_NUTRIENT_FIRST);
    TrackViewPopup(menu, LeftMiddleOnScreen(*this, g_viewLayout.foodList), PopupAlign::Left,
                   PopupButton::Left);
}

void CTavView::SortFoodList(unsigned nID) {
    const int c = NutrientOfCommand(nID, ID_SORT_NUTRIENT_FIRST);
    const int n = m_foodList->GetCount();
    // With fewer than two rows the list, the sort state and the button faces all stay as they
    // were.
    if (n < 2)
        return;
    std::vector<std::uint16_t> foods;
    foods.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        foods.push_back(FoodNameIndex(m_foodList->GetText(i)));
    std::pmr::vector<SortRecord> records;
    // Running out of memory in the sort returns before the list or the globals are touched, so the
    // earlier order and its state still agree.
    try {
        records = SortFoodsByNutrient(foods, c, m_bSortMenuAscending);
    } catch (const std::bad_alloc&) {
        ModalUi().MessageBox(this, res::LoadQString(IDP_SORT_NO_MEMORY).arg(n), MsgIcon::None,
                             MsgButtons::Ok);
        return;
    }
    std::vector<std::string> items;
    items.reserve(records.size());
    for (const SortRecord& record : records)
        items.push_back(FoodListString(record.nFood));
    m_foodList->SetRedraw(false);
    m_foodList->SetStrings({items.begin(), items.end()});
    m_foodList->SetRedraw(true);

    g_nSortNutrient = static_cast<std::int16_t>(c);
    // Copied only now, so opening a sort menu and dismissing it leaves the recorded direction
    // alone.
    g_bSortAscending = m_bSortMenuAscending;
    g_bListSorted = true;
    ShowSortFaces();
}

void CTavView::ShowSortFaces() {
    const int screenHeight = ScreenHeight();
    // At most one button gets true, and neither does while the list is unsorted.
    m_sortUpButton->SetFace(SortUpFace(screenHeight, g_bListSorted && g_bSortAscending));
    m_sortDownButton->SetFace(SortDownFace(screenHeight, g_bListSorted && !g_bSortAscending));
}

void CTavView::ClearSortState() {
    // Clearing the flag is enough: the nutrient and direction are read here only after it is
    // tested.
    g_bListSorted = false;
    // Both of this window's buttons: the sort state is the program's, and another window's
    // sort since this one's may have turned the direction.
    ShowSortFaces();
}

void CTavView::OnFoodSelChange() {
    if (!g_bListSorted)
        return;
    // The press that made this choice must not also count as a quick-input click.
    g_bClickArmed = false;
    const int selected = m_foodList->GetCurSel();
    if (selected < 0)
        return;
    const unsigned food = FoodNameIndex(m_foodList->GetText(selected));
    const int c = g_nSortNutrient;
    QMenu menu(this);
    menu.addAction(res::LoadQString(IDS_NUTRIENT_NAME_BASE + c) + QLatin1Char(':'))->setData(0u);
    // One index serves name, value and unit: nutrient 2 takes name base + 2, element 2 and unit
    // base + 2.
    menu.addAction(QString::fromStdString(NutrientValueText(GetFoodNutrients(food, 100)[c])) +
                   QLatin1Char(' ') + res::LoadQString(IDS_UNIT_ABBR_BASE + c))
        ->setData(0u);
    TrackViewPopup(menu, LeftMiddleOnScreen(*this, g_viewLayout.foodList), PopupAlign::Right,
                   PopupButton::Left);
}
