// Build tool: renders an SVG picture to a square PNG of the given size, for the program's
// own pictures and the desktop's bitmap icons. Usage: tav_render_icon IN.svg SIZE OUT.png
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s IN.svg SIZE OUT.png\n", argv[0]);
        return 2;
    }
    const int size = QByteArray(argv[2]).toInt();
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "%s: cannot render %s at %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // Stored uncompressed: the program reads these at start, where inflating costs more
    // than the few more bytes of the executable.
    return image.save(QString::fromLocal8Bit(argv[3]), "PNG", 100) ? 0 : 1;
}
