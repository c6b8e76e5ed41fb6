#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

// Input as a person gives it, for tests of what the popups of a day let through.

// Runs open, which is to open a popup menu, and once the menu is open hands it to answer;
// the menu's screen geometry as it opened. A menu still open after answer, or none opened
// within two seconds, fails the test and is closed, so that no test waits for ever.
QRect AnswerMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& answer);
// Clicks the menu's item of that text with button; a menu without it fails the test.
void ClickMenuItem(QMenu& menu, const QString& text, Qt::MouseButton button = Qt::LeftButton);

// A left click at pos of widget, given to its window as the window system gives it: through
// the application's mouse handling, so that a popup that has the mouse takes it.
void ClickAsWindowSystem(QWidget* widget, QPoint pos);
// The same, right after the last click and at the same place, so that the two make a
// double click.
void SecondClickAsWindowSystem(QWidget* widget, QPoint pos);
