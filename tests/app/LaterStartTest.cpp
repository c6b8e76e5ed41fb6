#include "StartedApp.h"

#include "InstanceChannel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(LaterStartTest, ALaterStartWithADayHandsItToTheRunningProgramAndEnds) {
    const std::string monday = DayFile("monday.lpk");
    CInstanceChannel running;
    ASSERT_TRUE(running.Listen());
    QSignalSpy opened(&running, &CInstanceChannel::openRequested);
    CTavApp later;
    later.SetCommandLine({QString::fromStdString(monday)});
    EXPECT_FALSE(later.InitInstance());
    EXPECT_EQ(later.m_pMainWnd, nullptr);
    ASSERT_TRUE(opened.wait(5000));
    EXPECT_EQ(opened.at(0).at(0).toString().toStdString(), monday);
}

TEST(LaterStartTest, TheRunningProgramOpensADayHandedToIt) {
    const std::string monday = DayFile("monday.lpk");
    StartedApp s({"-e"});
    ASSERT_TRUE(CInstanceChannel::SendOpen(QString::fromStdString(monday), 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.Titles().empty(); }, 5000));
    EXPECT_EQ(s.Titles(), std::vector<std::string>{"monday.lpk"});
}

TEST(LaterStartTest, ADayHandedOverThatCannotBeReadIsReportedAndLeavesNoWindow) {
    StartedApp s({"-e"});
    s.ui.AnswerMessageBox(MsgResult::Ok);
    ASSERT_TRUE(CInstanceChannel::SendOpen(QString::fromStdString(DayFile("bad.lpk", "xx")), 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.ui.Calls().empty(); }, 5000));
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    EXPECT_EQ(s.ui.Calls()[0].text, "Unexpected file format.");
    EXPECT_TRUE(s.Titles().empty());
}

TEST(LaterStartTest, WithoutADayALaterStartRunsBesideTheFirst) {
    CInstanceChannel running;
    ASSERT_TRUE(running.Listen());
    StartedApp s({});
    EXPECT_TRUE(s.started);
    EXPECT_EQ(s.Titles(), std::vector<std::string>{"CV1"});
}

} // namespace
