/*
 * Checks that a callback tied to a window's first paint waits for it, runs once, and is dropped
 * with the window. An event filter counts the paints, so the callback can note how many came
 * before it.
 */
#include "framework/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, which still paints itself.
        return false;
    }
};

TEST(CallAfterFirstPaint, RunsOnceRightAfterTheFirstPaintAndNeverAgain) {
    QWidget window;
    window.resize(200, 100);
    PaintCounter counter(&window);
    int runs = 0;
    // Stays -1 until the callback runs, apart from any real count.
    int paintsBeforeRun = -1;
    CallAfterFirstPaint(&window, [&] {
        ++runs;
        paintsBeforeRun = counter.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the window was shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_EQ(paintsBeforeRun, 1);

    window.repaint();
    window.update();
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 1);
    EXPECT_EQ(runs, 1);
}

TEST(CallAfterFirstPaint, AWindowGoneBeforeItsPaintRunsNothing) {
    int runs = 0;
    auto* window = new QWidget;
    CallAfterFirstPaint(window, [&] { ++runs; });
    window->show();
    // The window goes after show() but before events are processed here, so a callback still
    // pending would refer to a deleted widget.
    delete window;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

} // namespace
