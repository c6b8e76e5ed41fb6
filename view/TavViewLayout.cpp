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
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// A chooser's rectangle reaches down to the bottom of its dropped-down list. The box
// has its natural one-line height at the rectangle's top; the list shows as many items
// as lines of the font fit in the rectangle below one line for the box.
void PlaceChooser(QComboBox* combo, const WinRect& r, int lh) {
    combo->setGeometry(r.left, r.top, r.Width(), combo->sizeHint().height());
    combo->setMaxVisibleItems(std::max(1, (r.Height() - lh) / lh));
}

} // namespace

int CTavView::ScreenHeight() const {
    const QScreen* s = screen();
    return s ? s->geometry().height() : 0;
}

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
    m.screenHeight = ScreenHeight();
    m.orderButton = LoadButtonFace(GroupOrderFaces(true, m.screenHeight).normal).size();
    m.searchButton = LoadButtonFace(IDB_GLOBAL).size();
    m.sortButton = LoadButtonFace(SortUpFace(m.screenHeight)).size();
    theProgramState.g_viewLayout = ComputeLayout(m);
    theProgramState.g_bViewLayoutDone = true;
}

void CTavView::CreateControls() {
    const ViewLayout& v = theProgramState.g_viewLayout;
    const int screenHeight = ScreenHeight();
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

    // Created in the keyboard order.
    m_mealCombo = chooser(v.mealCombo, "mealCombo");
    m_groupCombo = chooser(v.groupCombo, "groupCombo");
    m_entryList = list(v.entryList, "entryList");
    m_foodList = list(v.foodList, "foodList");
    m_deleteButton = pushButton(IDS_DELETE_BUTTON, v.deleteButton, "deleteButton");
    m_searchEdit = edit(v.searchEdit, "searchEdit");
    m_eatButton = pushButton(IDS_EAT_BUTTON, v.eatButton, "eatButton");
    m_amountEdit = edit(v.amountEdit, "amountEdit");
    m_amountOkButton = pushButton(IDS_AMOUNT_OK_BUTTON, v.amountOkButton, "amountOkButton");
    const OrderFaces order = GroupOrderFaces(m_bNormalOrder, screenHeight);
    m_globalButton = bitmapButton(IDS_GLOBAL_BUTTON, IDB_GLOBAL, v.globalButton, "globalButton");
    m_localButton = bitmapButton(IDS_LOCAL_BUTTON, IDB_LOCAL, v.localButton, "localButton");
    m_normalButton = bitmapButton(IDS_NORMAL_BUTTON, order.normal, v.normalButton, "normalButton");
    m_reverseButton =
        bitmapButton(IDS_REVERSE_BUTTON, order.reverse, v.reverseButton, "reverseButton");
    m_sortUpButton = bitmapButton(0, SortUpFace(screenHeight), v.sortUpButton, "sortUpButton");
    m_sortDownButton =
        bitmapButton(0, SortDownFace(screenHeight), v.sortDownButton, "sortDownButton");

    // Groups mode: the search field and its buttons wait hidden.
    m_searchEdit->hide();
    m_globalButton->hide();
    m_localButton->hide();

    // Every control notification runs through the one guard, so that a handler that fails
    // is reported and the day goes on.
    const auto notify = [this](auto* control, auto signal, void (CTavView::*handler)()) {
        connect(control, signal, this,
                [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
    };
    notify(m_mealCombo, &QComboBox::activated, &CTavView::OnMealSelChange);
    notify(m_groupCombo, &QComboBox::activated, &CTavView::OnGroupSelChange);
    notify(m_entryList, &CFoodListBox::SelChange, &CTavView::OnEntrySelChange);
    notify(m_foodList, &CFoodListBox::DoubleClick, &CTavView::OnEat);
    notify(m_eatButton, &QPushButton::clicked, &CTavView::OnEat);
    notify(m_deleteButton, &QPushButton::clicked, &CTavView::OnDelete);
    notify(m_amountOkButton, &QPushButton::clicked, &CTavView::OnAmountOk);
    notify(m_normalButton, &CBitmapButton::clicked, &CTavView::OnNormalOrder);
    notify(m_reverseButton, &CBitmapButton::clicked, &CTavView::OnReverseOrder);
    notify(m_globalButton, &CBitmapButton::clicked, &CTavView::OnGlobalSearch);
    notify(m_localButton, &CBitmapButton::clicked, &CTavView::OnLocalSearch);
    notify(m_foodList, &CFoodListBox::SelChange, &CTavView::OnFoodSelChange);
    notify(m_sortUpButton, &CBitmapButton::clicked, &CTavView::OnSortAscending);
    notify(m_sortDownButton, &CBitmapButton::clicked, &CTavView::OnSortDescending);
}
