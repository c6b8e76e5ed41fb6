/*
 * Opens days in child windows of a main frame and works each day's controls through synthetic
 * mouse and keyboard events. DayWindows passes a new day to its harness and takes the newest child
 * as the one just opened. ViewControls looks its widgets up once and keeps plain pointers, so it
 * can be used only while its view lives. The larger actions build on the smaller ones: eating a
 * food chooses the group, finds the row, clicks it and then presses the button.
 */
#include "tests/view/DayWindows.h"

#include "framework/MDIChildWnd.h"
#include "framework/MDIFrameWnd.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/FoodListText.h"
#include "view/ProgramState.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// m_app is declared before m_days, so it exists when the harness is given it. The reset runs in
// the body, before a day can be opened.
DayWindows::DayWindows(QSize size)
    : m_days(
          m_app, [] { return new CTavView; }, size,
          [](CMDIFrameWnd& frame) { frame.menuBar()->addMenu(QStringLiteral("&File")); }) {
    ResetProgramState();
}

CTavView& DayWindows::Open(const std::array<CMeal, NUM_MEALS>& meals) {
    m_days.OpenDay(meals);
    CMDIChildWnd* child = m_days.Days().back();
    // The size a window takes when it is not (or no longer) maximised: the template leaves
    // it at the least a day window can be.
    if (child->isMaximized()) {
        // The size is set while the window is in its normal state, so 640 by 480 is what it goes
        // back to after showMaximized.
        child->showNormal();
        child->resize(640, 480);
        child->showMaximized();
    } else {
        child->resize(640, 480);
    }
    return *static_cast<CTavView*>(child->GetView());
}

CTavView& DayWindows::View(int i) {
    return *static_cast<CTavView*>(m_days.Days().at(i)->GetView());
}

CTavDoc& DayWindows::Doc(int i) {
    return *static_cast<CTavDoc*>(m_days.Days().at(i)->GetDocument());
}

QMainWindow& DayWindows::Main() {
    return *m_days.Frame();
}

QMdiArea& DayWindows::Area() {
    return *m_days.Frame()->GetMDIArea();
}

// The group names sit at consecutive resource ids, so group 14 is read from IDS_GROUP_BASE + 14.
// The range of g is not checked.
QString GroupName(int g) {
    return res::LoadQString(IDS_GROUP_BASE + g);
}

namespace {

// A missing name or a wrong type records a failure that names the control, and the null pointer is
// still returned, since a gtest ASSERT cannot be used in a function that returns a value.
template <class T> T* Find(CTavView& view, const char* name) {
    T* control = view.findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

} // namespace

ViewControls::ViewControls(CTavView& v)
    : view(v), mealCombo(Find<QComboBox>(v, "mealCombo")),
      groupCombo(Find<QComboBox>(v, "groupCombo")), entryList(Find<CFoodListBox>(v, "entryList")),
      foodList(Find<CFoodListBox>(v, "foodList")),
      deleteButton(Find<QPushButton>(v, "deleteButton")),
      searchEdit(Find<QLineEdit>(v, "searchEdit")), eatButton(Find<QPushButton>(v, "eatButton")),
      amountEdit(Find<QLineEdit>(v, "amountEdit")),
      amountOkButton(Find<QPushButton>(v, "amountOkButton")),
      globalButton(Find<CBitmapButton>(v, "globalButton")),
      localButton(Find<CBitmapButton>(v, "localButton")),
      normalButton(Find<CBitmapButton>(v, "normalButton")),
      reverseButton(Find<CBitmapButton>(v, "reverseButton")),
      sortUpButton(Find<CBitmapButton>(v, "sortUpButton")),
      sortDownButton(Find<CBitmapButton>(v, "sortDownButton")) {}

void ViewControls::Choose(QComboBox* combo, int index) {
    // Open the list and click the item, as a person does.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QModelIndex item = list->model()->index(index, 0);
    // visualRect is in viewport coordinates, so the row must be scrolled into view before its
    // centre can be clicked.
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    ASSERT_EQ(combo->currentIndex(), index);
}

void ViewControls::ChooseText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    // findText gives -1 for an unknown text, which must not reach Choose as a row.
    ASSERT_GE(index, 0) << text.toStdString();
    Choose(combo, index);
}

void ViewControls::ClickItem(CFoodListBox* list, int row) {
    const QModelIndex item = list->model()->index(row, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

void ViewControls::DoubleClickItem(CFoodListBox* list, int row) {
    ClickItem(list, row);
    // The row is located afresh, in case handling the first click moved it.
    const QModelIndex item = list->model()->index(row, 0);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

void ViewControls::Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void ViewControls::TypeAmount(const QString& text) {
    amountEdit->setFocus();
    amountEdit->selectAll();
    // Backspace clears the selected text even when the new text is empty; keyClicks alone would
    // then leave the old amount standing.
    QTest::keyClick(amountEdit, Qt::Key_Backspace);
    QTest::keyClicks(amountEdit, text);
}

void ViewControls::TypeSearch(const QString& text) {
    searchEdit->setFocus();
    searchEdit->selectAll();
    QTest::keyClick(searchEdit, Qt::Key_Backspace);
    QTest::keyClicks(searchEdit, text);
}

void ViewControls::Eat(const QString& group, const std::string& food) {
    // A failed ASSERT in ChooseText returns from that helper only, so this method still goes on to
    // look for the food in whatever list is showing.
    ChooseText(groupCombo, group);
    const int row = FindItem(foodList, food);
    ASSERT_GE(row, 0) << food;
    ClickItem(foodList, row);
    Click(eatButton);
}

void ViewControls::Eat(const QString& group, const std::string& food, const QString& amount) {
    Eat(group, food);
    TypeAmount(amount);
    Click(amountOkButton);
}

int ViewControls::FindItem(const CFoodListBox* list, const std::string& text) {
    for (int i = 0; i < list->GetCount(); ++i) {
        // The raw item text is searched, case-sensitively and with its index: "10" would match
        // "10;Cod, Atlantic ".
        if (list->GetText(i).find(text) != std::string::npos)
            return i;
    }
    return -1;
}

std::vector<std::string> ViewControls::Texts(const CFoodListBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->GetCount(); ++i)
        texts.push_back(ListItemDisplayText(list->GetText(i)));
    return texts;
}
