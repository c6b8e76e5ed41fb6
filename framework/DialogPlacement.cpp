/*
 * Centres a dialog by its outer frame, and leaves it alone when there is no other window to centre
 * over.
 */
#include "framework/DialogPlacement.h"

#include <QApplication>
#include <QWidget>

void CentreOverOwner(QWidget& dialog, const QWidget* owner) {
    const QWidget* over = owner ? owner->window() : QApplication::activeWindow();
    if (!over || over == &dialog)
        return;
    QRect frame = dialog.frameGeometry();
    frame.moveCenter(over->frameGeometry().center());
    dialog.move(frame.topLeft());
}
