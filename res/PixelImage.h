#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The program's own bitmaps are stored as their pixels, ready to show: a header of two
// 32-bit numbers (width, height), then the rows of premultiplied ARGB32 pixels, with no
// padding, in the byte order of the machine that builds and runs the program. Start-up
// shows a few dozen of them, and decoding as many PNG pictures cost more than all else
// the toolbar does before its first picture.
//
// The build turns the SVG and PNG sources into this form (tav_render_icon).

// The file's bytes for an image (any format; it is converted).
QByteArray EncodePixelImage(const QImage& image);

// The image a file's bytes hold; a null image for bytes of any other form.
QImage DecodePixelImage(const QByteArray& bytes);

// The image stored as the resource at path (":/..."); null when there is none.
QImage LoadPixelImage(const QString& path);
