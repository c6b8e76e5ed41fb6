#include "tests/app/StartedApp.h"

#include "framework/CommandRouter.h"
#include "framework/HelpManual.h"
#include "framework/MDIChildWnd.h"
#include "framework/core/CommandIds.h"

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
    Q_EMIT menu->aboutToShow();
    std::vector<std::string> items;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            items.push_back("-");
        } else if (a->menu()) {
            items.push_back(a->text().toStdString() + " >");
            for (const std::string& sub : Items(a->menu()))
                items.push_back(sub);
            items.push_back("<");
        } else {
            std::string text = a->text().toStdString();
            if (!a->shortcut().isEmpty())
                text.append("\t").append(
                    a->shortcut().toString(QKeySequence::PortableText).toStdString());
            items.push_back(text);
        }
    }
    return items;
}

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
        {"&View", "&Nutrient analysis ...", "-", "&Toolbar", "&Status Bar"},
        {"&Options", "&Search Mode", "Food &Groups Mode", "-", "Re&verse Food Group List", "-",
         "Choose Printer &Font ...", "Choose Screen &Color ...", "-",
         "&Left Mouse Button Quick Input On", "&Right Mouse Button Options >",
         "&Gram Quick Input Mode", "&Ounce Quick Input Mode", "&Serving Quick Input Mode", "<"},
        {"&Window", "&Cascade", "&Tile", "&Arrange Icons", "-", "&1 CV1"},
        kHelpMenu,
    };
    EXPECT_EQ(Bar(s.Frame()), expected);
    RouteCommand(ID_FILE_CLOSE);
    EXPECT_EQ(Bar(s.Frame()).size(), 3u);
}

TEST(MenuTest, TheWindowMenuListsTheOpenDaysAndChecksTheActiveOne) {
    StartedApp s({});
    s.app.OpenDocumentFile({});
    QMenu* window = s.Frame()->menuBar()->actions()[4]->menu();
    EXPECT_EQ(Items(window), (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange Icons", "-",
                                                       "&1 CV1", "&2 CV2"}));
    EXPECT_TRUE(window->actions().last()->isChecked());
    EXPECT_FALSE(window->actions()[window->actions().size() - 2]->isChecked());
    // Choosing a day from the list activates it.
    window->actions()[window->actions().size() - 2]->trigger();
    EXPECT_EQ(s.Frame()->MDIGetActive()->windowTitle(), "CV1");
}

TEST(MenuTest, TheToolbarHasFifteenButtonsInSevenGroups) {
    StartedApp s({});
    std::vector<unsigned> buttons;
    for (QAction* a : s.Frame()->GetToolBar()->actions())
        buttons.push_back(a->isSeparator() ? 0 : a->property(HELP_COMMAND_PROPERTY).toUInt());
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
        EXPECT_EQ(s.Frame()->GetCommandAction(c.id)->statusTip(), c.prompt);
    }
}

TEST(MenuTest, AGrayedMenuItemShowsItsPromptAsAnEnabledOneDoes) {
    StartedApp s({});
    CMDIFrameWnd* frame = s.Frame();
    QMenu* file = frame->menuBar()->actions().first()->menu();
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
        if (c.byKeyboard) {
            // Down over every item from the first to this one.
            for (QAction* a : file->actions()) {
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
        EXPECT_EQ(file->grab().toImage().pixelColor(item.left() + 3, item.center().y()),
                  file->palette().color(QPalette::Active, QPalette::Highlight));
        EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), c.prompt);
        if (!c.item->isEnabled()) {
            // Chosen, a grayed item still does nothing.
            QSignalSpy triggered(c.item, &QAction::triggered);
            QTest::keyClick(file, Qt::Key_Return);
            EXPECT_EQ(triggered.count(), 0);
        }
        file->hide();
        EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), "");
    }
    EXPECT_FALSE(recent->isEnabled());
}

} // namespace
