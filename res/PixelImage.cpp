/*
 * Converts images to and from a flat block of bytes, a size header followed by tightly packed
 * pixel rows. Loading fetches a resource's bytes and passes them to the decoder, which checks the
 * header and length before copying any pixels.
 */
#include "res/PixelImage.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qsizetype kHeaderBytes = 2 * sizeof(std::uint32_t);
// Far above any picture of the program, low enough that width * height * 4 fits easily.
constexpr std::uint32_t kMaxSide = 4096;

} // namespace

QByteArray EncodePixelImage(const QImage& image) {
    const QImage pixels = image.convertToFormat(kFormat);
    const std::uint32_t header[2] = {std::uint32_t(pixels.width()), std::uint32_t(pixels.height())};
    // A 24 by 24 image has rows of 96 bytes and takes 8 + 96 * 24 = 2312 bytes in all.
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray bytes(kHeaderBytes + rowBytes * pixels.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), header, kHeaderBytes);
    // Rows are copied singly because a QImage's line stride may differ from the packed row length.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(bytes.data() + kHeaderBytes + y * rowBytes, pixels.constScanLine(y), rowBytes);
    return bytes;
}

QImage DecodePixelImage(const QByteArray& bytes) {
    if (bytes.size() < kHeaderBytes)
        return {};
    std::uint32_t header[2];
    std::memcpy(header, bytes.constData(), kHeaderBytes);
    const auto [width, height] = header;
    // Checked before the sizes are multiplied or an image is allocated.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    // The length must match exactly, so both truncated data and trailing bytes are refused.
    if (bytes.size() != kHeaderBytes + rowBytes * qsizetype(height))
        return {};
    QImage image(int(width), int(height), kFormat);
    if (image.isNull())
        return {};
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + kHeaderBytes + y * rowBytes, rowBytes);
    return image;
}

QImage LoadPixelImage(const QString& path) {
    const QResource resource(path);
    return resource.isValid() ? DecodePixelImage(resource.uncompressedData()) : QImage();
}
