// The food browser: food groups in either order, and the search mode.
#include "view/FoodBrowser.h"

#include "framework/ModalUi.h"
#include "model/FoodDatabase.h"
#include "model/FoodName.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/FoodListBox.h"
#include "view/FoodListText.h"
#include "view/FoodSearch.h"
#include "view/PersonalFoods.h"
#include "view/WaitCursor.h"

#include <QComboBox>
#include <QLineEdit>

#include <new>
#include <utility>

namespace {

// The chooser's entry after the fifteen food groups, while there are personal foods.
constexpr int PERSONAL_GROUP = NUM_FOOD_GROUPS;

} // namespace

CFoodBrowser::CFoodBrowser(QWidget& owner, PopupTracker trackPopup)
    : m_owner(owner), m_trackPopup(std::move(trackPopup)) {}

// The handlers use these pointers unchecked, so Attach has to come before the first of them. It
// fills neither the chooser nor the list; FillGroupCombo and then FillFoodList do that.
void CFoodBrowser::Attach(const FoodBrowserControls& controls) {
    m_groupCombo = controls.groupCombo;
    m_foodList = controls.foodList;
    m_searchEdit = controls.searchEdit;
    m_globalButton = controls.globalButton;
    m_localButton = controls.localButton;
    m_normalButton = controls.normalButton;
    m_reverseButton = controls.reverseButton;
    m_sortUpButton = controls.sortUpButton;
    m_sortDownButton = controls.sortDownButton;
    // The personal foods can be tens of thousands, each measured as it is laid out.
    m_foodList->LayOutInBatches();
    m_searchEdit->hide();
    m_globalButton->hide();
    m_localButton->hide();
}

std::optional<std::uint16_t> CFoodBrowser::SelectedFood() const {
    const int selected = m_foodList->GetCurSel();
    if (selected < 0)
        return std::nullopt;
    // The list hands out texts, not food numbers, so the number is got back from the text of the
    // selected row.
    return FoodNameIndex(m_foodList->GetText(selected));
}

// In reverse order the entries are mirrored: with 16 entries, choice 0 is group 15, the personal
// foods; with 15 entries it is group 14. The answer holds only while the chooser was filled in the
// order m_bNormalOrder now says.
int CFoodBrowser::GroupOfChoice(int s) const {
    return m_bNormalOrder ? s : m_groupCombo->count() - 1 - s;
}

void CFoodBrowser::FillGroupCombo() {
    // The personal foods are offered as the file was counted when the program started; the
    // count does not change while it runs.
    const int entries = NUM_FOOD_GROUPS + (HasPersonalFoods() ? 1 : 0);
    m_groupCombo->setUpdatesEnabled(false);
    m_groupCombo->clear();
    for (int i = 0; i < entries; ++i) {
        // The same mirroring as in GroupOfChoice; the two have to change together, or a choice
        // would bring up another group's foods.
        const int group = m_bNormalOrder ? i : entries - 1 - i;
        m_groupCombo->addItem(res::LoadQString(group == PERSONAL_GROUP ? IDS_PERSONAL_GROUP
                                                                       : IDS_GROUP_BASE + group));
    }
    m_groupCombo->setCurrentIndex(0);
    m_groupCombo->setUpdatesEnabled(true);
    m_groupCombo->update();
}

void CFoodBrowser::FillFoodList() {
    const int s = m_groupCombo->currentIndex();
    // An empty chooser has the current index -1, which stands for no group; the list then stays as
    // it is.
    if (s < 0)
        return;
    const int g = GroupOfChoice(s);
    CFoodListItems foods;
    // The personal foods are not a range in g_foodGroups, so this number has to be caught before
    // it is used as an index there.
    if (g == PERSONAL_GROUP) {
        foods = PersonalFoodItems();
    } else {
        const FoodGroup& group = g_foodGroups[g];
        // A built-in group is a run of consecutive food numbers: nFirst 40 with nCount 3 gives
        // foods 40, 41 and 42.
        for (int i = 0; i < group.nCount; ++i)
            foods.Add(static_cast<unsigned>(group.nFirst + i));
    }
    m_foodList->SetRedraw(false);
    m_foodList->SetStrings(foods.Views());
    m_foodList->SetCurSel(0);
    m_foodList->SetRedraw(true);
    ClearSortState();
}

void CFoodBrowser::OnGroupSelChange() {
    FillFoodList();
}

void CFoodBrowser::ShowGroupOrderFaces() {
    const OrderFaces faces = GroupOrderFaces(m_bNormalOrder, ScreenHeightOf(m_owner));
    m_normalButton->SetFace(faces.normal);
    m_reverseButton->SetFace(faces.reverse);
}

void CFoodBrowser::OnNormalOrder() {
    // Choosing the order already in use changes nothing, so the current group, the selection and a
    // sort of the list are kept.
    if (m_bNormalOrder)
        return;
    // The flag changes first because the faces, the chooser and GroupOfChoice all read it. The
    // chooser is filled before the list, since FillFoodList takes the chooser's current entry, by
    // then the first one in the new order.
    m_bNormalOrder = true;
    ShowGroupOrderFaces();
    FillGroupCombo();
    FillFoodList();
}

void CFoodBrowser::OnReverseOrder() {
    if (!m_bNormalOrder)
        return;
    m_bNormalOrder = false;
    ShowGroupOrderFaces();
    FillGroupCombo();
    FillFoodList();
}

void CFoodBrowser::OnToggleGroupOrder() {
    if (m_bNormalOrder)
        OnReverseOrder();
    else
        OnNormalOrder();
}

// The food list is left alone, so a local search made right after this narrows the group that was
// showing.
void CFoodBrowser::OnSearchMode() {
    m_groupCombo->hide();
    m_normalButton->hide();
    m_reverseButton->hide();
    m_searchEdit->show();
    m_globalButton->show();
    m_localButton->show();
    m_searchEdit->setText(res::LoadQString(IDS_SEARCH_PROMPT));
    FocusSearchText();
}

void CFoodBrowser::OnGroupsMode() {
    m_searchEdit->hide();
    m_globalButton->hide();
    m_localButton->hide();
    m_groupCombo->show();
    m_normalButton->show();
    m_reverseButton->show();
    // Replaces whatever a search left in the list with the group still current in the chooser,
    // which kept its choice while hidden.
    FillFoodList();
}

// The whole text is selected, so the next typing replaces the prompt or the last search.
void CFoodBrowser::FocusSearchText() {
    m_searchEdit->selectAll();
    m_searchEdit->setFocus();
}

void CFoodBrowser::OnGlobalSearch() {
    const std::optional<FoodSearch> search = ParseFoodSearch(m_searchEdit->text());
    if (!search)
        return;
    bool bListFull = false;
    std::size_t matched = 0;
    {
        // The inner block ends the wait cursor before a message box can open.
        const CWaitCursor wait;
        // The list is filled at once with every match, the built-in foods first and then
        // the personal ones, so that a search over tens of thousands of foods is one change
        // of the list.
        CFoodListItems builtIn;
        // Both item lists live outside the try block because found only holds views into their
        // strings, and these are still needed when SetStrings is called.
        CFoodListItems personal;
        std::vector<std::string_view> found;
        const auto test = [&](const CFoodListItems& items) {
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (FoodSearchMatches(*search, items[i]))
                    found.push_back(items[i]);
            }
        };
        try {
            for (unsigned food = 0; food < NUM_BUILTIN_FOODS; ++food)
                builtIn.Add(food);
            test(builtIn);
            personal = PersonalFoodItems();
            test(personal);
        } catch (const std::bad_alloc&) {
            // Running out of memory does not give up the search: the matches found so far still go
            // into the list, and the message below tells that it is incomplete.
            bListFull = true;
        }
        // SetStrings returns how many strings the list took; fewer than found means that the list
        // is full.
        matched = m_foodList->SetStrings(found);
        bListFull = bListFull || matched < found.size();
    }
    if (bListFull)
        ModalUi().MessageBox(&m_owner, res::LoadQString(IDP_LIST_FULL), MsgIcon::None,
                             MsgButtons::Ok);
    if (matched > 0)
        m_foodList->SetCurSel(0);
    else
        ModalUi().MessageBox(&m_owner, res::LoadQString(IDP_NO_ENTRY_FOUND), MsgIcon::None,
                             MsgButtons::Ok);
    FocusSearchText();
    // Needed even when nothing matched, because the old, perhaps sorted, contents are gone either
    // way.
    ClearSortState();
}

// Narrows the foods now in the list, so searches add up: a second one keeps only foods that match
// both. The rows kept stay in their order, so the sort state is left as it was. When none is left
// the list stays empty, without a message.
void CFoodBrowser::OnLocalSearch() {
    const std::optional<FoodSearch> search = ParseFoodSearch(m_searchEdit->text());
    if (!search || m_foodList->GetCount() == 0)
        return;
    {
        const CWaitCursor wait;
        // The survivors replace the contents in one change: deleting the others one by one
        // would move the rest of a list of thousands each time.
        std::vector<std::string_view> kept;
        for (int i = 0; i < m_foodList->GetCount(); ++i) {
            if (FoodSearchMatches(*search, m_foodList->GetText(i)))
                kept.push_back(m_foodList->GetText(i));
        }
        m_foodList->SetRedraw(false);
        m_foodList->SetStrings(kept);
        m_foodList->SetRedraw(true);
    }
    if (m_foodList->GetCount() > 0)
        m_foodList->SetCurSel(0);
    FocusSearchText();
}
