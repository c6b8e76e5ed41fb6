#include "app/IconButton.h"

#include "res/Icons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace {

// The stock dark gray of the shadow.
const QColor kShadow(64, 64, 64);

} // namespace

CIconButton::CIconButton(QWidget* parent) : QAbstractButton(parent) {
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
}

QSize CIconButton::IconSize() const {
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    return {side, side};
}

void CIconButton::SizeToIcon() {
    resize(sizeHint());
}

QSize CIconButton::sizeHint() const {
    return IconSize() * 2 + QSize(8, 8);
}

void CIconButton::paintEvent(QPaintEvent*) {
    const QIcon icon = TavProgramIcon();
    if (icon.isNull())
        return;
    const int w = width();
    const int h = height();
    const QRect face(2, 2, w - 8, h - 8);

    // The picture: what lies behind the button, with the icon over it so that its
    // transparent parts keep that background. It is made at the face's own resolution
    // rather than at the icon's size and then stretched, so that the enlarged icon stays
    // sharp: the scalable icon has no pixels to double.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(face.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Window));
    {
        QPainter onPicture(&picture);
        icon.paint(&onPicture, QRect(QPoint(0, 0), face.size()));
    }

    QPainter painter(this);
    // The frame: a black one-pixel outline of (0, 0) to (w - 4, h - 4), its inside white.
    painter.fillRect(QRect(0, 0, w - 4, h - 4), Qt::black);
    painter.fillRect(QRect(1, 1, w - 6, h - 6), Qt::white);
    // The shadow: four pixels at the right and at the bottom, set off by four.
    painter.fillRect(QRect(w - 4, 4, 4, h - 4), kShadow);
    painter.fillRect(QRect(4, h - 4, w - 4, 4), kShadow);
    painter.drawPixmap(face, picture);
}
