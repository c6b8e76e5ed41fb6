// Sorting the food list by a nutrient, and the value popup of a sorted list.
#include "view/FoodBrowser.h"

#include "framework/ModalUi.h"
#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "model/NutrientInfo.h"
#include "model/ValueText.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/FoodListBox.h"
#include "view/FoodListText.h"
#include "view/FoodSort.h"
#include "view/NutrientMenu.h"
#include "view/ProgramState.h"
#include "view/ValuePopup.h"

#include <QMenu>

#include <new>

void CFoodBrowser::OnSortAscending() {
    // Set before the menu opens: the chosen command reaches SortFoodList through the window with
    // only the item's number, and the direction is read from this flag.
    m_bSortMenuAscending = true;
    TrackSortMenu(IDS_SORT_ASCENDING);
}

void CFoodBrowser::OnSortDescending() {
    m_bSortMenuAscending = false;
    TrackSortMenu(IDS_SORT_DESCENDING);
}

void CFoodBrowser::TrackSortMenu(unsigned titleId) {
    QMenu menu(&m_owner);
    // The first two items are headings, the direction and the per 100 g note; they carry 0 instead
    // of a sort command.
    menu.addAction(res::LoadQString(titleId))->setData(0u);
    menu.addAction(res::LoadQString(IDS_PER_100G))->setData(0u);
    AddNutrientItems(menu, ID_SORT_NUTRIENT_FIRST);
    m_trackPopup(menu, LeftMiddleOnScreen(m_owner, theProgramState.g_viewLayout.foodList),
                 PopupAlign::Left, PopupButton::Left);
}

// The rows are turned into food numbers, sorted as records and turned back into texts, so the sort
// works on whatever a group or a search has put in the list.
void CFoodBrowser::SortFoodList(unsigned nID) {
    const NutrientChannel c = NutrientOfCommand(nID, ID_SORT_NUTRIENT_FIRST);
    const int n = m_foodList->GetCount();
    // Fewer than two rows have no order to change; the sort state and the faces stay as they are
    // too.
    if (n < 2)
        return;
    std::vector<std::uint16_t> foods;
    foods.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        foods.push_back(FoodNameIndex(m_foodList->GetText(i)));
    std::pmr::vector<SortRecord> records;
    try {
        records = SortFoodsByNutrient(foods, c, m_bSortMenuAscending);
    } catch (const std::bad_alloc&) {
        ModalUi().MessageBox(&m_owner, res::LoadQString(IDP_SORT_NO_MEMORY).arg(n), MsgIcon::None,
                             MsgButtons::Ok);
        // Nothing has been changed up to here, so after a failed sort the list, its sort state and
        // the button faces still agree.
        return;
    }
    // Owns the texts while SetStrings reads them through views.
    std::vector<std::string> items;
    items.reserve(records.size());
    for (const SortRecord& record : records)
        items.push_back(FoodListString(record.nFood));
    m_foodList->SetRedraw(false);
    m_foodList->SetStrings({items.begin(), items.end()});
    m_foodList->SetRedraw(true);

    // Recorded only once the sorted rows are in the list; ShowSortFaces reads this state, so it
    // comes last.
    m_sort.nSortNutrient = static_cast<std::int16_t>(c);
    m_sort.bSortAscending = m_bSortMenuAscending;
    m_sort.bListSorted = true;
    ShowSortFaces();
}

void CFoodBrowser::ShowSortFaces() {
    const int screenHeight = ScreenHeightOf(m_owner);
    // At most one button shows its sorted face: an ascending sort marks the up button, a
    // descending one the down button, and an unsorted list neither.
    m_sortUpButton->SetFace(SortUpFace(screenHeight, m_sort.bListSorted && m_sort.bSortAscending));
    m_sortDownButton->SetFace(
        SortDownFace(screenHeight, m_sort.bListSorted && !m_sort.bSortAscending));
}

void CFoodBrowser::ClearSortState() {
    // The last nutrient and direction stay stored; they count only while bListSorted is true.
    m_sort.bListSorted = false;
    ShowSortFaces();
}

void CFoodBrowser::OnFoodSelChange() {
    if (!m_sort.bListSorted)
        return;
    const int selected = m_foodList->GetCurSel();
    if (selected < 0)
        return;
    const unsigned food = FoodNameIndex(m_foodList->GetText(selected));
    const NutrientInfo& nutrient = g_nutrientInfo[m_sort.nSortNutrient];
    // The amount 100 matches the menu's per 100 g heading, so the popup shows the quantity the
    // list was sorted by.
    const std::int32_t value = GetFoodNutrients(food, 100)[nutrient.channel];
    // Shown without taking the mouse, so that the next click, on another food or on
    // "I &Eat", does what it does at once, and a double click on the food eats it.
    if (!m_pValuePopup)
        m_pValuePopup = new CValuePopup(&m_owner);
    // Placed at the same point beside the food list as the sort menu; the one popup is used again
    // for every later selection.
    m_pValuePopup->Show(
        {res::LoadQString(nutrient.nameId) + res::LoadQString(IDS_VALUE_LABEL_SUFFIX),
         QString::fromStdString(NutrientValueText(value)) + QLatin1Char(' ') +
             res::LoadQString(nutrient.unitAbbrId)},
        LeftMiddleOnScreen(m_owner, theProgramState.g_viewLayout.foodList), PopupAlign::Right);
}
