// The printout's fonts and its canvas on a real painter: the default font's line height,
// the five styles, and wrapped text measured as it is drawn.

#include "report/PrintedAnalysisPainter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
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

// The rows and columns of image that hold ink.
QRect Ink(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage White(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The text wraps at the width: one line where it fits, more where it does not, a word wider
// than the width broken at the width; the lines are measured as they are drawn.
TEST(PrintedAnalysisPainterTest, WrappedTextKeepsToItsWidth) {
    const QFont base = DefaultPrintFont(30);
    struct Case {
        const char* name;
        std::string text;
        int width;
        int lines; // at least; exactly where it is 1
    };
    const Case cases[] = {
        {"fits", "Croaker, Atlantic [100g x 1.5]", 1800, 1},
        {"broken at blanks", "Croaker, Atlantic [100g x 1.5]", 150, 3},
        {"a word wider than the width", std::string(60, 'W'), 300, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image = White(2000, 2000);
        QPainter painter(&image);
        CPainterPrintCanvas canvas(painter, base);
        const auto text = canvas.WrapText(PrintStyle::Base, c.width, c.text);
        const std::size_t lines = text->LineCount();
        EXPECT_TRUE(c.lines == 1 ? lines == 1 : lines >= std::size_t(c.lines)) << lines;
        text->Draw(100, 50, 0, lines);
        painter.end();
        const QRect ink = Ink(image);
        EXPECT_GE(ink.left(), 100);
        EXPECT_LT(ink.right(), 100 + c.width);
        EXPECT_GE(ink.top(), 50);
        EXPECT_LT(ink.bottom(), 50 + text->Height(0, lines));
        EXPECT_GE(text->Height(0, lines), int(lines) * QFontMetrics(base, &image).height());
    }
}

// Lines from the middle of a text are drawn with the first of them at the top given, as the
// rest of an entry is at the top of the next page.
TEST(PrintedAnalysisPainterTest, WrappedLinesFromTheMiddleStartAtTheTopGiven) {
    QImage image = White(1000, 1000);
    QPainter painter(&image);
    CPainterPrintCanvas canvas(painter, DefaultPrintFont(30));
    const auto text = canvas.WrapText(PrintStyle::Base, 120, "Croaker Atlantic Dogfish spiny");
    const std::size_t lines = text->LineCount();
    ASSERT_GE(lines, 3u);
    text->Draw(10, 100, 1, lines);
    painter.end();
    const QRect ink = Ink(image);
    EXPECT_GE(ink.top(), 100);
    EXPECT_LT(ink.top(), 100 + text->Height(1, 2) / 2);
    EXPECT_LT(ink.bottom(), 100 + text->Height(1, lines));
}

// The heavier styles of a font the font dialog names by its regular face take the family's
// bold face; the base style keeps the face chosen.
TEST(PrintedAnalysisPainterTest, HeavierStylesTakeTheFamilysBoldFace) {
    struct Case {
        const char* family;
        const char* face;
    };
    const Case fonts[] = {{"Liberation Sans", "Regular"}, {"DejaVu Sans Mono", "Book"}};
    for (const Case& f : fonts) {
        SCOPED_TRACE(f.family);
        const QFont chosen = QFontDatabase::font(f.family, f.face, 12);
        EXPECT_EQ(QFontInfo(PrintStyleFont(chosen, PrintStyle::Base)).styleName(), f.face);
        for (PrintStyle style :
             {PrintStyle::Title, PrintStyle::Heavy, PrintStyle::Bold, PrintStyle::Semibold}) {
            SCOPED_TRACE(static_cast<int>(style));
            const QFontInfo info(PrintStyleFont(chosen, style));
            EXPECT_EQ(info.family(), f.family);
            EXPECT_EQ(info.styleName(), "Bold");
        }
    }
}

// The printout is the same whatever the program's own font: its spacings come from the
// printer's default font, and its texts are set without the screen's settings.
TEST(PrintedAnalysisPainterTest, TheProgramsFontLeavesThePrintoutAlone) {
    const auto draw = [] {
        QImage image = White(1200, 200);
        QPainter painter(&image);
        CPainterPrintCanvas canvas(painter, DefaultPrintFont(60));
        canvas.DrawText(PrintStyle::Base, 10, 10, "AVAVAV WAVE To Ty");
        canvas.DrawTextRight(PrintStyle::Bold, 10, 1150, 100, "AVAVAV WAVE To Ty");
        return image;
    };
    QImage measured = White(10, 10);
    const PrintMetrics metrics = MeasurePrintMetrics(measured);
    const QImage drawn = draw();
    const QFont programs = QGuiApplication::font();
    QFont screen(QStringLiteral("DejaVu Serif"), 20);
    screen.setHintingPreference(QFont::PreferFullHinting);
    screen.setStyleStrategy(QFont::PreferNoShaping);
    QGuiApplication::setFont(screen);
    const PrintMetrics after = MeasurePrintMetrics(measured);
    const QImage drawnAfter = draw();
    QGuiApplication::setFont(programs);
    EXPECT_EQ(after.lineH, metrics.lineH);
    EXPECT_EQ(after.charW, metrics.charW);
    EXPECT_TRUE(drawnAfter == drawn);
}

} // namespace
