#pragma once

#include <QWidget>

#include <functional>

// Runs work once, right before window's first picture: when the window system first shows
// the window, at the size it gives it. A window manager answers a request to maximise
// before it shows the window, so the size is then the maximised one; without a window
// manager the window shows at once at the size asked for. window must have been shown.
// Nothing runs when the window goes first.
void CallBeforeFirstPaint(QWidget* window, std::function<void()> work);

// Runs work once, from the event loop, right after window has been painted for the first
// time (its children are painted with it): start-up work that the first picture does not
// need waits until that picture is done. Nothing runs when the window goes first.
void CallAfterFirstPaint(QWidget* window, std::function<void()> work);
