/*
 * Drives the running program through its main frame and checks what a user would see or get:
 * panes, bars, dialogs, dropped files, window layouts, colours. Each test starts its own
 * StartedApp, whose arguments set the scene: "-e" gives a frame without a day, an empty list gives
 * one day titled CV1, and a path opens that day file. Commands enter through RouteCommand or real
 * key events, and a CCmdUI passed to RouteCommandUI asks for a command's state without running it.
 * Answers to modal dialogs are queued on s.ui before the command that raises them, and
 * s.ui.Calls() afterwards holds what was asked, in order.
 */
#include "tests/app/StartedApp.h"

#include "framework/CommandRouter.h"
#include "framework/MDIChildWnd.h"
#include "framework/core/CommandIds.h"
#include "framework/core/Document.h"
#include "framework/core/StringIds.h"
#include "res/ResourceIds.h"
#include "tests/support/RectPrinter.h"
#include "view/ProgramState.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// BREAKFAST holds Salmon, Atlantic 150 g, the other meals nothing.
const std::string kOneEntry = std::string("\x01\x00", 2) +
                              std::string("\xff\xff\x00\x00\x05\x00"
                                          "CFood",
                                          11) +
                              std::string("\x35\x00\x96\x00", 4) + std::string(10, '\0');

TEST(MainFrameTest, TheStatusBarShowsTheIdleTextAndTheLockPanes) {
    StartedApp s({"-e"});
    QStringList texts;
    // A blank pane can only be told by its accessible name, so that is taken first, and a label
    // without one gives its text. Looking at direct children alone keeps labels nested inside
    // other status bar widgets out of the list.
    for (QLabel* label : s.Frame()->statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        texts << (label->accessibleName().isEmpty() ? label->text() : label->accessibleName());
    EXPECT_EQ(texts, (QStringList{"For Help, press F1", "CAP", "NUM", "SCRL"}));
    // The offscreen platform tells no lock state: the panes stay blank.
    EXPECT_EQ(s.Frame()->GetIndicator(IDS_INDICATOR_CAPS)->text(), "");
    EXPECT_EQ(s.Frame()->GetIndicator(IDS_INDICATOR_NUM)->text(), "");
}

TEST(MainFrameTest, TheScrollPaneFollowsTheScrollLockKey) {
    StartedApp s({});
    QLabel* pane = s.Frame()->GetIndicator(IDS_INDICATOR_SCRL);
    EXPECT_EQ(pane->text(), "");
    // Nothing may have the focus on some platforms, and then the frame takes the keys itself.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : s.Frame();
    // One press must light the pane and the next must clear it, so the two clicks together show a
    // toggle and not just a reaction to the key.
    QTest::keyClick(focus, Qt::Key_ScrollLock);
    EXPECT_EQ(pane->text(), "SCRL");
    QTest::keyClick(focus, Qt::Key_ScrollLock);
    EXPECT_EQ(pane->text(), "");
}

TEST(MainFrameTest, TheToolbarAndStatusBarTogglesHideShowAndCheck) {
    StartedApp s({"-e"});
    const struct {
        unsigned id;
        QWidget* bar;
    } cases[] = {{ID_VIEW_TOOLBAR, s.Frame()->GetToolBar()},
                 {ID_VIEW_STATUS_BAR, s.Frame()->statusBar()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Both bars start visible, so the first command hides and the second shows again. The
        // order matters: with {true, false} the first check would already fail.
        for (bool shown : {false, true}) {
            RouteCommand(c.id);
            EXPECT_EQ(c.bar->isVisible(), shown);
            // A fresh CCmdUI for each round, so the check mark read below comes from this query
            // and not from the one before.
            CCmdUI ui(c.id);
            RouteCommandUI(ui);
            EXPECT_EQ(ui.m_bChecked, shown);
        }
    }
}

TEST(MainFrameTest, F4ClosesTheActiveDay) {
    StartedApp s({});
    s.app.OpenDocumentFile({});
    ASSERT_EQ(s.Titles(), (std::vector<std::string>{"CV1", "CV2"}));
    // The key goes to the control that has the focus, not to the frame, so this also shows that F4
    // works from inside a day. CV2 was opened last and is the active one, which leaves CV1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    EXPECT_EQ(s.Titles(), std::vector<std::string>{"CV1"});
}

// Days opened while one fills the frame open filling it too; restored, each must come
// back as a window one can work in, inside the MDI area, not as a bare title bar.
TEST(MainFrameTest, RestoredDaysHaveAWorkingSizeInsideTheArea) {
    StartedApp s({});
    s.app.OpenDocumentFile({});
    s.app.OpenDocumentFile({});
    // A child's geometry is relative to the area's viewport, so its rectangle can be compared with
    // this one without mapping.
    const QRect area = s.Frame()->GetMDIArea()->viewport()->rect();
    const QList<CMDIChildWnd*> children = s.Frame()->GetChildren();
    ASSERT_EQ(children.size(), 3);
    for (CMDIChildWnd* child : children) {
        SCOPED_TRACE(child->windowTitle().toStdString());
        // Only leaving the maximised state brings out the normal geometry, which is what the
        // checks below are about.
        child->showNormal();
        const QRect normal = child->geometry();
        EXPECT_TRUE(area.contains(normal)) << testing::PrintToString(normal);
        // Half the area is the least that counts as a working size: in an area 800 wide a day must
        // be at least 400 wide.
        EXPECT_GE(normal.width(), area.width() / 2);
        EXPECT_GE(normal.height(), area.height() / 2);
        // Half of a small area could still be too narrow for the controls in the day, so the
        // window's own minimum is checked as well.
        EXPECT_GE(normal.width(), child->minimumSizeHint().width());
    }
    // Each a step further down and right than the one opened before it.
    EXPECT_LT(children[0]->y(), children[1]->y());
    EXPECT_LT(children[1]->x(), children[2]->x());
}

TEST(MainFrameTest, CtrlCInTheAmountFieldCopiesTheMeal) {
    StartedApp s({QString::fromStdString(DayFile("salmon.lpk", kOneEntry))});
    auto* amount = s.Frame()->findChild<QLineEdit*>(QStringLiteral("amountEdit"));
    ASSERT_NE(amount, nullptr);
    amount->setFocus();
    // Lets the focus change be delivered before the key is sent.
    QCoreApplication::processEvents();
    // theProgramState is global and not part of StartedApp, so it is checked to be empty first.
    // Otherwise a meal left there earlier could pass for the one copied below.
    ASSERT_TRUE(theProgramState.theMealClipboard.empty());
    // A line edit has its own Ctrl+C for selected text. The key must get past it to the frame's
    // command, which puts the meal on the program's own clipboard.
    QTest::keyClick(amount, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(theProgramState.theMealClipboard.size(), 1u);
    // 53 is the number of the food in the single entry that kOneEntry describes.
    EXPECT_EQ(theProgramState.theMealClipboard[0].m_nFood, 53);
}

// Ctrl+X in the amount field cuts the whole meal, as the frame's keys come first; Ctrl+Z
// there reaches Undo the same way and brings the meal back. The menu item is grayed when
// the day has nothing to take back.
TEST(MainFrameTest, CtrlZInTheAmountFieldUndoesTheCutAndTheItemGraysWithNothingLeft) {
    StartedApp s({QString::fromStdString(DayFile("salmon.lpk", kOneEntry))});
    auto* amount = s.Frame()->findChild<QLineEdit*>(QStringLiteral("amountEdit"));
    ASSERT_NE(amount, nullptr);
    QAction* undo = s.Frame()->GetCommandAction(ID_EDIT_UNDO);
    ASSERT_NE(undo, nullptr);
    // Looks the document up anew at each call, so no pointer is held across the commands. Taking
    // the first child found is enough, as only one day is open.
    const auto doc = [&s] { return s.Frame()->findChild<CMDIChildWnd*>()->GetDocument(); };
    // The action's enabled state is brought up to date here, so this call comes before each
    // reading of undo->isEnabled().
    s.Frame()->UpdateCommandUI();
    EXPECT_FALSE(undo->isEnabled());

    amount->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(amount, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(theProgramState.theMealClipboard.size(), 1u);
    EXPECT_TRUE(doc()->IsModified());
    s.Frame()->UpdateCommandUI();
    EXPECT_TRUE(undo->isEnabled());

    QTest::keyClick(amount, Qt::Key_Z, Qt::ControlModifier);
    // Undoing the only change must also clear the modified flag, so that a day put back as it was
    // does not count as changed.
    EXPECT_FALSE(doc()->IsModified());
    CCmdUI ui(ID_EDIT_COPY); // the meal has its entry again
    RouteCommandUI(ui);
    EXPECT_TRUE(ui.m_bEnabled);
    s.Frame()->UpdateCommandUI();
    // There was one cut and it has been undone, so nothing is left and the item must be gray
    // again.
    EXPECT_FALSE(undo->isEnabled());
}

TEST(MainFrameTest, UndoIsDisabledAndTheHelpCommandsAreEnabled) {
    StartedApp s({});
    const struct {
        unsigned id;
        bool enabled;
    } cases[] = {
        {ID_EDIT_UNDO, false},       {ID_NEXT_PANE, false},   {ID_PREV_PANE, false},
        {ID_HELP_INDEX, true},       {ID_HELP_USING, true},   {ID_HELP, true},
        {ID_CONTEXT_HELP, true},     {ID_DEFAULT_HELP, true}, {ID_APP_ABOUT, true},
        {ID_FILE_PRINT_SETUP, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CCmdUI ui(c.id);
        // Only the state is asked for. Running these commands instead would open help windows and
        // dialogs.
        RouteCommandUI(ui);
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
    }
}

TEST(MainFrameTest, TheChartCommandDoesNothingWithoutADay) {
    StartedApp s({"-e"});
    CCmdUI ui(ID_VIEW_NUTRIENT_CHART);
    RouteCommandUI(ui);
    EXPECT_FALSE(ui.m_bEnabled);
    // The return value tells whether the command was carried out: false here, while the same call
    // gives true for the About box below.
    EXPECT_FALSE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
}

TEST(MainFrameTest, AboutRunsTheAboutBox) {
    StartedApp s({"-e"});
    // The function gets the dialog and returns its result in the user's place, so the command can
    // finish without anyone pressing a button.
    s.ui.AnswerDialog([](QDialog&) { return int(QDialog::Accepted); });
    EXPECT_TRUE(RouteCommand(ID_APP_ABOUT));
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    EXPECT_EQ(s.ui.Calls()[0].className, "CAboutDlg");
    EXPECT_EQ(s.ui.Calls()[0].title, "About Calvorin Lipomark");
}

// The day template's names reach the file dialogs: the day files' filter, their extension,
// the new day's name.
TEST(MainFrameTest, OpenAndSaveAsAskForDayFiles) {
    StartedApp s({});
    // No file is chosen in either dialog, so nothing is opened or written and only the questions
    // themselves are checked.
    s.ui.AnswerOpenFile(std::nullopt).AnswerSaveFile(std::nullopt);
    RouteCommand(ID_FILE_OPEN);
    RouteCommand(ID_FILE_SAVE_AS);
    // Asserted before Calls() is indexed, as a missing dialog would make the accesses to [0] and
    // [1] below run past the end.
    ASSERT_EQ(s.ui.CallKinds(),
              (std::vector{FakeModalUi::Kind::OpenFile, FakeModalUi::Kind::SaveFile}));
    const QStringList filters{"Calvorin (*.lpk)", "All Files (*.*)"};
    EXPECT_EQ(s.ui.Calls()[0].title, "File Open");
    EXPECT_EQ(s.ui.Calls()[0].filters, filters);
    EXPECT_EQ(s.ui.Calls()[1].title, "File Save As");
    EXPECT_EQ(s.ui.Calls()[1].filters, filters);
    EXPECT_EQ(s.ui.Calls()[1].defaultSuffix, "lpk");
    // The suggested name is the title of the unsaved day with the default suffix: CV1 and lpk give
    // CV1.lpk.
    EXPECT_EQ(s.ui.Calls()[1].initialPath, "CV1.lpk");
}

TEST(MainFrameTest, PrintSetupRunsThePrinterSetupDialog) {
    StartedApp s({"-e"});
    s.ui.AnswerPrintSetup(true);
    EXPECT_TRUE(RouteCommand(ID_FILE_PRINT_SETUP));
    EXPECT_EQ(s.ui.CallKinds(), std::vector{FakeModalUi::Kind::PrintSetup});
}

TEST(MainFrameTest, HelpIndexShowsTheManual) {
    StartedApp s({"-e"});
    EXPECT_TRUE(RouteCommand(ID_HELP_INDEX));
    bool shown = false;
    // The manual opens in a window of its own, so it is searched among the top-level widgets.
    // Matching the class by name spares this test its header.
    for (QWidget* w : QApplication::topLevelWidgets())
        shown = shown || (w->inherits("CHelpWindow") && w->isVisible());
    EXPECT_TRUE(shown);
}

TEST(MainFrameTest, AHoveredToolbarButtonShowsItsPromptAndNoTip) {
    StartedApp s({"-e"});
    // The toolbar makes the button itself, so it has to be asked which widget stands for the
    // action.
    QWidget* button =
        s.Frame()->GetToolBar()->widgetForAction(s.Frame()->GetCommandAction(ID_FILE_OPEN));
    QTest::mouseMove(button);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Frame()->statusBar()->currentMessage(), "Open an existing document");
    // Sent by hand instead of waiting for the hover delay. Left to itself, a tool button would
    // answer this event with its action's text as a tip.
    QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(button, &tip);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(MainFrameTest, FilesDroppedAnywhereOnTheFrameOpenAsDays) {
    StartedApp s({});
    const std::string a = DayFile("a.lpk");
    const std::string b = DayFile("b.lpk");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(a)),
                  QUrl::fromLocalFile(QString::fromStdString(b))});
    // With text beside the file URLs, a line edit left alone would accept the drag. The field
    // being empty at the end shows that the text was not inserted.
    mime.setText(QStringLiteral("file dropped as text"));
    // On an edit field too, which would otherwise take the drop as text.
    auto* amount = s.Frame()->findChild<QLineEdit*>(QStringLiteral("amountEdit"));
    ASSERT_NE(amount, nullptr);
    // The enter event has to be accepted, since in a real drag Qt sends no drop to a target that
    // refused it.
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(amount, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(amount, &drop);
    // The dropped files open in the order of the URLs, beside the day already there.
    EXPECT_EQ(s.Titles(), (std::vector<std::string>{"CV1", "a.lpk", "b.lpk"}));
    EXPECT_EQ(amount->text(), "");
}

TEST(MainFrameTest, ArrangeIconsLinesUpTheMinimisedDaysAlongTheBottom) {
    StartedApp s({});
    s.app.OpenDocumentFile({});
    s.app.OpenDocumentFile({});
    QList<CMDIChildWnd*> children = s.Frame()->GetChildren();
    // The days may start out maximised, so each is first brought to its normal state and minimised
    // in a second pass.
    for (CMDIChildWnd* child : children)
        child->showNormal();
    for (CMDIChildWnd* child : children)
        child->showMinimized();
    for (CMDIChildWnd* child : children)
        ASSERT_TRUE(child->isMinimized());
    // Puts one icon out of line, so the command has something to correct.
    children[1]->move(100, 50);
    RouteCommand(ID_WINDOW_ARRANGE);
    const int bottom = s.Frame()->GetMDIArea()->viewport()->height();
    int x = 0;
    for (CMDIChildWnd* child : children) {
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height. A
        // window at y 570 and 30 high has bottom 599, and adding 1 gives the edge at 600.
        EXPECT_EQ(child->geometry().bottom() + 1, bottom);
        EXPECT_EQ(child->x(), x);
        // The icons stand side by side without gaps in the order of opening: with widths of 160
        // they start at 0, 160 and 320.
        x += child->width();
    }
}

TEST(MainFrameTest, CascadeOverlapsTheDaysEachATitleBarFurtherWithTheLastInTheCorner) {
    StartedApp s({});
    s.app.OpenDocumentFile({});
    s.app.OpenDocumentFile({});
    RouteCommand(ID_WINDOW_CASCADE);
    const QList<CMDIChildWnd*> children = s.Frame()->GetChildren();
    const QSize area = s.Frame()->GetMDIArea()->viewport()->size();
    // The step is measured, not fixed, because the height of a title bar depends on the style.
    const int step = children[1]->x() - children[0]->x();
    EXPECT_GT(step, 0);
    for (qsizetype i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(children[i]->isMaximized());
        EXPECT_EQ(children[i]->pos(), QPoint(int(i) * step, int(i) * step));
        // The size leaves room for the two steps of three windows. With an area of 800 by 600 and
        // a step of 25 each is 750 by 550, and the last one, at (50, 50), ends exactly in the
        // corner.
        EXPECT_EQ(children[i]->size(), area - QSize(2 * step, 2 * step));
    }
    EXPECT_EQ(s.Frame()->MDIGetActive(), children.last());
}

TEST(MainFrameTest, TileStacksTheDaysAsFullWidthStripsTheActiveOneAtTheTop) {
    const struct {
        const char* name;
        bool minimiseOne;
    } cases[] = {
        {"three days", false},
        {"one of them minimised: the strips end above it", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartedApp s({});
        s.app.OpenDocumentFile({});
        s.app.OpenDocumentFile({});
        const QList<CMDIChildWnd*> children = s.Frame()->GetChildren();
        QMdiArea* area = s.Frame()->GetMDIArea();
        // The expected order from top to bottom: the day activated below, then the last opened,
        // then the first.
        QList<CMDIChildWnd*> strips = {children[1], children[2], children[0]};
        if (c.minimiseOne) {
            children[2]->showMinimized();
            strips.removeOne(children[2]);
        }
        // Activated only after the minimising above, which can itself change the active window.
        area->setActiveSubWindow(children[1]);
        RouteCommand(ID_WINDOW_TILE_HORZ);
        const int height = area->viewport()->height();
        // Read after the command, which moves the minimised day to the bottom. Its upper edge is
        // then where the strips must end.
        const int bottom = c.minimiseOne ? children[2]->y() : height;
        if (c.minimiseOne) {
            // Lined up along the bottom first.
            EXPECT_EQ(children[2]->geometry().bottom() + 1, height);
        }
        EXPECT_EQ(s.Frame()->MDIGetActive(), children[1]);
        int top = 0;
        for (CMDIChildWnd* strip : strips) {
            SCOPED_TRACE(strip->windowTitle().toStdString());
            EXPECT_FALSE(strip->isMaximized());
            EXPECT_EQ(strip->geometry(), QRect(0, top, area->viewport()->width(), strip->height()));
            // The height need not divide evenly: 601 over three strips gives 200, 200 and 201, so
            // each may be one off the quotient.
            EXPECT_LE(std::abs(strip->height() - bottom / int(strips.size())), 1);
            top += strip->height();
        }
        // Makes up for that tolerance: the heights must add up to the whole space, with no gap or
        // overrun at the end.
        EXPECT_EQ(top, bottom);
    }
}

TEST(MainFrameTest, ExitAsksForTheModifiedDaysAndCancelKeepsTheProgram) {
    StartedApp s({});
    // Marks the day as changed without editing it, which is enough to make the exit ask.
    s.Frame()->MDIGetActive()->GetDocument()->SetModifiedFlag();
    s.ui.AnswerMessageBox(MsgResult::Cancel);
    RouteCommand(ID_APP_EXIT);
    EXPECT_TRUE(s.Frame()->isVisible());
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    // A day that was never saved is called Untitled in the question, although its window is titled
    // CV1.
    EXPECT_EQ(s.ui.Calls()[0].text, "Save Changes to Untitled?");
    // Cancel must leave the day modified, so the second exit asks again and needs an answer of its
    // own.
    s.ui.AnswerMessageBox(MsgResult::No);
    RouteCommand(ID_APP_EXIT);
    EXPECT_FALSE(s.Frame()->isVisible());
}

TEST(MainFrameTest, DialogsHaveAWhiteBackgroundAndBlueText) {
    StartedApp s({"-e"});
    QDialog dialog;
    // Label and edit are children of the dialog but live on the stack. Declared after it, they are
    // destroyed first; the other way round the dialog would try to delete them.
    QLabel label(QStringLiteral("text"), &dialog);
    QLineEdit edit(&dialog);
    // Colours come with the polish every widget gets before it first shows.
    dialog.ensurePolished();
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Edit fields keep their own colours.
    EXPECT_EQ(edit.palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
    // The main frame is no dialog.
    EXPECT_EQ(s.Frame()->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
}

} // namespace
