/*
 * Compares the menus, toolbar and prompts of the running program with literal lists, then works
 * the menus as a user would. Items() turns one menu into lines of text, calling itself for
 * submenus, and Bar() puts each menu's title in front of its lines, so a whole menu bar can be
 * compared as one value. The later tests use keys, the mouse and trigger(), and read the outcome
 * from the active action, the status bar and the popups recorded in s.ui. A StartedApp given "-e"
 * has no day open and shows the shorter menu bar.
 */
#include "tests/app/StartedApp.h"

#include "framework/CommandRouter.h"
#include "framework/HelpManual.h"
#include "framework/MDIChildWnd.h"
#include "framework/core/CommandIds.h"
#include "res/ResourceIds.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// A menu as its user reads it: each item's text with the key it shows after a tab, "-"
// for a separator, a submenu's items between "title >" and "<". Hidden items are left out.
std::vector<std::string> Items(QMenu* menu) {
    // The menu is read without being opened, so the signal is sent by hand to let its listeners
    // bring the items up to date first.
    Q_EMIT menu->aboutToShow();
    std::vector<std::string> items;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            items.push_back("-");
        } else if (a->menu()) {
            items.push_back(a->text().toStdString() + " >");
            // The recursive call also sends aboutToShow for the submenu, so its items are as fresh
            // as those around it.
            for (const std::string& sub : Items(a->menu()))
                items.push_back(sub);
            items.push_back("<");
        } else {
            std::string text = a->text().toStdString();
            // PortableText writes Ctrl+N the same way on each platform, whereas the native form
            // can use symbols. An item without a key gets no tab at all.
            if (!a->shortcut().isEmpty())
                text.append("\t").append(
                    a->shortcut().toString(QKeySequence::PortableText).toStdString());
            items.push_back(text);
        }
    }
    return items;
}

// The whole menu bar in order, one list per menu with the title as its first element. Each entry
// of the bar must own a menu, as Items() uses the pointer without a check.
std::vector<std::vector<std::string>> Bar(CMDIFrameWnd* frame) {
    std::vector<std::vector<std::string>> bar;
    for (QAction* a : frame->menuBar()->actions()) {
        std::vector<std::string> menu{a->text().toStdString()};
        for (const std::string& item : Items(a->menu()))
            menu.push_back(item);
        bar.push_back(menu);
    }
    return bar;
}

using MenuList = std::vector<std::vector<std::string>>;

// Shared by both menu bars below, since Help is the same with and without a day.
const std::vector<std::string> kHelpMenu = {"&Help", "&Index", "&Using Help", "-",
                                            "&About Lipomark..."};

TEST(MenuTest, WithoutADayTheFrameShowsMenu2) {
    StartedApp s({"-e"});
    const MenuList expected = {
        {"&File", "&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-", "Recent File",
         "-", "E&xit"},
        {"&View", "&Toolbar", "&Status Bar"},
        kHelpMenu,
    };
    EXPECT_EQ(Bar(s.Frame()), expected);
}

TEST(MenuTest, WithADayTheFrameShowsMenu3AndBackToMenu2WhenItCloses) {
    StartedApp s({});
    const MenuList expected = {
        {"&File", "&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "-",
         "&Print...\tCtrl+P", "P&rint Setup...", "-", "Recent File", "-", "E&xit"},
        {"&Edit", "&Undo\tCtrl+Z", "-", "Cu&t Meal\tCtrl+X", "&Copy Meal\tCtrl+C",
         "&Paste Meal\tCtrl+V", "C&lear Meal"},
        {"&View", "&Nutrient analysis ...", "-", "&Toolbar", "&Status Bar", "-", "Find &Lowest...",
         "Find &Highest...", "Sort &Ascending...", "Sort &Descending..."},
        {"&Options", "&Search Mode", "Food &Groups Mode", "-", "Re&verse Food Group List", "-",
         "Choose Printer &Font ...", "Choose Screen &Color ...", "-",
         "&Left Mouse Button Quick Input On", "&Right Mouse Button Options >",
         "&Gram Quick Input Mode", "&Ounce Quick Input Mode", "&Serving Quick Input Mode", "<"},
        {"&Window", "&Cascade", "&Tile", "&Arrange Icons", "-", "&1 CV1"},
        kHelpMenu,
    };
    EXPECT_EQ(Bar(s.Frame()), expected);
    RouteCommand(ID_FILE_CLOSE);
    // Three menus are left, the number the frame has without a day: File, View and Help.
    EXPECT_EQ(Bar(s.Frame()).size(), 3u);
}

TEST(MenuTest, TheWindowMenuListsTheOpenDaysAndChecksTheActiveOne) {
    StartedApp s({});
    s.app.OpenDocumentFile({});
    // Window is the fifth menu when a day is open, after File, Edit, View and Options.
    QMenu* window = s.Frame()->menuBar()->actions()[4]->menu();
    // Items() also refreshes the menu, so this comes before the actions themselves are read below.
    EXPECT_EQ(Items(window), (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange Icons", "-",
                                                       "&1 CV1", "&2 CV2"}));
    // The days end the menu in the order of opening, so the last action is CV2, just opened and
    // active, and the one before it is CV1.
    EXPECT_TRUE(window->actions().last()->isChecked());
    EXPECT_FALSE(window->actions()[window->actions().size() - 2]->isChecked());
    // Choosing a day from the list activates it.
    window->actions()[window->actions().size() - 2]->trigger();
    EXPECT_EQ(s.Frame()->MDIGetActive()->windowTitle(), "CV1");
}

TEST(MenuTest, TheToolbarHasFifteenButtonsInSevenGroups) {
    StartedApp s({});
    std::vector<unsigned> buttons;
    // Separators become 0, so the grouping is compared along with the buttons: six zeros part the
    // seven groups.
    for (QAction* a : s.Frame()->GetToolBar()->actions())
        buttons.push_back(a->isSeparator() ? 0 : a->property(HELP_COMMAND_PROPERTY).toUInt());
    // Written as plain numbers, so a changed command constant shows up here instead of changing
    // the expectation with it.
    const std::vector<unsigned> expected = {
        57600, 57601, 57603, 0, 57607, 57664, 0,     32936, 32937, 0,     57635,
        57634, 57637, 57633, 0, 32793, 0,     32772, 32773, 0,     57668,
    };
    EXPECT_EQ(buttons, expected);
    for (QAction* a : s.Frame()->GetToolBar()->actions()) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->property(HELP_COMMAND_PROPERTY).toUInt();
        }
    }
}

TEST(MenuTest, MenuItemsAndButtonsShowTheirCommandsPromptInTheStatusBar) {
    StartedApp s({});
    const struct {
        unsigned id;
        const char* prompt;
    } cases[] = {
        {ID_FILE_NEW, "Create a new document"},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {ID_EDIT_UNDO, "Undo the last action"},
        {ID_EDIT_COPY, "Copy all foods from current meal to clipboard"},
        {32936, "Find food lowest in a nutrient"},
        {ID_CONTEXT_HELP,
         "Context sensitive help: Display help for clicked on buttons, menus and windows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Menu item and toolbar button share one action for a command, so checking its status tip
        // once covers both.
        EXPECT_EQ(s.Frame()->GetCommandAction(c.id)->statusTip(), c.prompt);
    }
}

TEST(MenuTest, AGrayedMenuItemShowsItsPromptAsAnEnabledOneDoes) {
    StartedApp s({});
    CMDIFrameWnd* frame = s.Frame();
    QMenu* file = frame->menuBar()->actions().first()->menu();
    // Gray because no file has been opened or saved yet. The check at the end of the test confirms
    // it.
    QAction* recent = frame->GetCommandAction(ID_FILE_MRU_FILE1);
    QAction* print = frame->GetCommandAction(ID_FILE_PRINT_SETUP);
    const struct {
        const char* name;
        QAction* item;
        bool byKeyboard;
        const char* prompt;
    } cases[] = {
        {"enabled, under the mouse", print, false, "Change the printer and printing options"},
        {"grayed, under the mouse", recent, false, "Open this document"},
        {"grayed, reached with the arrow keys", recent, true, "Open this document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        file->popup(frame->mapToGlobal(QPoint(0, 0)));
        // The item positions and the grabbed picture below need a menu that is laid out and on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
        if (c.byKeyboard) {
            // Down over every item from the first to this one.
            for (QAction* a : file->actions()) {
                // Down passes over separators but stops on grayed items, so one press is due for
                // each visible item up to the wanted one. Recent File is the eighth in this menu
                // and takes eight presses.
                if (a->isVisible() && !a->isSeparator())
                    QTest::keyClick(file, Qt::Key_Down);
                if (a == c.item)
                    break;
            }
        } else {
            QTest::mouseMove(file, file->actionGeometry(c.item).center());
        }
        EXPECT_EQ(file->activeAction(), c.item);
        const QRect item = file->actionGeometry(c.item);
        // A pixel three to the right of the item's left edge, at half its height, should show the
        // bare highlight and not text. It proves that a grayed item is painted as selected too.
        EXPECT_EQ(file->grab().toImage().pixelColor(item.left() + 3, item.center().y()),
                  file->palette().color(QPalette::Active, QPalette::Highlight));
        EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), c.prompt);
        if (!c.item->isEnabled()) {
            // Chosen, a grayed item still does nothing.
            QSignalSpy triggered(c.item, &QAction::triggered);
            QTest::keyClick(file, Qt::Key_Return);
            EXPECT_EQ(triggered.count(), 0);
        }
        // A grayed item does not close the menu when chosen, so it is closed here. That must also
        // clear the prompt, and the next case starts from a closed menu.
        file->hide();
        EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), "");
    }
    // Without this, an enabled Recent File would skip the Return check above and the test would
    // still pass.
    EXPECT_FALSE(recent->isEnabled());
}

TEST(MenuTest, TheViewMenuOpensTheFindAndSortMenusWhereTheKeyboardUserSeesThem) {
    StartedApp s(
        {QString::fromStdString(testfiles::TestDataPath("day-salmon-butter-spinach.lpk"))});
    CMDIFrameWnd* frame = s.Frame();
    QMenu* view = frame->menuBar()->actions()[2]->menu();
    // Guards the index used above: if the order of the menus changes, the test stops here and not
    // at a puzzling item.
    ASSERT_EQ(frame->menuBar()->actions()[2]->text(), "&View");
    const struct {
        const char* item;
        unsigned id;
        const char* title; // the first item of the menu it opens
        const char* prompt;
    } cases[] = {
        {"Find &Lowest...", ID_FIND_LOWEST,
         "Find food lowest in:", "Find food lowest in a nutrient"},
        {"Find &Highest...", ID_FIND_HIGHEST,
         "Find food highest in:", "Find food highest in a nutrient"},
        {"Sort &Ascending...", ID_SORT_ASCENDING,
         "Sort ASCENDING:", "Sort the food list from least to most of a nutrient"},
        {"Sort &Descending...", ID_SORT_DESCENDING,
         "Sort DESCENDING:", "Sort the food list from most to least of a nutrient"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Refreshes the items, whose enabled state is asserted before one is triggered.
        Q_EMIT view->aboutToShow();
        const auto items = view->actions();
        // Found by the text the user reads, then checked for its command number, so a right label
        // on a wrong command is caught.
        const auto at = std::find_if(items.begin(), items.end(),
                                     [&](QAction* a) { return a->text() == c.item; });
        ASSERT_NE(at, items.end());
        EXPECT_EQ((*at)->property(HELP_COMMAND_PROPERTY).toUInt(), c.id);
        EXPECT_EQ((*at)->statusTip(), c.prompt);
        ASSERT_TRUE((*at)->isEnabled());
        // Calls() keeps growing over the cases, so each one compares with the count it started
        // from. Exactly one more means the item opened a single popup.
        const std::size_t before = s.ui.Calls().size();
        // Queued before the trigger, because the popup is asked for while the command runs.
        s.ui.AnswerPopup(QString());
        (*at)->trigger();
        ASSERT_EQ(s.ui.Calls().size(), before + 1);
        const FakeModalUi::Call& popup = s.ui.Calls().back();
        ASSERT_EQ(popup.kind, FakeModalUi::Kind::Popup);
        // On an empty list value(0) gives an empty string, so a popup without items fails the
        // comparison and does not crash.
        EXPECT_EQ(popup.menuItems.value(0), c.title);
        // Beside its list, inside the day window.
        EXPECT_TRUE(frame->frameGeometry().contains(popup.pos))
            << popup.pos.x() << "," << popup.pos.y();
    }
}

TEST(MenuTest, F10OpensTheFirstMenuAndTheArrowsAndEnterWorkTheMenuBar) {
    StartedApp s({"-e"});
    CMDIFrameWnd* frame = s.Frame();
    frame->activateWindow();
    // Keyboard focus and menu keys depend on an active window, so the test waits for it before
    // pressing F10.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QMenuBar* bar = frame->menuBar();
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
    QTest::keyClick(focus, Qt::Key_F10);
    ASSERT_EQ(bar->activeAction(), bar->actions()[0]);
    // F10 must do more than highlight the title: the menu itself has to be open, as the next key
    // is sent to it.
    EXPECT_EQ(QApplication::activePopupWidget(), bar->actions()[0]->menu());

    // Right moves to the View menu, Down to its Toolbar item, Enter chooses it.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), bar->actions()[1]);
    QMenu* view = bar->actions()[1]->menu();
    ASSERT_EQ(QApplication::activePopupWidget(), view);
    QAction* toolbar = frame->GetCommandAction(ID_VIEW_TOOLBAR);
    // Whether a menu opened with Right already has its first item selected can differ. An
    // unconditional Down could then move on to Status Bar.
    if (view->activeAction() != toolbar)
        QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(view->activeAction(), toolbar);
    // Visibility is taken relative to the frame, so the result depends on the toolbar's own state
    // and not on whether the frame is on screen.
    ASSERT_TRUE(frame->GetToolBar()->isVisibleTo(frame));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(frame->GetToolBar()->isVisibleTo(frame));
    // Choosing the item must also close the menu, leaving no popup that would hold the keyboard.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
