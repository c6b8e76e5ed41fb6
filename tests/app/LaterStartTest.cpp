/*
 * Checks how days named on the command line reach a program that already runs, through
 * CInstanceChannel. One half plays the running program with a bare listening channel and starts a
 * CTavApp against it; the other half starts a whole program as StartedApp and sends it paths as a
 * later start would. Both ends live in one process and one thread, so a message arrives only while
 * the event loop runs, and the tests wait for it with a time limit. Paths are compared as bytes,
 * since a name need not be valid UTF-8.
 */
#include "tests/app/StartedApp.h"

#include "framework/MDIChildWnd.h"
#include "framework/core/Document.h"
#include "platform/InstanceChannel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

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
        // Set up before the later start runs, so that no signal is missed.
        QSignalSpy opened(&running, &CInstanceChannel::openRequested);
        CTavApp later;
        // As the system gives the arguments, the day relative to the current folder.
        std::string program = "tav";
        // argv holds pointers to writable characters, so the arguments are copied into strings
        // that outlive Run. The closing null is not counted in the 2.
        std::string argument = name;
        char* argv[] = {program.data(), argument.data(), nullptr};
        EXPECT_EQ(later.Run(2, argv), 0);
        // No main window was made: the later start ended before it had anything to show.
        EXPECT_EQ(later.m_pMainWnd, nullptr);
        ASSERT_TRUE(opened.wait(5000));
        EXPECT_EQ(opened.at(0).at(0).toByteArray().toStdString(), day);
    }
}

TEST(LaterStartTest, ALaterStartWithSeveralDaysHandsEachOverAndEnds) {
    CInstanceChannel running;
    ASSERT_TRUE(running.Listen());
    const std::string monday = DayFile("monday.lpk");
    const std::string tuesday = DayFile("tuesday.lpk");
    QSignalSpy opened(&running, &CInstanceChannel::openRequested);
    CTavApp later;
    std::string program = "tav";
    std::string first = "monday.lpk";
    std::string second = "tuesday.lpk";
    char* argv[] = {program.data(), first.data(), second.data(), nullptr};
    EXPECT_EQ(later.Run(3, argv), 0);
    EXPECT_EQ(later.m_pMainWnd, nullptr);
    // Waits for a count, as the two messages may come in one turn of the event loop or in two.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.size() == 2; }, 5000));
    // Each day is a message of its own, and the running program takes them as they come.
    std::set<std::string> handed;
    for (const QList<QVariant>& signal : opened)
        handed.insert(signal.at(0).toByteArray().toStdString());
    // A set, because the order of arrival is not fixed. With two signals and two different paths,
    // neither day can have come twice.
    EXPECT_EQ(handed, (std::set<std::string>{monday, tuesday}));
}

TEST(LaterStartTest, TheRunningProgramOpensADayHandedToIt) {
    // Started this way the program has no day open, so a title that appears belongs to the day
    // handed over.
    StartedApp s({"-e"});
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string day = DayFile(name);
        ASSERT_TRUE(CInstanceChannel::SendOpen(QByteArray::fromStdString(day), 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.Titles().empty(); }, 5000));
        EXPECT_EQ(s.Titles(), std::vector<std::string>{name});
        ASSERT_NE(s.Frame()->MDIGetActive(), nullptr);
        EXPECT_EQ(s.Frame()->MDIGetActive()->GetDocument()->GetPathName(), day);
        // Closed before the next name, so that each round starts from an empty list of titles; the
        // wait below lets the closing finish.
        s.Frame()->MDIGetActive()->CloseConfirmed();
        EXPECT_TRUE(QTest::qWaitFor([&] { return s.Titles().empty(); }, 5000));
    }
}

TEST(LaterStartTest, AProgramStartedWithADayOpensItWhateverBytesNameIt) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string day = DayFile(name);
        StartedApp s(StartedApp::Bytes({name}));
        // No wait is needed: a day given at the start is open once StartedApp is built.
        EXPECT_EQ(s.Titles(), std::vector<std::string>{name});
        ASSERT_NE(s.Frame()->MDIGetActive(), nullptr);
        EXPECT_EQ(s.Frame()->MDIGetActive()->GetDocument()->GetPathName(), day);
    }
}

TEST(LaterStartTest, ADayHandedOverThatCannotBeReadIsReportedAndLeavesNoWindow) {
    StartedApp s({"-e"});
    // The answer is laid ready before the message is sent, since the box comes up while events are
    // processed.
    s.ui.AnswerMessageBox(MsgResult::Ok);
    ASSERT_TRUE(
        CInstanceChannel::SendOpen(QByteArray::fromStdString(DayFile("bad.lpk", "xx")), 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.ui.Calls().empty(); }, 5000));
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    EXPECT_EQ(s.ui.Calls()[0].text, "Unexpected file format.");
    EXPECT_TRUE(s.Titles().empty());
}

// Later starts hand over a burst of days that do not exist: while the first message is up,
// the others are counted into it rather than stacked, box upon box, over it.
TEST(LaterStartTest, ABurstOfDaysThatCannotBeOpenedLeavesOneBoxThatCountsThem) {
    constexpr int kBurst = 4000;
    const auto missing = [](int i) {
        return QByteArray::fromStdString(std::filesystem::current_path().string()) + "/missing-" +
               QByteArray::number(i) + ".lpk";
    };
    StartedApp s({"-e"});
    bool allCame = false;
    // Runs while the box for day 0 is up. It sends days 1 to 3999 and stays until the box counts
    // 3999 more, so all of them arrive before the answer closes it.
    s.ui.AnswerMessageBox(MsgResult::Ok, [&] {
        for (int i = 1; i < kBurst; ++i) {
            // A failure here leaves just this function; allCame then stays false and the wait
            // below fails.
            ASSERT_TRUE(CInstanceChannel::SendOpen(missing(i), 5000));
            // Lets the receiving end take each message in before the next is sent.
            QCoreApplication::processEvents();
        }
        allCame = QTest::qWaitFor(
            [&] {
                return s.ui.Calls()[0].shownText.contains(
                    QStringLiteral("\n\n%1 more messages").arg(kBurst - 1));
            },
            5000);
    });
    ASSERT_TRUE(CInstanceChannel::SendOpen(missing(0), 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !s.ui.Calls().empty(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.ui.PendingAnswers() == 0u && allCame; }, 20000));
    // Gives a second box, if one were still waiting, the chance to show up in the calls counted
    // below.
    QCoreApplication::processEvents();
    ASSERT_EQ(s.ui.Calls().size(), 1u);
    const std::string notFound = "\nCannot find this file.\n"
                                 "Please verify that the correct path and file name are given.";
    EXPECT_EQ(s.ui.Calls()[0].shownText.toStdString(),
              missing(0).toStdString() + notFound + "\n\n" + std::to_string(kBurst - 1) +
                  " more messages like this one came while it was shown.");
    EXPECT_TRUE(s.Titles().empty());
}

TEST(LaterStartTest, WithoutADayALaterStartRunsBesideTheFirst) {
    CInstanceChannel running;
    ASSERT_TRUE(running.Listen());
    // Another program is listening, yet this one starts in full, with its usual new day, because
    // it has nothing to hand over.
    StartedApp s({});
    EXPECT_TRUE(s.started);
    EXPECT_EQ(s.Titles(), std::vector<std::string>{"CV1"});
}

} // namespace
