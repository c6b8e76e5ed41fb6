#pragma once

#include <QIconEngine>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <tuple>

// An icon of square bitmaps of a few sizes (PixelImage.h), each read only when first
// shown: an icon made with QIcon::addFile reads every file at once, and start-up would read
// them all. A size between the bitmaps' is drawn from the next larger one (else the
// largest), scaled, so that every size asked for is given. Other modes than Normal are
// made from it by the application's style, as for any icon.
class CBitmapIconEngine : public QIconEngine {
public:
    struct Bitmap {
        int side;
        QString path;
    };
    // bitmaps in increasing size.
    explicit CBitmapIconEngine(QList<Bitmap> bitmaps);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QPixmap Normal(const QSize& size);

    QList<Bitmap> m_bitmaps;
    // What has been shown, by size and mode.
    QMap<std::tuple<int, int, int>, QPixmap> m_shown;
};
