#include "tests/app/StartedApp.h"

#include "framework/MDIChildWnd.h"
#include "framework/core/Document.h"
#include "platform/InstanceChannel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// File names as the system may give them: plain, not UTF-8 (as text, "\xe9" would turn
// into another name), and one that Qt would take for one of its resources.
const char* const kNames[] = {"monday.lpk", "caf\xe9.lpk", ":day.lpk"};

TEST(LaterStartTest, ALaterStartWithADayHandsItToTheRunningProgramAndEnds) {
    CInstanceChannel running;
    ASSERT_TRUE(running.Listen());
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string day = DayFile(name);
        QSignalSpy opened(&running, &CInstanceChannel::openRequested);
        CTavApp later;
        // As the system gives the arguments, the day relative to the current folder.
        std::string program = "tav";
        std::string argument = name;
        char* argv[] = {program.data(), argument.data(), nullptr};
        EXPECT_EQ(later.Run(2, argv), 0);
        EXPECT_EQ(later.m_pMainWnd, nullptr);
        ASSERT_TRUE(opened.wait(5000));
        EXPECT_EQ(opened.at(0).at(0).toByteArray().toStdString(), day);
    }
}

TEST(LaterStartTest, TheRunningProgramOpensADayHandedToIt) {
    StartedApp s({"-e"});
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string day = DayFile(name);
        ASSERT_TRUE(CInstanceChannel::SendOpen(QByteArray::fromStdString(day), 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.Titles().empty(); }, 5000));
        EXPECT_EQ(s.Titles(), std::vector<std::string>{name});
        ASSERT_NE(s.Frame()->MDIGetActive(), nullptr);
        EXPECT_EQ(s.Frame()->MDIGetActive()->GetDocument()->GetPathName(), day);
        s.Frame()->MDIGetActive()->CloseConfirmed();
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.Titles().empty(); }, 5000));
    }
}

TEST(LaterStartTest, AProgramStartedWithADayOpensItWhateverBytesNameIt) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string day = DayFile(name);
        StartedApp s(StartedApp::Bytes({name}));
        EXPECT_EQ(s.Titles(), std::vector<std::string>{name});
        ASSERT_NE(s.Frame()->MDIGetActive(), nullptr);
        EXPECT_EQ(s.Frame()->MDIGetActive()->GetDocument()->GetPathName(), day);
    }
}

TEST(LaterStartTest, ADayHandedOverThatCannotBeReadIsReportedAndLeavesNoWindow) {
    StartedApp s({"-e"});
    s.ui.AnswerMessageBox(MsgResult::Ok);
    ASSERT_TRUE(
        CInstanceChannel::SendOpen(QByteArray::fromStdString(DayFile("bad.lpk", "xx")), 5000));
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
