#pragma once

class QWidget;

// Moves dialog so that it stands centred over owner's window, or over the active window
// when owner is null (a dialog run without a parent belongs to the main window).
void CentreOverOwner(QWidget& dialog, const QWidget* owner);
