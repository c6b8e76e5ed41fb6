#pragma once

#include "framework/ModalUi.h"

#include <QPixmap>
#include <QPoint>
#include <QStringList>
#include <QWidget>

// A few lines of text shown beside a window's controls, drawn as a popup menu of those
// lines is drawn, that take neither the mouse nor the keyboard: a click on them or beside
// them goes to what lies under it, and the first press or key anywhere in the program
// hides them, as does the owner's window moving, changing size, hiding or going inactive.
// Belongs to its owner, which it is shown for and destroyed with.
class CValuePopup : public QWidget {
    Q_OBJECT
public:
    explicit CValuePopup(QWidget* owner);

    // Shows the lines with the top edge at a screen point, placed across it as align says,
    // moved inside the screen where the point lies too near its edge.
    void Show(const QStringList& lines, QPoint globalPos, PopupAlign align);
    // The lines shown last.
    const QStringList& Lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_pOwner;
    QStringList m_lines;
    // The lines as a menu of them draws itself.
    QPixmap m_face;
};
