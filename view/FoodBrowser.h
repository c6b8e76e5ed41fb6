#pragma once

#include "framework/ModalUi.h"
#include "view/SortState.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>

class CBitmapButton;
class CFoodListBox;
class CValuePopup;
class QComboBox;
class QLineEdit;
class QMenu;
class QWidget;

// The food browser's controls, which the day window creates among its own in its keyboard
// order.
struct FoodBrowserControls {
    QComboBox* groupCombo = nullptr;
    CFoodListBox* foodList = nullptr;
    QLineEdit* searchEdit = nullptr;
    CBitmapButton* globalButton = nullptr;
    CBitmapButton* localButton = nullptr;
    CBitmapButton* normalButton = nullptr;
    CBitmapButton* reverseButton = nullptr;
    CBitmapButton* sortUpButton = nullptr;
    CBitmapButton* sortDownButton = nullptr;
};

// The food browser at the right of a day window: the food groups in normal or reverse
// order, or the search mode with its global and local search, the food list they fill, and
// the list's sort by a nutrient with the value of the food selected in a sorted list. The
// window creates its controls, wires their notifications and its commands to the handlers
// here and routes the sort menu's choice to SortFoodList.
class CFoodBrowser {
public:
    // Tracks one of the window's popup menus; the chosen item's command goes to the
    // window's own routing.
    using PopupTracker =
        std::function<void(QMenu& menu, QPoint globalPos, PopupAlign align, PopupButton button)>;

    // owner is the day window, which outlives the browser: its messages, menus and the
    // value popup open over it.
    CFoodBrowser(QWidget& owner, PopupTracker trackPopup);

    // Takes the controls, made with the faces of the current order, in groups mode: the
    // search field and its buttons wait hidden.
    void Attach(const FoodBrowserControls& controls);

    // TRUE while the food groups are listed in normal order; TRUE at construction.
    bool NormalOrder() const { return m_bNormalOrder; }
    // How the food list was last ordered.
    const SortState& Sort() const { return m_sort; }
    // The food selected in the food list, nullopt when none is.
    std::optional<std::uint16_t> SelectedFood() const;

    // Food groups and search (FoodBrowser.cpp).
    void FillGroupCombo();
    void FillFoodList();
    void OnGroupSelChange();
    void OnNormalOrder();
    void OnReverseOrder();
    void OnToggleGroupOrder();
    void OnSearchMode();
    void OnGroupsMode();
    void OnGlobalSearch();
    void OnLocalSearch();

    // Sorting the food list (FoodBrowserSort.cpp).
    void OnSortAscending();
    void OnSortDescending();
    // Sorts the food list by the channel of menu item nID, in the direction of the button
    // that opened the menu.
    void SortFoodList(unsigned nID);
    // Shows the value of the food selected in a sorted list.
    void OnFoodSelChange();

private:
    // The group that chooser entry s stands for: 0..14 a food group, NUM_FOOD_GROUPS the
    // personal foods.
    int GroupOfChoice(int s) const;
    void ShowGroupOrderFaces();
    void FocusSearchText();
    void TrackSortMenu(unsigned titleId);
    void ShowSortFaces();
    // The list is no longer sorted: called by every refill from a group or a search.
    void ClearSortState();

    QWidget& m_owner;
    PopupTracker m_trackPopup;
    QComboBox* m_groupCombo = nullptr;
    CFoodListBox* m_foodList = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    CBitmapButton* m_globalButton = nullptr;
    CBitmapButton* m_localButton = nullptr;
    CBitmapButton* m_normalButton = nullptr;
    CBitmapButton* m_reverseButton = nullptr;
    CBitmapButton* m_sortUpButton = nullptr;
    CBitmapButton* m_sortDownButton = nullptr;
    bool m_bNormalOrder = true;
    // The direction of the sort button whose menu is open.
    bool m_bSortMenuAscending = false;
    SortState m_sort;
    // The value of the food selected in the sorted list; made when first shown.
    CValuePopup* m_pValuePopup = nullptr;
};
