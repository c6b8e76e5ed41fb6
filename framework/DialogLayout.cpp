/*
 * Lays out one dialog's child widgets from template coordinates. The base units are measured once,
 * from the font the dialog has at construction, so a font set later does not change the layout.
 * Text and BlackRect create their widget as a child of the dialog, which owns it, then rely on
 * Place for its name and geometry.
 */
#include "framework/DialogLayout.h"

#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

CDialogLayout::CDialogLayout(QWidget& dialog, QPoint origin)
    : m_dialog(dialog), m_origin(origin), m_units(BaseUnitsOf(dialog.font())) {}

QSize CDialogLayout::ClientSize(int width, int height) const {
    // The origin is left out: this is a size, without the frame around it.
    return MapDialogRect(m_units, 0, 0, width, height).size();
}

void CDialogLayout::Place(QWidget* control, const char* name, int x, int y, int width,
                          int height) const {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(MapDialogRect(m_units, x, y, width, height).translated(m_origin));
}

QLabel* CDialogLayout::Text(const QString& text, const char* name, int x, int y, int width,
                            int height) const {
    auto* label = new QLabel(text, &m_dialog);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, name, x, y, width, height);
    // Measured after Place, which would otherwise set the width back.
    const int needed = label->fontMetrics().horizontalAdvance(text);
    if (needed > label->width())
        label->resize(needed, label->height());
    return label;
}

QWidget* CDialogLayout::BlackRect(const char* name, int x, int y, int width, int height) const {
    auto* rect = new QWidget(&m_dialog);
    rect->setAutoFillBackground(true);
    QPalette black = rect->palette();
    black.setColor(QPalette::Window, Qt::black);
    rect->setPalette(black);
    Place(rect, name, x, y, width, height);
    return rect;
}
