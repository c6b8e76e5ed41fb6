// Build tool: makes the program's bitmaps from their sources. An SVG picture is rendered
// to a square of SIZE pixels; a PNG picture is taken as it is (SIZE "-"). The output is a
// PNG file (for the desktop's icons) or, for a name ending in ".argb", the pixels the
// program reads at start-up without decoding (PixelImage.h).
// Usage: tav_render_icon IN.svg|IN.png SIZE|- OUT.png|OUT.argb
#include "res/PixelImage.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage Render(const QString& in, const QByteArray& sizeArg) {
    if (!in.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return sizeArg == "-" ? QImage(in) : QImage();
    const int size = sizeArg.toInt();
    QSvgRenderer renderer(in);
    if (!renderer.isValid() || size <= 0)
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

bool Save(const QImage& image, const QString& out) {
    if (!out.endsWith(QLatin1String(".argb")))
        return image.save(out, "PNG");
    QFile file(out);
    const QByteArray bytes = EncodePixelImage(image);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN.svg|IN.png SIZE|- OUT.png|OUT.argb\n", argv[0]);
        return 2;
    }
    const QImage image = Render(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: cannot render %s at %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    if (!Save(image, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
