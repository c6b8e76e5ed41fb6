/*
 * Checks the notice's layout and window traits on a dialog of its own, then the rules by which a
 * closer takes it down. The fixture's closer reads the time through a lambda over `now`, so a test
 * moves the clock by assigning to it and then calls OnIdle itself, without waiting. The key and
 * mouse tests send real Qt events and check two things: that the notice is gone, and that the
 * event still did its work in the main window.
 */
#include "app/IconButton.h"
#include "app/SplashCloser.h"
#include "app/SplashDlg.h"
#include "framework/DialogUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include "tests/app/DialogChecks.h"
#include "tests/support/RectPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(SplashDlg, ShowsTitleLineAndSixLinesOfNotice) {
    CSplashDlg notice(nullptr);
    const DialogBaseUnits units = BaseUnitsOf(notice.font());
    const QPoint frame(CSplashDlg::FRAME, CSplashDlg::FRAME);
    // Dialog units are scaled by the notice's own font first; the frame is added afterwards,
    // unscaled, because it is already in pixels.
    const auto placed = [&](int x, int y, int w, int h) {
        return MapDialogRect(units, x, y, w, h).translated(frame);
    };

    const auto* version = notice.findChild<QLabel*>(QStringLiteral("version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Calvorin Lipomark Version 3.4"));
    ExpectPlaced(version, placed(53, 6, 164, 8));
    ExpectPlaced(notice.findChild<QWidget*>(QStringLiteral("separator")), placed(53, 30, 184, 1));
    QStringList lines;
    // The labels are named from notice1, while i starts at 0. The rows are 8 units apart, so the
    // first is at y = 36 and the sixth at 36 + 8 * 5 = 76, ending at 84 of the 92 units of height.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto* text = notice.findChild<QLabel*>(QStringLiteral("notice%1").arg(i + 1));
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->text().isEmpty());
        EXPECT_FALSE(lines.contains(text->text())) << "a line shown twice";
        lines.append(text->text());
        ExpectPlaced(text, placed(53, 36 + 8 * i, 182, 8));
    }
    const auto* icon = notice.findChild<CIconButton*>(QStringLiteral("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pos(), placed(6, 6, 38, 40).topLeft());
    // The size comes from the icon in pixels, not from dialog units, so only the corner is
    // compared with a mapped rectangle. An icon of 32 by 32 would need a button of 72 by 72.
    EXPECT_EQ(icon->size(), icon->IconSize() * 2 + QSize(8, 8));
    EXPECT_EQ(notice.size(),
              MapDialogRect(units, 0, 0, 237, 92).size() + 2 * QSize(frame.x(), frame.y()));
}

TEST(SplashDlg, ModelessWithoutCaptionCentredOverTheMainWindow) {
    QWidget mainWindow;
    mainWindow.setGeometry(50, 40, 1000, 700);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    CSplashDlg notice(&mainWindow);
    notice.ShowOverMainWindow();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_FALSE(notice.isModal());
    EXPECT_TRUE(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The length is the sum of the horizontal and vertical distances. Two pixels are allowed
    // because the centre of a rectangle is rounded to whole pixels.
    const QPoint offset = notice.frameGeometry().center() - mainWindow.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
}

// A main window with a focused field and a button, the notice over it, and its closer on
// a clock the test sets.
class SplashCloserTest : public ::testing::Test {
protected:
    // The field gets the focus only once its window is active, and the second wait makes sure that
    // showing the notice has left the main window active. A failed ASSERT here keeps the test's
    // body from running.
    void SetUp() override {
        mainWindow.resize(600, 400);
        field = new QLineEdit(&mainWindow);
        field->setGeometry(10, 10, 200, 30);
        button = new QPushButton(QStringLiteral("Go"), &mainWindow);
        button->setGeometry(10, 60, 100, 30);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        mainWindow.show();
        mainWindow.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        field->setFocus();
        notice.ShowOverMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
        closer.Start();
    }

    qint64 now = 10'000;
    QWidget mainWindow;
    // The main window owns the field and the button as their Qt parent, so the fixture doesn't
    // delete them.
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
    int clicks = 0;
    // Members are destroyed in reverse order, and this one must stay below mainWindow: the notice
    // then goes first and leaves its parent's list of children. The other way round, the parent
    // would delete a child that is not on the heap.
    CSplashDlg notice{&mainWindow};
    CSplashCloser closer{&notice, &mainWindow, [this] { return now; }};
};

TEST_F(SplashCloserTest, IdleClosesOnlyAfterMoreThan2500Ms) {
    struct Step {
        qint64 elapsed;
        bool up;
    };
    // The limit itself still counts as idle time allowed: at 2500 the notice is up, at 2501 it is
    // gone. All steps use one closer, so the times must rise.
    const Step steps[] = {{0, true}, {1000, true}, {2500, true}, {2501, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.elapsed);
        now = 10'000 + step.elapsed;
        closer.OnIdle();
        EXPECT_EQ(notice.isVisible(), step.up);
        EXPECT_EQ(closer.IsWatching(), step.up);
    }
}

TEST_F(SplashCloserTest, KeyPressClosesTheNoticeAndStillReachesTheFocus) {
    // The notice leaves the keyboard with the main window's focused field.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == field; }));
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_FALSE(closer.IsWatching());
    EXPECT_EQ(field->text(), QStringLiteral("x"));
}

TEST_F(SplashCloserTest, AnyMouseButtonClosesTheNoticeAndStillActs) {
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SplashCloserTest, RightAndMiddleButtonsCloseItToo) {
    for (Qt::MouseButton which : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(int(which));
        // The round before has hidden the notice, and a closer that has closed it no longer
        // watches, so each round shows it again under a new closer.
        notice.show();
        CSplashCloser again(&notice, &mainWindow, [this] { return now; });
        again.Start();
        QTest::mouseClick(&mainWindow, which, {}, QPoint(300, 300));
        EXPECT_FALSE(notice.isVisible());
    }
}

TEST_F(SplashCloserTest, AfterClosingNothingIsWatched) {
    QTest::keyClick(field, Qt::Key_A);
    ASSERT_FALSE(closer.IsWatching());
    notice.show();
    // This is far beyond the 2500 ms, so a closer still watching would hide the notice at the next
    // OnIdle.
    now += 100'000;
    closer.OnIdle();
    QTest::keyClick(field, Qt::Key_B);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(field->text(), QStringLiteral("ab"));
}

TEST(SplashCloser, WithoutANoticeWatchesNothing) {
    QWidget mainWindow;
    CSplashCloser closer(nullptr, &mainWindow, [] { return qint64(0); });
    closer.Start();
    EXPECT_FALSE(closer.IsWatching());
}

} // namespace
