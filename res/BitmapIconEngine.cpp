/*
 * Painting converts the target rectangle to device pixels and asks pixmap() for that size, which
 * gets the Normal picture first and derives other modes from it. Both steps keep their results in
 * m_shown, so a repeated size and mode needs no loading or scaling.
 */
#include "res/BitmapIconEngine.h"

#include "res/PixelImage.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>

CBitmapIconEngine::CBitmapIconEngine(QList<Bitmap> bitmaps) : m_bitmaps(std::move(bitmaps)) {}

void CBitmapIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    const QPaintDevice* device = painter->device();
    // A 24 by 24 rectangle on a device of ratio 2 asks for 48 by 48 pixels.
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize CBitmapIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return size;
}

QPixmap CBitmapIconEngine::Normal(const QSize& size) {
    const auto key = std::make_tuple(size.width(), size.height(), int(QIcon::Normal));
    if (const auto it = m_shown.constFind(key); it != m_shown.constEnd())
        return *it;
    const int wanted = std::max(size.width(), size.height());
    // The list must not be empty here, which pixmap() checks. With sides 16, 32, 64 and 128, a
    // wanted 48 takes 64 and a wanted 200 keeps this default, 128.
    const Bitmap* source = &m_bitmaps.constLast();
    for (const Bitmap& bitmap : m_bitmaps) {
        if (bitmap.side >= wanted) {
            source = &bitmap;
            break;
        }
    }
    QPixmap picture = QPixmap::fromImage(LoadPixelImage(source->path));
    if (!picture.isNull() && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A null picture is stored too, so a failed load is not tried again for this size.
    m_shown.insert(key, picture);
    return picture;
}

QPixmap CBitmapIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    if (m_bitmaps.isEmpty() || size.isEmpty())
        return {};
    const QPixmap normal = Normal(size);
    if (mode == QIcon::Normal || normal.isNull())
        return normal;
    // The state is not part of the key, so the first look made for a mode serves both On and Off.
    const auto key = std::make_tuple(size.width(), size.height(), int(mode));
    if (const auto it = m_shown.constFind(key); it != m_shown.constEnd())
        return *it;
    // An icon of the one pixmap has the style make the look of the mode from it.
    const QPixmap look = QIcon(normal).pixmap(size, 1.0, mode, state);
    m_shown.insert(key, look);
    return look;
}

QList<QSize> CBitmapIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Bitmap& bitmap : m_bitmaps)
        sizes.append(QSize(bitmap.side, bitmap.side));
    return sizes;
}

QIconEngine* CBitmapIconEngine::clone() const {
    // The copy gets the bitmap list but starts with an empty m_shown.
    return new CBitmapIconEngine(m_bitmaps);
}

QString CBitmapIconEngine::key() const {
    return QStringLiteral("CBitmapIconEngine");
}

bool CBitmapIconEngine::isNull() {
    return m_bitmaps.isEmpty();
}
