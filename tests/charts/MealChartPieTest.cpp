// The chart dialog's pie as its graph control draws it: a slice for each meal with some of
// the nutrient shown, the dialog's text in place of a pie of nothing.
#include "charts/MealChartDlg.h"
#include "framework/GraphControl.h"
#include "framework/core/Profile.h"
#include "tests/support/ChartPicture.h"

#include <QComboBox>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

TEST(MealChartPie, ShowsASliceForEachMealWithSomething) {
    struct Case {
        const char* name;
        std::array<std::int32_t, NUM_MEALS> values;
        int slices;
        bool noData;
    };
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

TEST(MealChartPie, ChangingTheNutrientRedrawsThePie) {
    ASSERT_TRUE(DeleteProfileKey("Chartivo", "Nutrient"));
    std::array<CNutrients, NUM_MEALS> totals;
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
    const Step steps[] = {
        {NUT_OMEGA3, 0, true}, {NUT_CHOLESTEROL, 2, false}, {NUT_TOTAL_FAT, 6, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.nutrient);
        list->setCurrentIndex(s.nutrient);
        QCoreApplication::processEvents();
        EXPECT_EQ(Slices(*graph), s.slices);
        EXPECT_EQ(ShowsText(*graph, QStringLiteral("No data")), s.noData);
    }
}

} // namespace
