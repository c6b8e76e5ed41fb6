/*
 * Scrolls a form view and brings a control into sight when the keyboard moves the focus to it. The
 * view is watched for added children, and its direct child widgets for the focus they receive.
 */
#include "framework/FormScrollArea.h"

#include <QChildEvent>
#include <QFocusEvent>
#include <QScrollBar>

CFormScrollArea::CFormScrollArea(QWidget* view, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // The view fills the window, and draws every pixel of it.
    setWidgetResizable(true);
    setWidget(view);
    setFocusProxy(view);
    // The view makes its controls once it is in the window, after this.
    view->installEventFilter(this);
    for (QObject* child : view->children())
        Watch(child);
}

QSize CFormScrollArea::minimumSizeHint() const {
    // An invalid size sets no minimum, so the window can become smaller than the form.
    return {};
}

void CFormScrollArea::Watch(QObject* child) {
    if (child->isWidgetType())
        child->installEventFilter(this);
}

bool CFormScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        // The child may still be under construction here, so Watch asks no more than whether it is
        // a widget.
        if (event->type() == QEvent::ChildAdded)
            Watch(static_cast<QChildEvent*>(event)->child());
    } else if (event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            ensureWidgetVisible(static_cast<QWidget*>(watched));
            break;
        default:
            break;
        }
    }
    // QScrollArea filters its widget's events itself to follow size and layout changes, so they
    // must reach it.
    return QScrollArea::eventFilter(watched, event);
}
