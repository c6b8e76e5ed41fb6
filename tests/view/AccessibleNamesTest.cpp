// What assistive technology reads of a day window: through Qt's accessibility interfaces,
// as a screen reader's bridge asks them, with no bridge running.
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "view/BandText.h"
#include "view/BitmapButton.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int FINFISH = 0;

// A missing interface fails the test here but is still returned as null, so callers that go on to
// use it must check first.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face;
}

// A null interface gives an empty text, so a missing one is reported as a failure without crashing
// the test.
QString Text(QObject* object, QAccessible::Text t) {
    QAccessibleInterface* face = Accessible(object);
    return face ? face->text(t) : QString();
}

class AccessibleNames : public ::testing::Test {
protected:
    // The accessible object that reads a value column of the band.
    QAccessibleInterface* BandColumn(CTavView& view, int column) {
        // The column is looked up by object name, "bandColumn" followed by its index (column 0 is
        // "bandColumn0"), so renaming those widgets breaks the lookup.
        auto* object = view.findChild<QWidget*>(QStringLiteral("bandColumn%1").arg(column));
        EXPECT_NE(object, nullptr);
        return object ? Accessible(object) : nullptr;
    }

    // Declared before the windows so that it outlives them: members are destroyed in reverse
    // order.
    FakeModalUi ui;
    DayWindows windows;
};

TEST_F(AccessibleNames, EveryControlOfTheDayWindowHasADistinctNameAndADescription) {
    CTavView& view = windows.Open();
    const ViewControls c(view);
    const std::pair<QWidget*, const char*> controls[] = {
        {c.mealCombo, "Meal"},
        {c.groupCombo, "Food group"},
        {c.entryList, "Meal entries"},
        {c.foodList, "Foods"},
        {c.deleteButton, "Delete"},
        {c.searchEdit, "Search text"},
        {c.eatButton, "I Eat"},
        {c.amountEdit, "Amount"},
        {c.amountOkButton, "Amt. OK"},
        {c.globalButton, "Global"},
        {c.localButton, "Local"},
        {c.normalButton, "Normal"},
        {c.reverseButton, "Reverse"},
        {c.sortUpButton, "Sort ascending"},
        {c.sortDownButton, "Sort descending"},
    };
    // Equal names collapse in the set, so its final size shows whether the names are all distinct.
    std::set<QString> names;
    for (const auto& [control, name] : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        // On this platform a chooser reads its current item as its name; what it is is
        // read from the label related to it (and from its widget's name elsewhere).
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            EXPECT_EQ(combo->accessibleName(), QString::fromUtf8(name));
            EXPECT_EQ(Text(control, QAccessible::Name), combo->currentText());
            // The label must be the only one, and the check stops the test, because the next line
            // reads the first element.
            const auto labels = Accessible(control)->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0].first->text(QAccessible::Name), QString::fromUtf8(name));
        } else {
            EXPECT_EQ(Text(control, QAccessible::Name), QString::fromUtf8(name));
        }
        EXPECT_FALSE(Text(control, QAccessible::Description).isEmpty());
        // For a chooser this adds the current item, not "Meal" or "Food group", so that item must
        // differ from the other names too.
        names.insert(Text(control, QAccessible::Name));
    }
    for (int column = 0; column < NUM_VALUE_COLUMNS; ++column) {
        QAccessibleInterface* face = BandColumn(view, column);
        ASSERT_NE(face, nullptr);
        names.insert(face->text(QAccessible::Name));
    }
    // The 15 controls and the value columns must each have added a new name; one duplicate makes
    // the set smaller than the sum.
    EXPECT_EQ(names.size(), std::size(controls) + NUM_VALUE_COLUMNS);
}

TEST_F(AccessibleNames, TheBandsColumnsAreAmongTheWindowsAccessibleChildren) {
    CTavView& view = windows.Open();
    QAccessibleInterface* window = Accessible(&view);
    ASSERT_NE(window, nullptr);
    QStringList columns;
    // Keeps the visible static texts in child order. The comparison below therefore also fixes the
    // columns' order and allows no other visible static text among the window's children.
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() == QAccessible::StaticText && !child->state().invisible)
            columns << child->text(QAccessible::Name);
    }
    EXPECT_EQ(columns, (QStringList{"Food Item", "Meal Total", "Day Total"}));
}

TEST_F(AccessibleNames, TheBandReadsEachColumnsValuesWithRowAndUnitAndFollowsEdits) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    QAccessibleInterface* food = BandColumn(view, BAND_FOOD_ITEM);
    QAccessibleInterface* meal = BandColumn(view, BAND_MEAL_TOTAL);
    QAccessibleInterface* day = BandColumn(view, BAND_DAY_TOTAL);
    ASSERT_TRUE(food && meal && day);
    // Without an entry the food column reads "none" in each row, whereas the totals read as zero
    // with their units.
    EXPECT_EQ(food->text(QAccessible::Value),
              "Weight: none; Total fat: none; Saturated fat: none; Omega-3: none; "
              "Cholesterol: none");
    EXPECT_EQ(meal->text(QAccessible::Description),
              "Weight: 0 gram; Total fat: 0 decigram (.1g); Saturated fat: 0 decigram (.1g); "
              "Omega-3: 0 decigram (.1g); Cholesterol: 0 milligram");

    // No amount is given, so the entry weighs 100 gram and the food column reads one unit with the
    // values of that weight.
    c.Eat(GroupName(FINFISH), "Herring, Atlantic");
    EXPECT_EQ(food->text(QAccessible::Value),
              "Weight: 1 unit; Total fat: 90 decigram (.1g); Saturated fat: 20 decigram (.1g); "
              "Omega-3: 17 decigram (.1g); Cholesterol: 60 milligram");
    EXPECT_EQ(meal->text(QAccessible::Value),
              "Weight: 100 gram; Total fat: 90 decigram (.1g); Saturated fat: 20 decigram (.1g); "
              "Omega-3: 17 decigram (.1g); Cholesterol: 60 milligram");
    // The day holds just this one entry, so its total must read the same as the meal's.
    EXPECT_EQ(day->text(QAccessible::Description), meal->text(QAccessible::Description));

    c.TypeAmount(QStringLiteral("150"));
    c.Click(c.amountOkButton);
    // 150 gram is 1.5 units, and the fat grows from 90 to 90 * 1.5 = 135. The interfaces fetched
    // before the edit are asked again, which shows that they follow it. Only the start of the text
    // is compared.
    EXPECT_TRUE(food->text(QAccessible::Value).startsWith("Weight: 1.5 units; Total fat: 135 "))
        << food->text(QAccessible::Value).toStdString();
    EXPECT_TRUE(day->text(QAccessible::Value).startsWith("Weight: 150 gram; Total fat: 135 "))
        << day->text(QAccessible::Value).toStdString();
}

} // namespace
