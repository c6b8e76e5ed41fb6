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
#include "view/WaitCursor.h"

#include <QComboBox>
#include <QLineEdit>

#include <utility>

CFoodBrowser::CFoodBrowser(QWidget& owner, PopupTracker trackPopup)
    : m_owner(owner), m_trackPopup(std::move(trackPopup)) {}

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
    m_searchEdit->hide();
    m_globalButton->hide();
    m_localButton->hide();
}

std::optional<std::uint16_t> CFoodBrowser::SelectedFood() const {
    const int selected = m_foodList->GetCurSel();
    if (selected < 0)
        return std::nullopt;
    return FoodNameIndex(m_foodList->GetText(selected));
}

void CFoodBrowser::FillGroupCombo() {
    m_groupCombo->setUpdatesEnabled(false);
    m_groupCombo->clear();
    for (int i = 0; i < NUM_FOOD_GROUPS; ++i) {
        const int group = m_bNormalOrder ? i : NUM_FOOD_GROUPS - 1 - i;
        m_groupCombo->addItem(res::LoadQString(IDS_GROUP_BASE + group));
    }
    m_groupCombo->setCurrentIndex(0);
    m_groupCombo->setUpdatesEnabled(true);
    m_groupCombo->update();
}

void CFoodBrowser::FillFoodList() {
    const int s = m_groupCombo->currentIndex();
    if (s < 0)
        return;
    const FoodGroup& group = g_foodGroups[m_bNormalOrder ? s : NUM_FOOD_GROUPS - 1 - s];
    std::vector<std::string> foods;
    foods.reserve(group.nCount);
    for (int i = 0; i < group.nCount; ++i)
        foods.push_back(FoodListString(group.nFirst + i));
    m_foodList->SetRedraw(false);
    m_foodList->SetStrings({foods.begin(), foods.end()});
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
    if (m_bNormalOrder)
        return;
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
    FillFoodList();
}

void CFoodBrowser::FocusSearchText() {
    m_searchEdit->selectAll();
    m_searchEdit->setFocus();
}

void CFoodBrowser::OnGlobalSearch() {
    const std::optional<FoodSearch> search = ParseFoodSearch(m_searchEdit->text());
    if (!search)
        return;
    bool bMatched = false;
    bool bListFull = false;
    {
        const CWaitCursor wait;
        m_foodList->ResetContent();
        for (unsigned food = 0; food < NUM_BUILTIN_FOODS && !bListFull; ++food) {
            const std::string item = FoodListString(food);
            if (!FoodSearchMatches(*search, item))
                continue;
            bMatched = true;
            bListFull = m_foodList->AddString(item) < 0;
        }
    }
    if (bListFull)
        ModalUi().MessageBox(&m_owner, res::LoadQString(IDP_LIST_FULL), MsgIcon::None,
                             MsgButtons::Ok);
    if (bMatched)
        m_foodList->SetCurSel(0);
    else
        ModalUi().MessageBox(&m_owner, res::LoadQString(IDP_NO_ENTRY_FOUND), MsgIcon::None,
                             MsgButtons::Ok);
    FocusSearchText();
    ClearSortState();
}

void CFoodBrowser::OnLocalSearch() {
    const std::optional<FoodSearch> search = ParseFoodSearch(m_searchEdit->text());
    if (!search || m_foodList->GetCount() == 0)
        return;
    {
        const CWaitCursor wait;
        m_foodList->SetRedraw(false);
        for (int i = m_foodList->GetCount() - 1; i >= 0; --i) {
            if (!FoodSearchMatches(*search, m_foodList->GetText(i)))
                m_foodList->DeleteString(i);
        }
        m_foodList->SetRedraw(true);
    }
    if (m_foodList->GetCount() > 0)
        m_foodList->SetCurSel(0);
    FocusSearchText();
}
