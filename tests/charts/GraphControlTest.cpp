/*
 * Judges the pie chart by its picture: the tests give a dialog known meal totals, let the event
 * loop lay out the chart, grab the graph as an image and count the large areas of one colour. The
 * text "No data" is looked up in the chart's scene instead, since pixels can't tell what they
 * spell. The event loop has to run after each change, or the old picture would be counted.
 */
#include "framework/GraphControl.h"
#include "charts/MealChartDlg.h"
#include "framework/core/Profile.h"

#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <map>

namespace {

// The number of distinct strong colours that each cover more than minPixels pixels of
// image: the slices of a pie, where the legend's markers and the antialiased edges are
// far smaller.
int LargeColourAreas(const QImage& image, int minPixels) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // White, grey and nearly black pixels are left out here: the background, the text and
            // the lines are not slices.
            if (c.hsvSaturation() > 100 && c.value() > 60)
                ++counts[c.rgb()];
        }
    }
    int areas = 0;
    for (const auto& [rgb, n] : counts)
        areas += n > minPixels;
    return areas;
}

// The slices the chart shows now.
int Slices(CGraphControl& graph) {
    const QImage image = graph.grab().toImage();
    // A slice must cover more than half a percent of the image. At 400 by 300 that is 120000 / 200
    // = 600 pixels.
    return LargeColourAreas(image, image.width() * image.height() / 200);
}

// Whether the chart shows text, visibly, among the items of its scene.
bool ShowsText(CGraphControl& graph, const QString& text) {
    for (QGraphicsItem* item : graph.findChild<QChartView*>()->scene()->items()) {
        auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item);
        if (simple && simple->isVisible() && simple->text() == text)
            return true;
    }
    return false;
}

TEST(GraphControlTest, APieShowsASliceForEachMealWithSomething) {
    struct Case {
        const char* name;
        std::array<std::int32_t, NUM_MEALS> values;
        int slices;
        bool noData;
    };
    // A meal with a value of 0 gets no slice, so the second case shows 3 of 6. With no value
    // anywhere, the text takes the place of the pie.
    const Case cases[] = {
        {"six meals", {30, 20, 40, 25, 50, 35}, 6, false},
        {"three meals", {30, 0, 40, 0, 50, 0}, 3, false},
        {"an empty day", {}, 0, true},
    };
    // The chart starts with total fat.
    ASSERT_TRUE(DeleteProfileKey("Chartivo", "Nutrient"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<CNutrients, NUM_MEALS> totals;
        for (size_t m = 0; m < NUM_MEALS; ++m)
            totals[m][NUT_TOTAL_FAT] = c.values[m];
        CMealChartDlg dlg(totals);
        dlg.show();
        // The chart lays itself out in the event loop.
        QCoreApplication::processEvents();
        auto* graph = dlg.findChild<CGraphControl*>(QStringLiteral("graph"));
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(Slices(*graph), c.slices);
        EXPECT_EQ(ShowsText(*graph, QStringLiteral("No data")), c.noData);
    }
}

TEST(GraphControlTest, ChangingTheNutrientRedrawsThePie) {
    ASSERT_TRUE(DeleteProfileKey("Chartivo", "Nutrient"));
    std::array<CNutrients, NUM_MEALS> totals;
    // The fat values run from 10 to 15, so all six meals have a slice, while only two have
    // cholesterol and none is given omega-3.
    for (size_t m = 0; m < NUM_MEALS; ++m)
        totals[m][NUT_TOTAL_FAT] = 10 + std::int32_t(m);
    totals[1][NUT_CHOLESTEROL] = 40;
    totals[3][NUT_CHOLESTEROL] = 60;
    CMealChartDlg dlg(totals);
    dlg.show();
    QCoreApplication::processEvents();
    auto* graph = dlg.findChild<CGraphControl*>(QStringLiteral("graph"));
    auto* list = dlg.findChild<QComboBox*>(QStringLiteral("nutrientCombo"));

    struct Step {
        int nutrient;
        int slices;
        bool noData;
    };
    // The steps go from no pie to two slices to six, which shows that the text disappears again
    // and that no slices remain from the step before.
    const Step steps[] = {
        {NUT_OMEGA3, 0, true}, {NUT_CHOLESTEROL, 2, false}, {NUT_TOTAL_FAT, 6, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.nutrient);
        // The nutrient's constant serves directly as the row, so the list must keep the order of
        // the constants.
        list->setCurrentIndex(s.nutrient);
        QCoreApplication::processEvents();
        EXPECT_EQ(Slices(*graph), s.slices);
        EXPECT_EQ(ShowsText(*graph, QStringLiteral("No data")), s.noData);
    }
}

} // namespace
