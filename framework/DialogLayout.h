#pragma once

#include "framework/DialogUnits.h"

#include <QPoint>
#include <QSize>

class QLabel;
class QString;
class QWidget;

// Builds a dialog from its template: controls placed in dialog units of the dialog's font,
// offset by origin (the client area's corner inside a frame the dialog draws itself).
class CDialogLayout {
public:
    explicit CDialogLayout(QWidget& dialog, QPoint origin = {});

    // The client area of width x height units in pixels.
    QSize ClientSize(int width, int height) const;
    // Places control, named name for tests and style sheets, at the rectangle in units.
    void Place(QWidget* control, const char* name, int x, int y, int width, int height) const;
    // A static text, left aligned at the top of its rectangle. A text wider than its
    // rectangle gets the width it needs, so the system font, which runs wider than the
    // templates' font, never cuts it off.
    QLabel* Text(const QString& text, const char* name, int x, int y, int width, int height) const;
    // A black rectangle: the dialogs' separating line.
    QWidget* BlackRect(const char* name, int x, int y, int width, int height) const;

private:
    QWidget& m_dialog;
    QPoint m_origin;
    DialogBaseUnits m_units;
};
