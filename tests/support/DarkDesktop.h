#pragma once

#include "framework/ReadableColor.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace darkdesktop {

// A dark desktop's palette, as a theme's darker colour scheme gives it: light texts on dark
// windows, fields and buttons.
inline QPalette DarkPalette() {
    QPalette p(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, Qt::white);
        p.setColor(g, QPalette::Text, Qt::white);
        p.setColor(g, QPalette::ButtonText, Qt::white);
        p.setColor(g, QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return p;
}

// While it lives, the application has the dark palette, for the application and, as a
// desktop theme gives them, for labels, buttons and fields of their own, and an application
// style sheet as a theme may set; afterwards the palette and style sheet it had.
class DarkDesktop {
public:
    DarkDesktop() : m_palette(QApplication::palette()), m_styleSheet(qApp->styleSheet()) {
        QApplication::setPalette(DarkPalette());
        for (const char* type :
             {"QLabel", "QAbstractButton", "QPushButton", "QLineEdit", "QComboBox", "QGroupBox"})
            QApplication::setPalette(DarkPalette(), type);
        qApp->setStyleSheet(QStringLiteral("QToolTip { border: 1px solid white; }"));
    }
    ~DarkDesktop() {
        qApp->setStyleSheet(m_styleSheet);
        QApplication::setPalette(m_palette);
    }
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

private:
    QPalette m_palette;
    QString m_styleSheet;
};

// The least contrast of an enabled label's text in the dialog against the dialog's
// background, which shows behind its labels; 21 when it has none.
inline double LeastLabelContrast(const QWidget& dialog) {
    double least = 21;
    const QColor background = dialog.palette().color(QPalette::Active, QPalette::Window);
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isEnabled() && !label->text().isEmpty())
            least = std::min(
                least, ContrastRatio(label->palette().color(QPalette::Active, QPalette::WindowText),
                                     background));
    return least;
}

} // namespace darkdesktop
