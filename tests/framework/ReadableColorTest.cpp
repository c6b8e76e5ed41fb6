/*
 * Checks the colour arithmetic that keeps text legible: relative luminance, the contrast ratio
 * built on it, and ReadableOn, which lightens a colour for a dark base. Fixed values pin down the
 * first two, and the later tests then use ContrastRatio to judge the colours ReadableOn returns.
 */
#include "framework/ReadableColor.h"

#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ReadableColor, LuminanceAndContrastAreTheKnownValues) {
    EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::black), 0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(Qt::white), 1);
    // Blue alone weighs 0.0722 in luminance. Against white this gives (1 + 0.05) / (0.0722 +
    // 0.05), about 8.59, and black on white gives 1.05 / 0.05 = 21.
    EXPECT_NEAR(RelativeLuminance(QColor(0, 0, 255)), 0.0722, 1e-4);
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0, 0, 255), Qt::white), 8.59, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::white, QColor(119, 119, 119)), 4.48, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0, 0, 255), Qt::white),
                     ContrastRatio(Qt::white, QColor(0, 0, 255)));
}

// Every colour the food lists draw in, on light bases (kept as they are) and dark ones
// (lighter shades of the same hue that read on them, unless the colour reads already).
TEST(ReadableColor, ListColoursOnLightAndDarkBases) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    const QColor fusionBase = fusion->standardPalette().color(QPalette::Active, QPalette::Base);
    const struct {
        const char* name;
        QColor base;
        bool dark;
    } bases[] = {
        {"white", Qt::white, false},
        {"the default palette's base", fusionBase, false},
        {"light gray", QColor(192, 192, 192), false},
        {"dark scheme base", QColor(0x3d, 0x3d, 0x3d), true},
        {"dark window", QColor(0x2a, 0x2a, 0x2a), true},
        {"black", Qt::black, true},
        {"dark blue", QColor(0, 0, 128), true},
        {"mid gray", QColor(100, 100, 100), true},
    };
    const struct {
        const char* name;
        QColor color;
    } colours[] = {
        {"item blue", QColor(0, 0, 255)},
        {"selected red", QColor(255, 0, 0)},
        {"focus black", QColor(0, 0, 0)},
    };
    for (const auto& b : bases) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(IsDarkBase(b.base), b.dark);
        for (const auto& c : colours) {
            SCOPED_TRACE(c.name);
            const QColor shown = ReadableOn(c.color, b.base);
            // On a light base the colour stays even where it reads poorly: red on light gray has a
            // ratio of only about 2.2.
            if (!b.dark || ContrastRatio(c.color, b.base) >= MIN_TEXT_CONTRAST) {
                EXPECT_EQ(shown, c.color);
                continue;
            }
            EXPECT_GE(ContrastRatio(shown, b.base), MIN_TEXT_CONTRAST);
            EXPECT_GT(shown.lightness(), c.color.lightness());
            // Black has no hue; Qt reports -1 with saturation 0, so its lighter shades must stay
            // gray.
            EXPECT_EQ(shown.hslHue(), c.color.hslHue());
            EXPECT_EQ(shown.hslSaturation(), c.color.hslSaturation());
            // Just light enough: a shade darker no longer reads.
            const QColor darker =
                QColor::fromHsl(shown.hslHue(), shown.hslSaturation(), shown.lightness() - 1);
            EXPECT_LT(ContrastRatio(darker, b.base), MIN_TEXT_CONTRAST);
        }
    }
}

TEST(ReadableColor, AColourThatReadsOnADarkBaseIsKept) {
    // Its ratio on black is about 9, so there is nothing to lighten.
    const QColor lightBlue(160, 160, 255);
    EXPECT_EQ(ReadableOn(lightBlue, Qt::black), lightBlue);
}

} // namespace
