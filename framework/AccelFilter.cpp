#include "framework/AccelFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

CAccelFilter::CAccelFilter(QWidget* frame, QList<QKeySequence> keys)
    : QObject(frame), m_pFrame(frame), m_keys(std::move(keys)) {
    qApp->installEventFilter(this);
}

bool CAccelFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_pFrame)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const QKeySequence key(keyEvent->keyCombination().toCombined() & ~Qt::KeypadModifier);
    if (!m_keys.contains(key))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Not overridden: the frame's shortcut takes the key.
        event->ignore();
        return true;
    }
    // The key reached the control, so its shortcut did not fire (its command is disabled):
    // the control still must not take it.
    return true;
}
