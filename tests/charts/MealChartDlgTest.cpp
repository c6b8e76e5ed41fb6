/*
 * Checks the meal chart dialog by what it tells its graph control and by what it leaves in the
 * profile. Several tests hand the dialog a graph that logs its property assignments, act on child
 * widgets found by object name, and compare the log with an expected list in which order counts.
 * The Nutrient entry in the profile is shared state that outlives a dialog, so tests that need a
 * known starting nutrient set or delete it before they make the dialog. The graph is made with
 * new, never deleted here, and read only while its dialog lives.
 */
#include "charts/MealChartDlg.h"
#include "framework/GraphControl.h"
#include "framework/core/Profile.h"
#include "tests/support/FakeModalUi.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A graph control that lists every assignment it is given, in order, as "name value"
// (texts quoted, single-precision values marked f), and can be told to fail at one.
class RecordingGraph : public CGraphControl {
public:
    void SetProperty(const std::string& name, const Value& value) override {
        std::string text = name + ' ';
        // The value is tried as int, then as float; what is left must be a QString, or std::get
        // throws.
        if (const int* n = std::get_if<int>(&value))
            text += std::to_string(*n);
        else if (const float* f = std::get_if<float>(&value))
            text += QString::number(*f).toStdString() + 'f';
        else
            text += '\'' + std::get<QString>(value).toStdString() + '\'';
        // Logged before the failure check, so the assignment that fails is in the log too.
        calls.push_back(text);
        // The text holds at least the blank after the name, so the default empty failAt matches
        // nothing. An assignment that fails does not reach the base class.
        if (text == failAt)
            throw std::runtime_error("graph failed");
        CGraphControl::SetProperty(name, value);
    }

    std::vector<std::string> calls;
    // The full logged text to fail at, value included, such as "DrawMode 3".
    std::string failAt;
};

// In meal order, the same order in which the six GraphData values follow.
const std::vector<std::string> MEAL_LEGEND = {
    "LegendText 'BREAKFAST'", "LegendText 'SNACK - Morning'",
    "LegendText 'LUNCH'",     "LegendText 'SNACK - Afternoon'",
    "LegendText 'DINNER'",    "LegendText 'SNACK - Evening'"};

// A day whose every meal and channel has its own value: meal m, channel c holds
// 100 * (m + 1) + c.
std::array<CNutrients, NUM_MEALS> DistinctTotals() {
    // Channels add less than 100, so no two cells are equal: meal 2, channel 1 holds 301, while
    // meal 1, channel 2 holds 202. A mixed-up index therefore shows in the log.
    std::array<CNutrients, NUM_MEALS> totals;
    for (int m = 0; m < NUM_MEALS; ++m)
        for (int c = 0; c < NUM_NUTRIENTS; ++c)
            totals[size_t(m)][c] = 100 * (m + 1) + c;
    return totals;
}

// The six values of one channel as the recording graph writes them; channel 1 gives "GraphData
// 101f" up to "GraphData 601f". They match because QString::number prints whole numbers this small
// without a point or exponent.
std::vector<std::string> DataOf(int channel) {
    std::vector<std::string> data;
    for (int m = 0; m < NUM_MEALS; ++m)
        data.push_back("GraphData " + std::to_string(100 * (m + 1) + channel) + 'f');
    return data;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An empty optional removes the entry, which differs from storing 0, a valid nutrient. A failed
// ASSERT leaves only this helper; the calling test runs on.
void SetStoredNutrient(std::optional<int> value) {
    if (value)
        ASSERT_TRUE(WriteProfileInt("Chartivo", "Nutrient", *value));
    else
        ASSERT_TRUE(DeleteProfileKey("Chartivo", "Nutrient"));
}

// The child must exist, since the pointer is dereferenced unchecked, and the reference is good
// only as long as the dialog.
QComboBox& NutrientList(CMealChartDlg& dlg) {
    return *dlg.findChild<QComboBox*>(QStringLiteral("nutrientCombo"));
}

TEST(MealChartDlgTest, StartsWithTheStoredNutrientOrTotalFat) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        int channel;
        const char* title;
    };
    // Stored values from 0 to 4 are used as they are; 5, 7, -1 and a missing entry all give
    // channel 1.
    const Case cases[] = {
        {"no entry", std::nullopt, 1, "Total fat Percentage from Each Meal"},
        {"above the last", 7, 1, "Total fat Percentage from Each Meal"},
        {"one past the last", 5, 1, "Total fat Percentage from Each Meal"},
        {"below the first", -1, 1, "Total fat Percentage from Each Meal"},
        {"the first", 0, 0, "Weight Percentage from Each Meal"},
        {"the last", 4, 4, "Cholesterol Percentage from Each Meal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStoredNutrient(c.stored);
        auto* graph = new RecordingGraph;
        CMealChartDlg dlg(DistinctTotals(), graph);
        // Called directly, so the dialog is set up without being shown.
        EXPECT_TRUE(dlg.OnInitDialog());

        EXPECT_EQ(NutrientList(dlg).count(), NUM_NUTRIENTS);
        EXPECT_EQ(NutrientList(dlg).currentIndex(), c.channel);
        EXPECT_EQ(dlg.Nutrient(), c.channel);
        // The whole log is compared: type, point count and title come before the reset, then
        // legends, then data. Opening sends no DrawMode.
        EXPECT_EQ(graph->calls, Join({{"GraphType 2", "NumPoints 6",
                                       std::string("GraphTitle '") + c.title + '\'', "DataReset 1"},
                                      MEAL_LEGEND,
                                      DataOf(c.channel)}));
    }
}

TEST(MealChartDlgTest, TheNutrientListHoldsTheFiveNutrientsInChannelOrder) {
    CMealChartDlg dlg({});
    dlg.OnInitDialog();
    QStringList items;
    for (int i = 0; i < NutrientList(dlg).count(); ++i)
        items << NutrientList(dlg).itemText(i);
    EXPECT_EQ(items,
              QStringList({"Weight", "Total fat", "Saturated fat", "Omega-3", "Cholesterol"}));
}

// The list drops down below its box, whichever nutrient is current, and so never covers
// the chart above it.
TEST(MealChartDlgTest, TheNutrientListDropsBelowTheBoxWhateverNutrientIsCurrent) {
    CMealChartDlg dlg({}, new RecordingGraph);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QComboBox& list = NutrientList(dlg);
    // The first and last items are the extremes: a popup that lined its current row up with the
    // box would sit highest for the last one.
    for (const int current : {NUT_WEIGHT, NUT_CHOLESTEROL}) {
        SCOPED_TRACE(current);
        list.setCurrentIndex(current);
        list.showPopup();
        QWidget* popup = list.view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        // QRect's bottom is the last pixel row inside the box, so a popup that touches the box
        // starts at boxBottom + 1; one row of overlap is accepted as well.
        const int boxBottom = list.mapToGlobal(list.rect().bottomLeft()).y();
        EXPECT_GE(popup->geometry().top(), boxBottom);
        EXPECT_LE(popup->geometry().top(), boxBottom + 1);
        // The list shows every item from the first.
        EXPECT_EQ(list.view()->indexAt(QPoint(1, 1)).row(), 0);
        list.hidePopup();
    }
}

TEST(MealChartDlgTest, ADayWithoutEntriesGivesSixZeros) {
    SetStoredNutrient(std::nullopt);
    auto* graph = new RecordingGraph;
    CMealChartDlg dlg({}, graph);
    dlg.OnInitDialog();
    // The data come last in the log, so its final six entries are the values, whatever set-up
    // calls precede them.
    const std::vector<std::string> data(graph->calls.end() - NUM_MEALS, graph->calls.end());
    EXPECT_EQ(data, std::vector<std::string>(NUM_MEALS, "GraphData 0f"));
}

TEST(MealChartDlgTest, ChangingTheNutrientRedrawsWithNewTitleAndValuesAndTheSameLegend) {
    // Without an entry the list starts at total fat. The starting item must differ from omega-3,
    // because a combo box signals only a real change of index.
    SetStoredNutrient(std::nullopt);
    auto* graph = new RecordingGraph;
    CMealChartDlg dlg(DistinctTotals(), graph);
    dlg.OnInitDialog();
    // Drops the calls made while opening, so that the log below holds the redraw alone.
    graph->calls.clear();

    NutrientList(dlg).setCurrentIndex(NUT_OMEGA3);
    EXPECT_EQ(dlg.Nutrient(), NUT_OMEGA3);
    // No legend, type or point count is sent again, and DrawMode comes last, once title and data
    // are in place.
    EXPECT_EQ(graph->calls, Join({{"DataReset 1", "GraphTitle 'Omega-3 Percentage from Each Meal'"},
                                  DataOf(NUT_OMEGA3),
                                  {"DrawMode 3"}}));
}

TEST(MealChartDlgTest, ItsControlsAreNamedAndTheChartReadsItsTitle) {
    SetStoredNutrient(std::nullopt);
    CMealChartDlg dlg(DistinctTotals(), new RecordingGraph);
    dlg.OnInitDialog();
    // The query can return null for an object without an accessible interface; the marker text
    // stands in for it instead of a null dereference.
    const auto text = [](QObject* object, QAccessible::Text t) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(t) : QStringLiteral("<none>");
    };
    auto* graph = dlg.findChild<CGraphControl*>(QStringLiteral("graph"));
    EXPECT_EQ(text(graph, QAccessible::Name), "Chart of the meals' shares");
    EXPECT_EQ(text(graph, QAccessible::Description), "Total fat Percentage from Each Meal");
    EXPECT_EQ(NutrientList(dlg).accessibleName(), "Nutrient");
    EXPECT_FALSE(text(&NutrientList(dlg), QAccessible::Description).isEmpty());
    EXPECT_EQ(text(dlg.findChild<QPushButton*>(QStringLiteral("printButton")), QAccessible::Name),
              "Print");
    EXPECT_EQ(text(dlg.findChild<QPushButton*>(QStringLiteral("okButton")), QAccessible::Name),
              "OK");

    // The description has to follow the title on a change, not just be set at the start.
    NutrientList(dlg).setCurrentIndex(NUT_OMEGA3);
    EXPECT_EQ(text(graph, QAccessible::Description), "Omega-3 Percentage from Each Meal");
}

TEST(MealChartDlgTest, PrintSetsThePrintStyleAndThenPrints) {
    auto* graph = new RecordingGraph;
    CMealChartDlg dlg({}, graph);
    dlg.OnInitDialog();
    graph->calls.clear();
    dlg.findChild<QPushButton*>(QStringLiteral("printButton"))->click();
    // Order matters: the style has to be set before the DrawMode that prints.
    EXPECT_EQ(graph->calls, std::vector<std::string>({"PrintStyle 1", "DrawMode 5"}));
}

// The stored nutrient changes only when the dialog is closed with OK.
TEST(MealChartDlgTest, OnlyOkKeepsTheChosenNutrient) {
    struct Case {
        const char* name;
        std::function<void(CMealChartDlg&)> close;
        // The nutrient that the next dialog must start with.
        int next;
    };
    const Case cases[] = {
        {"OK", [](CMealChartDlg& d) { d.findChild<QPushButton*>("okButton")->click(); },
         NUT_CHOLESTEROL},
        {"Cancel", [](CMealChartDlg& d) { d.reject(); }, NUT_SAT_FAT},
        {"the close box", [](CMealChartDlg& d) { d.close(); }, NUT_SAT_FAT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saturated fat is neither the default nor the nutrient chosen below, so both a lost entry
        // and an unwanted write would show.
        SetStoredNutrient(NUT_SAT_FAT);
        {
            // The inner scope destroys this dialog before the next one opens, so the next one can
            // learn the choice only from the profile.
            CMealChartDlg dlg({}, new RecordingGraph);
            dlg.show();
            NutrientList(dlg).setCurrentIndex(NUT_CHOLESTEROL);
            c.close(dlg);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(dlg.result(),
                      c.next == NUT_CHOLESTEROL ? QDialog::Accepted : QDialog::Rejected);
        }
        CMealChartDlg next({}, new RecordingGraph);
        next.show();
        EXPECT_EQ(NutrientList(next).currentIndex(), c.next);
        // The fallback -9 matches no expected value, so a missing entry cannot pass for a stored
        // one.
        EXPECT_EQ(GetProfileInt("Chartivo", "Nutrient", -9), c.next);
    }
}

TEST(MealChartDlgTest, AFailingHandlerIsAnInternalErrorAndTheDialogStays) {
    auto* graph = new RecordingGraph;
    // Opening sends no DrawMode 3, so the dialog comes up normally and the failure strikes in the
    // handler of the nutrient change.
    graph->failAt = "DrawMode 3";
    CMealChartDlg dlg(DistinctTotals(), graph);
    dlg.show();
    FakeModalUi ui;
    // Queued before the change, because the message box is answered while setCurrentIndex is still
    // running.
    ui.AnswerMessageBox(MsgResult::Ok);
    NutrientList(dlg).setCurrentIndex(NUT_WEIGHT);
    EXPECT_EQ(ui.MessageTexts(), std::vector<QString>({"Internal application error."}));
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace
