#include "tests/view/RealInput.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

QRect AnswerMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& answer) {
    QRect geometry;
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        geometry = menu->geometry();
        answer(*menu);
        answered = true;
        if (QApplication::activePopupWidget() == menu) {
            ADD_FAILURE() << "the menu stayed open";
            menu->close();
        }
    });
    poll.start();
    open();
    // A menu run in a loop of its own is answered by now; one shown without it, or none
    // at all, is waited for here.
    if (!answered)
        (void)QTest::qWaitFor([&] { return answered; }, 2000);
    poll.stop();
    EXPECT_TRUE(answered) << "no menu opened";
    return geometry;
}

void ClickMenuItem(QMenu& menu, const QString& text, Qt::MouseButton button) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            QTest::mouseClick(&menu, button, {}, menu.actionGeometry(action).center());
            return;
        }
    }
    ADD_FAILURE() << "no item " << text.toStdString();
}

void ClickAsWindowSystem(QWidget* widget, QPoint pos) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, pos));
}

void SecondClickAsWindowSystem(QWidget* widget, QPoint pos) {
    // QTest spaces its clicks a double-click interval apart so that they never make a
    // double click by chance; this one is to make one, by the events' times alone.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    ClickAsWindowSystem(widget, pos);
}
