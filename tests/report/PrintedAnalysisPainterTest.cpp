// The printout's fonts and its canvas on a real painter: the default font's line height,
// the five styles, and wrapped text measured as it is drawn.

#include "report/PrintedAnalysisPainter.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The height asked for is the whole line's, as the printer default font's height is, not the
// em's: a font made for 174 units measures 174 units a line.
TEST(PrintedAnalysisPainterTest, DefaultFontIsTimesWithTheLineHeightAskedFor) {
    for (int height : {29, 174, 400}) {
        SCOPED_TRACE(height);
        const QFont font = DefaultPrintFont(height);
        EXPECT_EQ(font.family(), "Times New Roman");
        EXPECT_EQ(font.weight(), QFont::Normal);
        EXPECT_NEAR(QFontMetrics(font).height(), height, 1 + height / 50);
    }
    // Resolved to the metric-compatible serif of the set-up, which a PDF embeds.
    EXPECT_EQ(QFontInfo(DefaultPrintFont(174)).family(), "Liberation Serif");
}

TEST(PrintedAnalysisPainterTest, StylesChangeOnlyWeightAndTheTitlesSize) {
    const QFont base = DefaultPrintFont(160);
    struct Case {
        PrintStyle style;
        int weight;
        int pixelSize;
    };
    const Case cases[] = {
        {PrintStyle::Base, QFont::Normal, base.pixelSize()},
        {PrintStyle::Title, QFont::Black, base.pixelSize() * 5 / 4},
        {PrintStyle::Heavy, QFont::Black, base.pixelSize()},
        {PrintStyle::Bold, QFont::Bold, base.pixelSize()},
        {PrintStyle::Semibold, QFont::DemiBold, base.pixelSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        const QFont font = PrintStyleFont(base, c.style);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.family(), base.family());
    }
    // A chosen font given in points keeps its unit.
    QFont points("Liberation Serif");
    points.setPointSizeF(12);
    EXPECT_DOUBLE_EQ(PrintStyleFont(points, PrintStyle::Title).pointSizeF(), 15);
}

// The text wraps at the rectangle's width: one line where it fits, more where it does not.
TEST(PrintedAnalysisPainterTest, WrappedTextIsMeasuredAtTheRectanglesWidth) {
    QImage image(2000, 2000, QImage::Format_RGB32);
    QPainter painter(&image);
    const QFont base = DefaultPrintFont(30);
    CPainterPrintCanvas canvas(painter, base);
    const int line = QFontMetrics(base, &image).lineSpacing();
    const std::string name = "Croaker, Atlantic [100g x 1.5]";
    EXPECT_LE(canvas.WrappedTextHeight(PrintStyle::Base, {100, 0, 1900, 2000}, name), line);
    EXPECT_GE(canvas.WrappedTextHeight(PrintStyle::Base, {100, 0, 250, 2000}, name), 3 * line);
    EXPECT_GT(canvas.TextWidth(PrintStyle::Bold, "Saturated fat"),
              canvas.TextWidth(PrintStyle::Base, "Saturated fat"));
}

} // namespace
