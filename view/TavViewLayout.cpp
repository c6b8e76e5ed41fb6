// The view's layout and the creation of its child controls.
#include "view/TavView.h"

#include "framework/CommandRouter.h"
#include "framework/DropDownListStyle.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/FitValidator.h"
#include "view/FoodListBox.h"
#include "view/ProgramState.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace {

// A chooser's rectangle reaches down to the bottom of its dropped-down list. The box
// has its natural one-line height at the rectangle's top; the list shows as many items
// as lines of the font fit in the rectangle below one line for the box.
void PlaceChooser(QComboBox* combo, const WinRect& r, int lh) {
    combo->setGeometry(r.left, r.top, r.Width(), combo->sizeHint().height());
    combo->setMaxVisibleItems(std::max(1, (r.Height() - lh) / lh));
}

} // namespace

void CTavView::EnsureLayout() {
    if (theProgramState.g_bViewLayoutDone)
        return;
    const QFontMetrics metrics(font());
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    LayoutMetrics m;
    m.R = width();
    m.B = height();
    m.lh = metrics.height() + metrics.leading();
    m.cw = metrics.averageCharWidth();
    m.icx = icon;
    m.icy = icon;
    m.screenHeight = ScreenHeightOf(*this);
    m.orderButton = LoadButtonFace(GroupOrderFaces(true, m.screenHeight).normal).size();
    m.searchButton = LoadButtonFace(IDB_GLOBAL).size();
    m.sortButton = LoadButtonFace(SortUpFace(m.screenHeight)).size();
    theProgramState.g_viewLayout = ComputeLayout(m);
    theProgramState.g_bViewLayoutDone = true;
}

void CTavView::CreateControls() {
    const ViewLayout& v = theProgramState.g_viewLayout;
    const int screenHeight = ScreenHeightOf(*this);
    // A window smaller than the layout scrolls the view, so that every control stays in reach.
    setMinimumSize(v.Extent());

    const auto add = [this](QWidget* control, const char* name) {
        control->setObjectName(QLatin1String(name));
        control->installEventFilter(this);
        // Children made after their parent is shown are hidden until shown themselves.
        control->show();
        m_controls.push_back(control);
    };
    const auto chooser = [&](const WinRect& r, const char* name) {
        auto* combo = new QComboBox(this);
        combo->setEditable(false);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setStyle(DropDownListStyle());
        PlaceChooser(combo, r, v.lh);
        add(combo, name);
        return combo;
    };
    const auto list = [&](const WinRect& r, const char* name) {
        auto* box = new CFoodListBox(this);
        box->setGeometry(r.ToQRect());
        add(box, name);
        return box;
    };
    const auto pushButton = [&](unsigned textId, const WinRect& r, const char* name) {
        auto* button = new QPushButton(res::LoadQString(textId), this);
        // The view's keyboard handling gives the mnemonic, as in a dialog.
        button->setShortcut(QKeySequence());
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(r.ToQRect());
        add(button, name);
        return button;
    };
    const auto edit = [&](const WinRect& r, const char* name) {
        auto* field = new QLineEdit(this);
        field->setGeometry(r.ToQRect());
        field->setValidator(new CFitValidator(field));
        add(field, name);
        return field;
    };
    const auto bitmapButton = [&](unsigned textId, int face, const WinRect& r, const char* name) {
        auto* button = new CBitmapButton(textId ? res::LoadQString(textId) : QString(), this);
        button->SetFace(face);
        button->move(r.left, r.top);
        add(button, name);
        return button;
    };

    // What assistive technology reads of a control: its name (0 keeps the label's) and what
    // it does.
    const auto describe = [this](QWidget* control, unsigned nameId, unsigned descriptionId) {
        if (nameId)
            control->setAccessibleName(res::LoadQString(nameId));
        control->setAccessibleDescription(res::LoadQString(descriptionId));
        // Where a chooser reads its current item as its name, a label names it; the window
        // shows none, so the label stays hidden.
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            auto* label = new QLabel(combo->accessibleName(), this);
            label->setBuddy(combo);
            label->hide();
        }
    };

    // Created in the keyboard order.
    m_mealCombo = chooser(v.mealCombo, "mealCombo");
    FoodBrowserControls foods;
    foods.groupCombo = chooser(v.groupCombo, "groupCombo");
    m_entryList = list(v.entryList, "entryList");
    foods.foodList = list(v.foodList, "foodList");
    m_deleteButton = pushButton(IDS_DELETE_BUTTON, v.deleteButton, "deleteButton");
    foods.searchEdit = edit(v.searchEdit, "searchEdit");
    m_eatButton = pushButton(IDS_EAT_BUTTON, v.eatButton, "eatButton");
    m_amountEdit = edit(v.amountEdit, "amountEdit");
    m_amountOkButton = pushButton(IDS_AMOUNT_OK_BUTTON, v.amountOkButton, "amountOkButton");
    const OrderFaces order = GroupOrderFaces(m_browser.NormalOrder(), screenHeight);
    foods.globalButton =
        bitmapButton(IDS_GLOBAL_BUTTON, IDB_GLOBAL, v.globalButton, "globalButton");
    foods.localButton = bitmapButton(IDS_LOCAL_BUTTON, IDB_LOCAL, v.localButton, "localButton");
    foods.normalButton =
        bitmapButton(IDS_NORMAL_BUTTON, order.normal, v.normalButton, "normalButton");
    foods.reverseButton =
        bitmapButton(IDS_REVERSE_BUTTON, order.reverse, v.reverseButton, "reverseButton");
    foods.sortUpButton = bitmapButton(0, SortUpFace(screenHeight), v.sortUpButton, "sortUpButton");
    foods.sortDownButton =
        bitmapButton(0, SortDownFace(screenHeight), v.sortDownButton, "sortDownButton");
    describe(m_mealCombo, IDS_ACC_MEAL_COMBO, IDS_ACC_MEAL_COMBO_DESC);
    describe(foods.groupCombo, IDS_ACC_GROUP_COMBO, IDS_ACC_GROUP_COMBO_DESC);
    describe(m_entryList, IDS_ACC_ENTRY_LIST, IDS_ACC_ENTRY_LIST_DESC);
    describe(foods.foodList, IDS_ACC_FOOD_LIST, IDS_ACC_FOOD_LIST_DESC);
    describe(m_deleteButton, 0, IDS_ACC_DELETE_DESC);
    describe(foods.searchEdit, IDS_ACC_SEARCH_EDIT, IDS_ACC_SEARCH_EDIT_DESC);
    describe(m_eatButton, 0, IDS_ACC_EAT_DESC);
    describe(m_amountEdit, IDS_ACC_AMOUNT_EDIT, IDS_ACC_AMOUNT_EDIT_DESC);
    describe(m_amountOkButton, 0, IDS_ACC_AMOUNT_OK_DESC);
    describe(foods.globalButton, 0, IDS_ACC_GLOBAL_DESC);
    describe(foods.localButton, 0, IDS_ACC_LOCAL_DESC);
    describe(foods.normalButton, 0, IDS_ACC_NORMAL_DESC);
    describe(foods.reverseButton, 0, IDS_ACC_REVERSE_DESC);
    describe(foods.sortUpButton, IDS_ACC_SORT_UP, IDS_ACC_SORT_UP_DESC);
    describe(foods.sortDownButton, IDS_ACC_SORT_DOWN, IDS_ACC_SORT_DOWN_DESC);
    m_browser.Attach(foods);

    // Every control notification runs through the one guard, so that a handler that fails
    // is reported and the day goes on.
    // The handler is one of the view's or of its food browser's.
    const auto notify = [this](auto* control, auto signal, auto handler) {
        connect(control, signal, this, [this, handler] {
            RunGuarded(this, [&] {
                if constexpr (std::is_invocable_v<decltype(handler), CFoodBrowser&>)
                    std::invoke(handler, m_browser);
                else
                    std::invoke(handler, *this);
            });
        });
    };
    notify(m_mealCombo, &QComboBox::activated, &CTavView::OnMealSelChange);
    notify(foods.groupCombo, &QComboBox::activated, &CFoodBrowser::OnGroupSelChange);
    notify(m_entryList, &CFoodListBox::SelChange, &CTavView::OnEntrySelChange);
    notify(foods.foodList, &CFoodListBox::DoubleClick, &CTavView::OnEat);
    notify(m_eatButton, &QPushButton::clicked, &CTavView::OnEat);
    notify(m_deleteButton, &QPushButton::clicked, &CTavView::OnDelete);
    notify(m_amountOkButton, &QPushButton::clicked, &CTavView::OnAmountOk);
    notify(foods.normalButton, &CBitmapButton::clicked, &CFoodBrowser::OnNormalOrder);
    notify(foods.reverseButton, &CBitmapButton::clicked, &CFoodBrowser::OnReverseOrder);
    notify(foods.globalButton, &CBitmapButton::clicked, &CFoodBrowser::OnGlobalSearch);
    notify(foods.localButton, &CBitmapButton::clicked, &CFoodBrowser::OnLocalSearch);
    notify(foods.foodList, &CFoodListBox::SelChange, &CTavView::OnFoodSelChange);
    notify(foods.sortUpButton, &CBitmapButton::clicked, &CFoodBrowser::OnSortAscending);
    notify(foods.sortDownButton, &CBitmapButton::clicked, &CFoodBrowser::OnSortDescending);
}
