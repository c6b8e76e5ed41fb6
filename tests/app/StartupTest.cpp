/*
 * Starts the whole program with various command lines and checks what the user would then see: the
 * open days, the menu bar, the window titles, the notice and any message box. Each StartedApp is
 * one full run, from a clean profile to ExitInstance, and it ends with its scope. Where the order
 * of start-up matters, an event filter on the application writes down paints and showings while
 * the constructor runs, and the test reads that log afterwards.
 */
#include "tests/app/StartedApp.h"

#include "app/SplashDlg.h"
#include "framework/MDIChildWnd.h"
#include "framework/View.h"
#include "framework/core/Document.h"
#include "view/ProgramState.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QStringList MenuBarTitles(CMDIFrameWnd* frame) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions())
        titles << a->text();
    return titles;
}

// The menu bar depends on whether a day is open: without one, Edit, Options and Window are absent.
const QStringList kNoDayBar{"&File", "&View", "&Help"};
const QStringList kDayBar{"&File", "&Edit", "&View", "&Options", "&Window", "&Help"};

QString DayFileArg() {
    return QString::fromStdString(DayFile("monday.lpk"));
}

TEST(StartupTest, TheCommandLineDecidesTheFirstDayAndTheNotice) {
    const std::string monday = DayFile("monday.lpk");
    const std::string spaced = DayFile("my day.lpk");
    // Written into the current folder, because the cases below name it by relative paths.
    DayFile("-x.lpk");
    const struct {
        const char* name;
        QStringList args;
        std::vector<std::string> titles;
        bool notice;
    } cases[] = {
        {"nothing: the notice, then CV1", {}, {"CV1"}, true},
        {"a path: that day, no notice", {QString::fromStdString(monday)}, {"monday.lpk"}, false},
        {"two paths: each its own day, in their order",
         {QString::fromStdString(spaced), QString::fromStdString(monday)},
         {"my day.lpk", "monday.lpk"},
         false},
        {"a name starting with a dash after --", {"--", "-x.lpk"}, {"-x.lpk"}, false},
        {"a name starting with a dash with its folder", {"./-x.lpk"}, {"-x.lpk"}, false},
        {"-e: nothing", {"-e"}, {}, false},
        {"/E: nothing", {"/E"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each case's program has ended before the next one
        // starts.
        StartedApp s(c.args);
        ASSERT_TRUE(s.started);
        EXPECT_TRUE(s.Frame()->isMaximized());
        EXPECT_EQ(s.Titles(), c.titles);
        // A notice that was never made and one that exists but is hidden both count as no notice.
        EXPECT_EQ(s.app.GetSplash() != nullptr && s.app.GetSplash()->isVisible(), c.notice);
        EXPECT_EQ(MenuBarTitles(s.Frame()), c.titles.empty() ? kNoDayBar : kDayBar);
        if (!c.titles.empty()) {
            EXPECT_TRUE(s.Frame()->MDIGetActive()->isMaximized());
            // Of several days given, the last one opened is the active one: with "my day.lpk" and
            // "monday.lpk" that is "monday.lpk".
            EXPECT_EQ(s.Frame()->MDIGetActive()->GetDocument()->GetTitle(), c.titles.back());
        }
    }
}

TEST(StartupTest, TheFirstDayIsLaidOutForTheClientAreaItsMaximisedWindowGets) {
    StartedApp s({});
    ASSERT_NE(s.Frame()->MDIGetActive(), nullptr);
    // The band spans the whole view: its right and bottom edges are the view's.
    EXPECT_EQ(
        QSize(theProgramState.g_viewLayout.band.right, theProgramState.g_viewLayout.band.bottom),
        s.Frame()->MDIGetActive()->GetView()->size());
}

// The frame's paints and the notice's showing, in the order they happen.
class StartupEvents : public QObject {
public:
    std::vector<std::string> log;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Paints that follow each other directly are logged once, since their number depends on
        // the window system. Paint, paint, show, paint becomes "frame painted", "notice shown",
        // "frame painted".
        if (event->type() == QEvent::Paint && qobject_cast<CMDIFrameWnd*>(watched) &&
            (log.empty() || log.back() != "frame painted"))
            log.push_back("frame painted");
        if (event->type() == QEvent::Show && qobject_cast<CSplashDlg*>(watched))
            log.push_back("notice shown");
        // False lets the event go on to its receiver; the filter only listens, and start-up runs
        // as it would without it.
        return false;
    }
};

TEST(StartupTest, TheNoticeComesOverTheFrameOnceItsFirstPictureIsDone) {
    StartupEvents events;
    // The script is used here as a hook: StartedApp calls it just before InitInstance, so the
    // filter is in place for the frame's very first paint.
    StartedApp s({}, [&](FakeModalUi&) { qApp->installEventFilter(&events); });
    qApp->removeEventFilter(&events);
    ASSERT_TRUE(s.started);
    // The size must be asserted before the two entries are read, as an index beyond the end of a
    // vector is undefined.
    ASSERT_GE(events.log.size(), 2u);
    EXPECT_EQ(events.log[0], "frame painted");
    EXPECT_EQ(events.log[1], "notice shown");
    EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "notice shown"), 1);
    ASSERT_NE(s.app.GetSplash(), nullptr);
    EXPECT_EQ(s.app.GetSplash()->parentWidget(), s.Frame());
    EXPECT_TRUE(s.app.GetSplash()->isVisible());
}

TEST(StartupTest, WithoutTheNoticeStartUpCompletesAllTheSame) {
    // These are the two ways to start without the notice: asking for nothing with -e, or naming a
    // day.
    for (const QStringList& args : {QStringList{"-e"}, QStringList{DayFileArg()}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        StartupEvents events;
        StartedApp s(args, [&](FakeModalUi&) { qApp->installEventFilter(&events); });
        qApp->removeEventFilter(&events);
        ASSERT_TRUE(s.started);
        EXPECT_TRUE(s.app.IsStartupFinished());
        EXPECT_EQ(std::count(events.log.begin(), events.log.end(), "notice shown"), 0);
        EXPECT_EQ(s.app.GetSplash(), nullptr);
    }
}

TEST(StartupTest, ADayThatCannotBeReadIsReportedAndTheProgramGoesOnWithoutADay) {
    const std::string notDay = DayFile("notes.lpk", "not meals");
    StartedApp s({QString::fromStdString(notDay)},
                 [](FakeModalUi& ui) { ui.AnswerMessageBox(MsgResult::Ok); });
    ASSERT_TRUE(s.started);
    // Exactly one box is expected, and the ASSERT also guards the reading of Calls()[0] below.
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    EXPECT_EQ(s.ui.Calls()[0].text, "Unexpected file format.");
    EXPECT_EQ(s.ui.Calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(s.Titles().empty());
    EXPECT_EQ(MenuBarTitles(s.Frame()), kNoDayBar);
}

TEST(StartupTest, ADayThatCannotBeReadLeavesTheOtherDaysGivenToOpen) {
    const std::string notDay = DayFile("notes.lpk", "not meals");
    const std::string monday = DayFile("monday.lpk");
    // The unreadable file comes first on purpose of the check: its failure must not keep the one
    // after it from opening.
    StartedApp s({QString::fromStdString(notDay), QString::fromStdString(monday)},
                 [](FakeModalUi& ui) { ui.AnswerMessageBox(MsgResult::Ok); });
    ASSERT_TRUE(s.started);
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    EXPECT_EQ(s.ui.Calls()[0].text, "Unexpected file format.");
    EXPECT_EQ(s.Titles(), std::vector<std::string>{"monday.lpk"});
}

TEST(StartupTest, TheMainFrameIsTitledWithTheProgramAndTheActiveDay) {
    StartedApp s({"-e"});
    EXPECT_EQ(s.Frame()->windowTitle(), "Calvorin Lipomark");
    // An empty path opens a new day, which gets the title CV1.
    s.app.OpenDocumentFile({});
    EXPECT_EQ(s.Frame()->windowTitle(), "Calvorin Lipomark - [CV1]");
    // The title puts the day in brackets while its window is maximised, and without them once it
    // is restored.
    s.Frame()->MDIGetActive()->showNormal();
    EXPECT_EQ(s.Frame()->windowTitle(), "Calvorin Lipomark - CV1");
}

} // namespace
