// The layer's chart control as a dialog drives it, by named properties, and what it draws.
#include "framework/GraphControl.h"
#include "tests/support/ChartPicture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QString kEmpty = QStringLiteral("Nothing to show");

// A shown control of the size a dialog gives it, with its empty-chart text.
struct ShownGraph {
    ShownGraph() {
        graph.resize(444, 222);
        graph.SetEmptyText(kEmpty);
    }
    void Show() {
        graph.show();
        // The chart lays itself out in the event loop.
        QCoreApplication::processEvents();
    }
    CGraphControl graph;
};

// A pie of the given values, each with a legend entry, drawn.
void SetPie(CGraphControl& graph, const std::vector<float>& values) {
    graph.SetProperty("GraphType", 2);
    // The count goes in before the values, because a value past the last point is dropped.
    graph.SetProperty("NumPoints", static_cast<int>(values.size()));
    graph.SetProperty("GraphTitle", QStringLiteral("Shares"));
    for (std::size_t i = 0; i < values.size(); ++i)
        graph.SetProperty("LegendText", QStringLiteral("point %1").arg(i + 1));
    // Each GraphData fills the next point, so 30, 20, 40 land in points one, two and three. The
    // values must be floats: an int or a string is ignored.
    for (const float value : values)
        graph.SetProperty("GraphData", value);
    // Values are only stored until a DrawMode asks for the chart to be drawn from them.
    graph.SetProperty("DrawMode", 3);
}

TEST(GraphControl, APieHasASliceForEachPointWithAValueAboveZero) {
    struct Case {
        const char* name;
        std::function<void(CGraphControl&)> set;
        int slices;
        // Whether the empty-chart text shows. This does not follow from a slice count of 0: a type
        // that is not drawn has no slices and no text either.
        bool empty;
    };
    const Case cases[] = {
        {"six points",
         [](CGraphControl& g) {
             SetPie(g, {30, 20, 40, 25, 50, 35});
         },
         6, false},
        {"three of six",
         [](CGraphControl& g) {
             SetPie(g, {30, 0, 40, 0, 50, 0});
         },
         3, false},
        {"negative values count as 0",
         [](CGraphControl& g) {
             SetPie(g, {-30, 20, -1, 0, 50, 0});
         },
         2, false},
        {"all 0",
         [](CGraphControl& g) {
             SetPie(g, {0, 0, 0, 0, 0, 0});
         },
         0, true},
        {"all negative",
         [](CGraphControl& g) {
             SetPie(g, {-1, -2});
         },
         0, true},
        {"values past the last point go nowhere",
         [](CGraphControl& g) {
             SetPie(g, {10, 20});
             // Both points are already filled, so 30 and 40 must not add a third or fourth slice.
             g.SetProperty("GraphData", 30.0f);
             g.SetProperty("GraphData", 40.0f);
             g.SetProperty("DrawMode", 3);
         },
         2, false},
        {"a value of the wrong kind is ignored",
         [](CGraphControl& g) {
             g.SetProperty("GraphType", 2);
             g.SetProperty("NumPoints", 2);
             // An int and a string, where SetPie passes floats. Both points stay at 0, so the
             // chart counts as empty.
             g.SetProperty("GraphData", 10);
             g.SetProperty("GraphData", QStringLiteral("20"));
             g.SetProperty("DrawMode", 3);
         },
         0, true},
        {"an unknown name is ignored",
         [](CGraphControl& g) {
             SetPie(g, {10, 20, 30});
             g.SetProperty("GraphColor", 5);
             g.SetProperty("DrawMode", 3);
         },
         3, false},
        {"no other type is drawn",
         [](CGraphControl& g) {
             SetPie(g, {10, 20, 30});
             // The type changes after SetPie has asked for a pie, so this second draw must leave
             // none of its three slices. The values are still there, and the empty text stays
             // away.
             g.SetProperty("GraphType", 1);
             g.SetProperty("DrawMode", 3);
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control for each case, so that no type, point count or value carries over to the
        // next.
        ShownGraph shown;
        c.set(shown.graph);
        shown.Show();
        EXPECT_EQ(Slices(shown.graph), c.slices);
        EXPECT_EQ(ShowsText(shown.graph, kEmpty), c.empty);
    }
}

TEST(GraphControl, ValuesSetAfterADrawShowOnlyAtTheNextDraw) {
    ShownGraph shown;
    SetPie(shown.graph, {10, 20, 30, 40});
    shown.Show();
    ASSERT_EQ(Slices(shown.graph), 4);

    // DataReset sets the values to 0 and starts again at the first point.
    shown.graph.SetProperty("DataReset", 1);
    // Only the first of the four points gets a value again. The four old slices must stay until
    // DrawMode is set, and then one is left.
    shown.graph.SetProperty("GraphData", 5.0f);
    // Gives a wrongly scheduled redraw the chance to happen before the slices are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(Slices(shown.graph), 4);
    shown.graph.SetProperty("DrawMode", 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Slices(shown.graph), 1);

    // A reset with no values after it leaves all points at 0, so the draw ends in the empty text.
    shown.graph.SetProperty("DataReset", 1);
    shown.graph.SetProperty("DrawMode", 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Slices(shown.graph), 0);
    EXPECT_TRUE(ShowsText(shown.graph, kEmpty));
}

TEST(GraphControl, ThePieIsDrawnWhenTheControlFirstShows) {
    ShownGraph shown;
    shown.graph.SetProperty("GraphType", 2);
    shown.graph.SetProperty("NumPoints", 3);
    for (const float value : {10.0f, 20.0f, 30.0f})
        shown.graph.SetProperty("GraphData", value);
    // No DrawMode was set here, so showing the control must be enough to draw the stored values.
    shown.Show();
    EXPECT_EQ(Slices(shown.graph), 3);
}

} // namespace
