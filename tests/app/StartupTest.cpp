#include "StartedApp.h"

#include "MDIChildWnd.h"
#include "SplashDlg.h"

#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

QStringList MenuBarTitles(CMDIFrameWnd* frame) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions())
        titles << a->text();
    return titles;
}

const QStringList kNoDayBar{"&File", "&View", "&Help"};
const QStringList kDayBar{"&File", "&Edit", "&View", "&Options", "&Window", "&Help"};

TEST(StartupTest, TheCommandLineDecidesTheFirstDayAndTheNotice) {
    const std::string monday = DayFile("monday.lpk");
    const std::string spaced = DayFile("my day.lpk");
    const struct {
        const char* name;
        QStringList args;
        std::vector<std::string> titles;
        bool notice;
    } cases[] = {
        {"nothing: the notice, then CV1", {}, {"CV1"}, true},
        {"a path: that day, no notice", {QString::fromStdString(monday)}, {"monday.lpk"}, false},
        {"arguments joined into one path", {"my", "day.lpk"}, {"my day.lpk"}, false},
        {"-e: nothing", {"-e"}, {}, false},
        {"/E: nothing", {"/E"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartedApp s(c.args);
        ASSERT_TRUE(s.started);
        EXPECT_TRUE(s.Frame()->isMaximized());
        EXPECT_EQ(s.Titles(), c.titles);
        EXPECT_EQ(s.app.GetSplash() != nullptr && s.app.GetSplash()->isVisible(), c.notice);
        EXPECT_EQ(MenuBarTitles(s.Frame()), c.titles.empty() ? kNoDayBar : kDayBar);
        if (!c.titles.empty()) {
            EXPECT_TRUE(s.Frame()->MDIGetActive()->isMaximized());
        }
    }
}

TEST(StartupTest, ADayThatCannotBeReadIsReportedAndTheProgramGoesOnWithoutADay) {
    const std::string notDay = DayFile("notes.lpk", "not meals");
    StartedApp s({QString::fromStdString(notDay)},
                 [](FakeModalUi& ui) { ui.AnswerMessageBox(MsgResult::Ok); });
    ASSERT_TRUE(s.started);
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    EXPECT_EQ(s.ui.Calls()[0].text, "Unexpected file format.");
    EXPECT_EQ(s.ui.Calls()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(s.Titles().empty());
    EXPECT_EQ(MenuBarTitles(s.Frame()), kNoDayBar);
}

TEST(StartupTest, TheMainFrameIsTitledWithTheProgramAndTheActiveDay) {
    StartedApp s({"-e"});
    EXPECT_EQ(s.Frame()->windowTitle(), "Calvorin Lipomark");
    s.app.OpenDocumentFile({});
    EXPECT_EQ(s.Frame()->windowTitle(), "Calvorin Lipomark - [CV1]");
    s.Frame()->MDIGetActive()->showNormal();
    EXPECT_EQ(s.Frame()->windowTitle(), "Calvorin Lipomark - CV1");
}

} // namespace
