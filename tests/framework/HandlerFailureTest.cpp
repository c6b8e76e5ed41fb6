/*
 * Checks that an exception thrown by a control's handler or a routed command ends in one message
 * box while the event loop goes on. LoopGoesOnAfter fires the trigger inside a running loop and
 * tells whether an event queued behind it still ran. FakeModalUi gets its answer beforehand and
 * records the calls, from which the tests read the text and icon.
 */
#include "framework/CommandRouter.h"
#include "tests/framework/TestHarness.h"
#include "tests/support/FakeModalUi.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

// Thrown by a handler to show that the guard stops more than std::exception.
struct NotAnException {};

class HandlerFailure : public testing::Test {
protected:
    // Runs trigger as an event of a running event loop, with one more event queued behind
    // it; true when that later event ran, that is when the loop went on after trigger.
    static bool LoopGoesOnAfter(const std::function<void()>& trigger) {
        QEventLoop loop;
        bool bWentOn = false;
        // The loop is the context of both calls, so one still pending when the loop is destroyed
        // is dropped with it.
        QTimer::singleShot(0, &loop, trigger);
        QTimer::singleShot(0, &loop, [&] {
            bWentOn = true;
            loop.quit();
        });
        loop.exec();
        return bWentOn;
    }

    FrameHarness h;
};

TEST_F(HandlerFailure, AControlHandlerThatFailsIsAnInternalErrorAndTheLoopGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        bool bReported;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("broken"); }, true},
        {"out of memory", [] { throw std::bad_alloc(); }, true},
        {"not an exception class", [] { throw NotAnException(); }, true},
        {"no failure", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPushButton button;
        int runs = 0;
        QObject::connect(&button, &QPushButton::clicked, &button, [&] {
            RunGuarded(&button, [&] {
                // Counted before the handler can throw, so 1 shows that it was entered and not run
                // again.
                ++runs;
                c.handler();
            });
        });
        FakeModalUi ui;
        if (c.bReported)
            ui.AnswerMessageBox(MsgResult::Ok);

        EXPECT_TRUE(LoopGoesOnAfter([&] { button.click(); }));
        EXPECT_EQ(runs, 1);
        // An ASSERT, because the first call is read below and must exist.
        ASSERT_EQ(ui.Calls().size(), c.bReported ? 1u : 0u);
        if (c.bReported) {
            EXPECT_EQ(ui.Calls()[0].text, "Internal application error.");
            EXPECT_EQ(ui.Calls()[0].icon, MsgIcon::Stop);
            EXPECT_EQ(ui.Calls()[0].buttons, MsgButtons::Ok);
        }
    }
}

TEST_F(HandlerFailure, ARoutedCommandThatFailsIsStillACommandFailure) {
    FakeModalUi ui;
    ui.AnswerMessageBox(MsgResult::Ok);
    bool bHandled = false;
    // The command counts as handled although it failed, and its text differs from the one for
    // control handlers.
    EXPECT_TRUE(LoopGoesOnAfter([&] { bHandled = RouteCommand(ID_TEST_THROWS); }));
    EXPECT_TRUE(bHandled);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].text, "Command failed.");
    EXPECT_EQ(ui.Calls()[0].icon, MsgIcon::Stop);
}

} // namespace
