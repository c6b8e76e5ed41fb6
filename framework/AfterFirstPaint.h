#pragma once

#include <QWidget>

#include <functional>

// Runs work once, from the event loop, right after window has been painted for the first
// time (its children are painted with it): start-up work that the first picture does not
// need waits until that picture is done. Nothing runs when the window goes first.
void CallAfterFirstPaint(QWidget* window, std::function<void()> work);
