/*
 * Checks that an image comes back from EncodePixelImage and DecodePixelImage with every pixel in
 * premultiplied form, and that malformed bytes or a missing resource give a null image. The form
 * is width and height, four bytes each, then four bytes for each pixel.
 */
#include "res/PixelImage.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

QImage Sample() {
    // Odd sizes, so that a row stride or a swapped width and height would show.
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Column 0 is fully transparent; elsewhere the alpha falls by row: 255, 195, 135.
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(40 * x, 80 * y, 200, x == 0 ? 0 : 255 - 60 * y));
    }
    return image;
}

QByteArray Header(std::uint32_t width, std::uint32_t height) {
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &width, 4);
    std::memcpy(bytes.data() + 4, &height, 4);
    return bytes;
}

TEST(PixelImage, KeepsEveryPixelOfTheImage) {
    // Premultiplying loses the colour of transparent pixels, so the sample must be converted
    // before it can be compared.
    const QImage expected = Sample().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QByteArray bytes = EncodePixelImage(Sample());
    EXPECT_EQ(bytes.size(), 8 + 5 * 3 * 4);
    const QImage decoded = DecodePixelImage(bytes);
    ASSERT_EQ(decoded.size(), QSize(5, 3));
    EXPECT_EQ(decoded.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(decoded, expected);
}

TEST(PixelImage, BytesOfAnyOtherFormAreNoImage) {
    const QByteArray good = EncodePixelImage(Sample());
    // A side of 0x40000000 pixels needs 2^32 bytes, which a 32-bit product would turn into 0,
    // making the bare header look complete. The PNG case has 8 + 60 = 68 bytes, as many as the
    // good image, so its length alone does not give it away.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", {}},
        {"half a header", good.left(4)},
        {"a header alone", good.left(8)},
        {"a pixel short", good.left(good.size() - 4)},
        {"a byte too many", good + QByteArray(1, '\0')},
        {"no width", Header(0, 3) + QByteArray(0, '\0')},
        {"no height", Header(5, 0)},
        {"a side too large to be a picture", Header(0x40000000u, 1)},
        {"a PNG file", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(60, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(DecodePixelImage(c.bytes).isNull());
    }
}

TEST(PixelImage, AMissingResourceIsNoImage) {
    EXPECT_TRUE(LoadPixelImage(QStringLiteral(":/no/such/picture.argb")).isNull());
}

} // namespace
