// Context help on a day as the program shows it: Shift+F1, then a click on a control of the
// day window or of the chart dialog, opens that control's own page of the manual.
#include "tests/app/StartedApp.h"

#include "charts/MealChartDlg.h"
#include "framework/CommandRouter.h"
#include "framework/HelpWindow.h"
#include "framework/MDIChildWnd.h"
#include "framework/core/CommandIds.h"
#include "model/TavDoc.h"
#include "res/ResourceIds.h"
#include "view/ProgramState.h"
#include "view/TavView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The manual's window once it was shown, else null.
CHelpWindow* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CHelpWindow*>(w))
            return window;
    }
    return nullptr;
}

// The page the manual shows, with its place, or nothing.
std::string Shown() {
    const CHelpWindow* window = HelpWindow();
    return window ? window->CurrentUrl().toString().toStdString() : std::string();
}

// Where a person clicks: a point of a widget.
struct Target {
    QWidget* widget;
    QPoint pos;
};

// The program with one new day, its window maximised as the first day's is.
class DayContextHelp : public ::testing::Test {
protected:
    DayContextHelp() {
        EXPECT_TRUE(s.started);
        EXPECT_TRUE(RouteCommand(ID_FILE_NEW));
        QApplication::processEvents();
    }

    CTavView& View() const { return *static_cast<CTavView*>(s.Frame()->MDIGetActive()->GetView()); }
    QWidget* Control(const char* name) const {
        auto* control = View().findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // The widget a press at a control's centre reaches: a list's viewport, else the control.
    Target Centre(const char* name) const {
        QWidget* control = Control(name);
        if (auto* list = qobject_cast<QAbstractItemView*>(control))
            return {list->viewport(), list->viewport()->rect().center()};
        return {control, control->rect().center()};
    }

    // Shift+F1 in the frame, as a person presses it, then a click on target.
    void ClickInContextHelp(const Target& target) {
        s.Frame()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.Frame()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                 : Qt::ArrowCursor,
                  Qt::WhatsThisCursor);
        QTest::mouseClick(target.widget, Qt::LeftButton, {}, target.pos);
    }

    StartedApp s{{QStringLiteral("-e")}};
};

TEST_F(DayContextHelp, EveryControlOfADayOpensItsOwnTopic) {
    const ViewLayout& v = theProgramState.g_viewLayout;
    // Between the entry list's buttons and the food list: the background.
    const QPoint background((v.deleteButton.right + v.foodList.left) / 2,
                            (v.deleteButton.bottom + v.amountEdit.top) / 2);
    struct Case {
        const char* name;
        std::function<Target()> target;
        const char* url;
    };
    const Case cases[] = {
        {"mealCombo", [&] { return Centre("mealCombo"); }, "meal-editing.html#meal-chooser"},
        {"entryList", [&] { return Centre("entryList"); }, "meal-editing.html#entry-list"},
        {"deleteButton", [&] { return Centre("deleteButton"); }, "meal-editing.html#delete"},
        {"amountEdit", [&] { return Centre("amountEdit"); }, "meal-editing.html#amount"},
        {"amountOkButton", [&] { return Centre("amountOkButton"); }, "meal-editing.html#amount"},
        {"groupCombo", [&] { return Centre("groupCombo"); }, "food-list.html#group-chooser"},
        {"foodList", [&] { return Centre("foodList"); }, "food-list.html#food-list"},
        {"eatButton", [&] { return Centre("eatButton"); }, "food-list.html#eat"},
        {"normalButton", [&] { return Centre("normalButton"); }, "food-list.html#order"},
        {"reverseButton", [&] { return Centre("reverseButton"); }, "food-list.html#order"},
        {"sortUpButton", [&] { return Centre("sortUpButton"); }, "sort.html"},
        {"sortDownButton", [&] { return Centre("sortDownButton"); }, "sort.html"},
        {"the band",
         [&] {
             return Target{&View(), v.band.ToQRect().center()};
         },
         "analysis-band.html"},
        {"the background",
         [&] {
             return Target{&View(), background};
         },
         "quick-input.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickInContextHelp(c.target());
        EXPECT_EQ(Shown(), std::string("qrc:/help/") + c.url);
    }
    // The clicks only showed help: "I &Eat" and the order buttons did nothing.
    EXPECT_TRUE(
        static_cast<CTavDoc*>(s.Frame()->MDIGetActive()->GetDocument())->Meals()[0].empty());
    EXPECT_FALSE(s.Frame()->MDIGetActive()->GetDocument()->IsModified());
    EXPECT_EQ(static_cast<QComboBox*>(Control("groupCombo"))->currentText(), "FINFISH");
}

TEST_F(DayContextHelp, TheSearchControlsOpenTheirTopics) {
    ASSERT_TRUE(RouteCommand(ID_OPTIONS_SEARCH_MODE));
    const struct {
        const char* name;
        const char* url;
    } cases[] = {
        {"searchEdit", "search.html#search-field"},
        {"globalButton", "search.html#global"},
        {"localButton", "search.html#local"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickInContextHelp(Centre(c.name));
        EXPECT_EQ(Shown(), std::string("qrc:/help/") + c.url);
    }
}

TEST_F(DayContextHelp, TheDaysWindowAndF1OnAControlOpenTheirTopics) {
    // A second day, in a window of its own size: its title bar is the day's window.
    ASSERT_TRUE(RouteCommand(ID_FILE_NEW));
    QMdiSubWindow* child = s.Frame()->MDIGetActive();
    child->showNormal();
    QApplication::processEvents();
    const int titleBar = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
    ClickInContextHelp({child, QPoint(child->width() / 2, titleBar / 2)});
    EXPECT_EQ(Shown(), "qrc:/help/day-window.html");

    s.Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.Frame()));
    Control("amountEdit")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(Shown(), "qrc:/help/meal-editing.html#amount");
}

TEST_F(DayContextHelp, TheChartDialogOpensItsTopic) {
    bool okStillThere = false;
    s.ui.AnswerDialog([&](QDialog& d) {
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* ok = d.findChild<QPushButton*>(QStringLiteral("okButton"));
        auto* list = d.findChild<QComboBox*>(QStringLiteral("nutrientCombo"));
        EXPECT_TRUE(ok && list);
        if (!ok || !list)
            return int(QDialog::Rejected);
        // The frame's keys do not reach the dialog's window; the help's keys do.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(Shown(), "qrc:/help/nutrient-chart.html");
        okStillThere = d.isVisible() && d.result() == 0;

        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        list->setFocus();
        HelpWindow()->close();
        QTest::keyClick(list, Qt::Key_F1);
        EXPECT_TRUE(HelpWindow() && HelpWindow()->isVisible());
        EXPECT_EQ(Shown(), "qrc:/help/nutrient-chart.html");
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(RouteCommand(ID_VIEW_NUTRIENT_CHART));
    EXPECT_TRUE(okStillThere) << "the click in context help pressed OK";
}

} // namespace
