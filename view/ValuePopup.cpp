#include "view/ValuePopup.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <algorithm>

CValuePopup::CValuePopup(QWidget* owner)
    // Input passes through to the window beneath. The hints that X gives every tooltip
    // window are given here at once: added later, they make a new native window, and the
    // new one takes the clicks again.
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                         Qt::WindowDoesNotAcceptFocus),
      m_pOwner(owner) {
    setObjectName(QStringLiteral("valuePopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CValuePopup::Show(const QStringList& lines, QPoint globalPos, PopupAlign align) {
    m_lines = lines;
    // A menu of the lines, never shown, draws them: they look as the owner's other popup
    // menus do, in the toolkit's style and the menus' font.
    QMenu look(m_pOwner);
    for (const QString& line : lines)
        look.addAction(line);
    look.ensurePolished();
    look.resize(look.sizeHint());
    m_face = look.grab();
    resize(look.size());

    QPoint topLeft = globalPos;
    if (align == PopupAlign::Center)
        topLeft.rx() -= width() / 2;
    else if (align == PopupAlign::Right)
        topLeft.rx() -= width();
    // Kept on the screen, as the toolkit keeps a menu.
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    const QRect area = (screen ? screen : m_pOwner->screen())->availableGeometry();
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    topLeft.setY(
        std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    move(topLeft);
    show();
    raise();
    update();
}

void CValuePopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
}

void CValuePopup::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every event of the program passes here while the lines show, to hide them at the
    // first press or key.
    qApp->installEventFilter(this);
}

void CValuePopup::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool CValuePopup::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        if (watched == m_pOwner || watched == m_pOwner->window())
            hide();
        break;
    default:
        break;
    }
    // Only watched: the event goes on to where it was going.
    return false;
}
