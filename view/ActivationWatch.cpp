#include "view/ActivationWatch.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

CActivationWatch::CActivationWatch(QMdiSubWindow* frame, std::function<void()> onActivate,
                                   QObject* parent)
    : QObject(parent), m_frame(frame), m_onActivate(std::move(onActivate)) {
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                if (!(newState & Qt::WindowActive))
                    return;
                const Qt::WindowStates sized = Qt::WindowMinimized | Qt::WindowMaximized;
                const bool becameActive = !(oldState & Qt::WindowActive);
                const bool restored = (oldState & sized) && !(newState & sized);
                if (becameActive || (restored && !FocusInAnotherWindow()))
                    Activated();
            });
    frame->installEventFilter(this);
}

void CActivationWatch::NoteFocusIn(QWidget* control, Qt::FocusReason reason) {
    if (reason != Qt::MouseFocusReason)
        return;
    m_clickFocus = control;
    QTimer::singleShot(0, this, [this] { m_clickFocus = nullptr; });
}

bool CActivationWatch::IsActive() const {
    const QMdiArea* area = m_frame->mdiArea();
    return area && area->activeSubWindow() == m_frame;
}

bool CActivationWatch::FocusInAnotherWindow() const {
    // While another window takes over, this one is still the active one for a moment, and
    // is restored and moved; the focus is in the other one by then.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(w))
            return w != m_frame;
    }
    return false;
}

bool CActivationWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_frame)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press on the title bar or the border: on the controls it goes to them.
        Activated();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // A maximised window is sized with the main window, which activates nothing.
        if (IsActive() && !(m_frame->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
            !FocusInAnotherWindow())
            Activated();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CActivationWatch::Activated() {
    if (!m_clickFocus) {
        m_onActivate();
        return;
    }
    // The window, made active, gives the focus back to the control it had before; the
    // control clicked keeps it.
    if (QApplication::focusWidget() != m_clickFocus)
        m_clickFocus->setFocus(Qt::MouseFocusReason);
}
