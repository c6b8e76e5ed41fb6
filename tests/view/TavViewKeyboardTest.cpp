/*
 * Drives a day view by keyboard alone, as a Windows dialog would be: Tab order, arrow keys, Space
 * and Enter on buttons, and mnemonics with and without Alt. Key presses go to whichever widget has
 * the focus, so a test sets the focus first and each press then depends on where the last one left
 * it. Effects are read from the document's first meal, the food list, the group chooser or the
 * popups recorded by the fake modal UI. Switching the view to search mode changes which controls
 * are shown and therefore which keys work.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "res/ResourceIds.h"
#include "view/BitmapButton.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Food number 30 and group index 14. Vegetables is the last built-in group, so reversing the order
// brings it to index 0 of the chooser.
constexpr unsigned HERRING = 30;
constexpr int VEGETABLES = 14;

class DialogKeys : public ::testing::Test {
protected:
    // The first meal starts with one entry, 150 of herring. The tests count from there: one press
    // of the eat button makes the size 2. The view is a reference into windows, which therefore
    // has to be declared first.
    DialogKeys() : view(windows.Open({CMeal{{HERRING, 150}}})), c(view) {}

    QWidget* Focus() { return QApplication::focusWidget(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        // Needs a focused widget; with none, the key has nowhere to go.
        QTest::keyClick(Focus(), key, mods);
    }

    FakeModalUi ui;
    DayWindows windows;
    CTavView& view;
    ViewControls c;
};

TEST_F(DialogKeys, TabGoesThroughTheControlsInCreationOrderAndWraps) {
    // The picture buttons of groups mode come last; the search buttons are hidden.
    const std::vector<QWidget*> order = {
        c.mealCombo,    c.groupCombo,     c.entryList,      c.foodList,     c.deleteButton,
        c.eatButton,    c.amountEdit,     c.amountOkButton, c.normalButton, c.reverseButton,
        c.sortUpButton, c.sortDownButton, c.mealCombo};
    c.mealCombo->setFocus();
    // The list has 13 places and the meal chooser stands at both ends, so 12 Tabs come back to the
    // start. The second loop walks the same path from place 12 down to 0.
    for (std::size_t i = 1; i < order.size(); ++i) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), order[i]) << "step " << i;
    }
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        Press(Qt::Key_Backtab);
        EXPECT_EQ(Focus(), order[i - 1]) << "back to " << i - 1;
    }
}

TEST_F(DialogKeys, TabReachesTheSearchFieldInSearchMode) {
    // Search mode shows the search field, which takes its place between the delete and eat
    // buttons.
    view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    c.deleteButton->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), c.searchEdit);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), c.eatButton);
}

TEST_F(DialogKeys, TabReachesThePictureButtonsAndSpaceOrEnterPressesThem) {
    c.amountOkButton->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), c.normalButton);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), c.reverseButton);
    Press(Qt::Key_Space);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(VEGETABLES));
    Press(Qt::Key_Backtab);
    ASSERT_EQ(Focus(), c.normalButton);
    Press(Qt::Key_Return);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(0));

    // The first round starts on the Normal button and passes Reverse on its way to the ascending
    // button.
    const struct {
        CBitmapButton* button;
        Qt::Key key;
        const char* title;
    } sorts[] = {{c.sortUpButton, Qt::Key_Space, "Sort ASCENDING:"},
                 {c.sortDownButton, Qt::Key_Enter, "Sort DESCENDING:"}};
    for (const auto& k : sorts) {
        SCOPED_TRACE(k.title);
        Press(Qt::Key_Tab);
        // Stopping at the meal chooser ends the walk after one lap at most; a button that Tab
        // cannot reach then fails the check below instead of looping for ever.
        while (Focus() != k.button && Focus() != c.mealCombo)
            Press(Qt::Key_Tab);
        ASSERT_EQ(Focus(), k.button);
        // The answer has to be ready before the key is pressed, because the popup is asked for
        // while the press is being handled.
        ui.AnswerPopup(QString());
        Press(k.key);
        ASSERT_FALSE(ui.Calls().empty());
        EXPECT_EQ(ui.Calls().back().kind, FakeModalUi::Kind::Popup);
        EXPECT_EQ(ui.Calls().back().menuItems.value(0), k.title);
    }

    // In search mode Tab goes from Amt. OK to the search buttons.
    view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    QTest::keyClicks(c.searchEdit, QStringLiteral("cod"));
    c.amountOkButton->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), c.globalButton);
    Press(Qt::Key_Space);
    EXPECT_EQ(c.foodList->GetText(0), "10;Cod, Atlantic ");
    // The search hands the focus on; Tab from the Global button goes to the Local one.
    c.globalButton->setFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), c.localButton);
}

TEST_F(DialogKeys, APictureButtonReachedByTabShowsAFocusFrame) {
    // Taken while the button has no focus. The last check compares with this picture pixel for
    // pixel, so the frame must vanish completely when the focus moves on.
    const QImage before = c.sortUpButton->grab().toImage();
    c.reverseButton->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), c.sortUpButton);
    const QImage focused = c.sortUpButton->grab().toImage();
    EXPECT_NE(focused, before);
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), c.sortDownButton);
    EXPECT_EQ(c.sortUpButton->grab().toImage(), before);
}

TEST_F(DialogKeys, ArrowKeysOnAButtonMoveToTheNeighbouringControls) {
    c.eatButton->setFocus();
    Press(Qt::Key_Right);
    EXPECT_EQ(Focus(), c.amountEdit);
    // Right has moved the focus to the amount field, so it is put back before the next arrow.
    c.eatButton->setFocus();
    Press(Qt::Key_Up);
    EXPECT_EQ(Focus(), c.deleteButton);
    // In a list the arrow keys move the selection instead.
    c.ClickItem(c.entryList, 0);
    Press(Qt::Key_Down);
    EXPECT_EQ(Focus(), c.entryList);
}

TEST_F(DialogKeys, EnterPressesTheFocusedButtonOnly) {
    c.eatButton->setFocus();
    Press(Qt::Key_Return);
    // One entry from the fixture and the one just eaten.
    EXPECT_EQ(windows.Doc(0).Meals()[0].size(), 2u);
    // Enter in the amount field confirms nothing.
    c.ClickItem(c.entryList, 0);
    c.TypeAmount(QStringLiteral("25"));
    Press(Qt::Key_Return);
    EXPECT_EQ(windows.Doc(0).Meals()[0][0].m_nAmount, 150);
}

TEST_F(DialogKeys, MnemonicsPressTheirButtons) {
    c.ClickItem(c.entryList, 0);
    c.TypeAmount(QStringLiteral("25"));
    // K belongs to the amount's OK button, which turns the 150 into 25. Besides pressing its
    // button a mnemonic also moves the focus there, so the next key is sent from that button.
    Press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(windows.Doc(0).Meals()[0][0].m_nAmount, 25);
    EXPECT_EQ(Focus(), c.amountOkButton);

    Press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(windows.Doc(0).Meals()[0].size(), 2u);
    EXPECT_EQ(Focus(), c.eatButton);

    Press(Qt::Key_D, Qt::AltModifier); // the new entry is selected
    EXPECT_EQ(windows.Doc(0).Meals()[0].size(), 1u);
    EXPECT_EQ(Focus(), c.deleteButton);
}

TEST_F(DialogKeys, BitmapButtonMnemonicsWorkWhileTheButtonsAreShown) {
    c.eatButton->setFocus();
    Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(VEGETABLES));
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(c.groupCombo->itemText(0), GroupName(0));

    // The search buttons are hidden in groups mode: their mnemonics do nothing.
    const int foods = c.foodList->GetCount();
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(c.foodList->GetCount(), foods);

    view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    QTest::keyClicks(c.searchEdit, QStringLiteral("cod"));
    Press(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(c.foodList->GetText(0), "10;Cod, Atlantic ");
    // The local search works on the list the global one left: of the foods found for "cod", a
    // single one also has "pacific" in its name.
    c.TypeSearch(QStringLiteral("pacific"));
    Press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(c.foodList->GetCount(), 1);
}

TEST_F(DialogKeys, ALetterAloneIsAMnemonicOnAButtonButTextInAField) {
    c.deleteButton->setFocus();
    // On a button E works without Alt and eats a second entry. In the field below the same letter
    // becomes text, and the size stays 2.
    Press(Qt::Key_E);
    EXPECT_EQ(windows.Doc(0).Meals()[0].size(), 2u);
    c.TypeAmount(QStringLiteral("e"));
    EXPECT_EQ(c.amountEdit->text(), QStringLiteral("e"));
    EXPECT_EQ(windows.Doc(0).Meals()[0].size(), 2u);
}

TEST_F(DialogKeys, TheViewsMnemonicBeatsTheMenuBars) {
    // The menu's mnemonic is the same E as the eat button's, and it has an action so that it could
    // open.
    QMenu* edit = windows.Main().menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Nothing"));
    c.amountEdit->setFocus();
    Press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(windows.Doc(0).Meals()[0].size(), 2u);
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(DialogKeys, TheAmountFieldTakesNoMoreTextThanFits) {
    // The limit depends on the font and the field's width, so no exact count is expected: more
    // than 4 digits, fewer than the 200 typed, and a text no wider than the field.
    c.TypeAmount(QString(200, QLatin1Char('9')));
    const int typed = static_cast<int>(c.amountEdit->text().size());
    EXPECT_GT(typed, 4);
    EXPECT_LT(typed, 200);
    EXPECT_LE(c.amountEdit->fontMetrics().horizontalAdvance(c.amountEdit->text()),
              c.amountEdit->width());
}

} // namespace
