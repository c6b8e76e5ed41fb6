#include "framework/KeyIndicators.h"

#include "platform/LockKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

// The pane's text is kept in its accessible name, so that it can be blanked and shown again.
void Show(QLabel* pane, bool on) {
    pane->setText(on ? pane->accessibleName() : QString());
}

// A key event goes to the focus widget (or the active window) and then up its parents;
// it is counted at the first of them.
bool IsFirstReceiver(QObject* watched) {
    QWidget* first = QApplication::focusWidget();
    if (!first)
        first = QApplication::activeWindow();
    return watched == first;
}

} // namespace

CKeyIndicators::CKeyIndicators(QLabel* caps, QLabel* num, QLabel* scroll, QObject* parent)
    : QObject(parent), m_pCaps(caps), m_pNum(num), m_pScroll(scroll) {
    qApp->installEventFilter(this);
    Update();
}

void CKeyIndicators::Update() {
    Show(m_pCaps, QueryLockIndicator("Caps Lock").value_or(false));
    Show(m_pNum, QueryLockIndicator("Num Lock").value_or(false));
    Show(m_pScroll, m_bScrollLock);
}

bool CKeyIndicators::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!IsFirstReceiver(watched))
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_ScrollLock &&
            !key->isAutoRepeat())
            m_bScrollLock = !m_bScrollLock;
        Update();
        break;
    }
    case QEvent::ApplicationActivate:
        Update();
        break;
    default:
        break;
    }
    return false;
}
