#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"
#include "tests/view/RealInput.h"

#include "model/FoodName.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/ButtonFaces.h"
#include "view/FoodListText.h"
#include "view/SortState.h"
#include "view/ValuePopup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory_resource>

namespace {

constexpr int CRUSTACEANS = 1;
constexpr int FISH_OILS = 3;
// The fish oils' cholesterol per 100 g: cod liver oil 570 mg, herring oil 766, menhaden
// oil 521, the concentrated body oils 521, salmon oil 485; their omega-3 192, 119, 217,
// 281 and 353 dg.
constexpr unsigned COD_LIVER_OIL = 126;
constexpr unsigned HERRING_OIL = 127;
constexpr unsigned MENHADEN_OIL = 128;
constexpr unsigned BODY_OILS = 129;
constexpr unsigned SALMON_OIL = 130;

std::vector<std::string> Items(const std::vector<unsigned>& foods) {
    std::vector<std::string> items;
    for (const unsigned food : foods)
        items.push_back(FoodListString(food));
    return items;
}

std::vector<std::string> Strings(const CFoodListBox* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetText(i));
    return items;
}

// Where the lists' popups show: the food list's left edge at its vertical middle, on the
// screen.
QPoint LeftMiddle(const ViewControls& c) {
    const QRect list = c.foodList->geometry();
    return c.view.mapToGlobal(QPoint(list.left(), list.top() + list.height() / 2));
}

// The day's value popup, when it shows.
const CValuePopup* ShownValue(const CTavView& view) {
    const auto* popup = view.findChild<CValuePopup*>();
    return popup && popup->isVisible() ? popup : nullptr;
}

// While it lives, every allocation from the default memory resource fails.
class NoMemory {
public:
    NoMemory() : m_pPrevious(std::pmr::set_default_resource(std::pmr::null_memory_resource())) {}
    ~NoMemory() { std::pmr::set_default_resource(m_pPrevious); }
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;

private:
    std::pmr::memory_resource* m_pPrevious;
};

class Sort : public ::testing::Test {
protected:
    Sort() : view(windows.Open()), c(view) { c.Choose(c.groupCombo, FISH_OILS); }

    // Clicks the sort button and chooses the nutrient from its menu.
    void Run(CBitmapButton* button, const QString& nutrient) {
        ui.AnswerPopup(nutrient);
        c.Click(button);
    }
    int Height() const { return view.screen()->geometry().height(); }
    const SortState& Sorted() const { return view.Browser().Sort(); }
    // The faces of both buttons, as they are to be with the list sorted that way.
    void ExpectFaces(bool sortedUp, bool sortedDown) {
        EXPECT_EQ(c.sortUpButton->Face(), SortUpFace(Height(), sortedUp));
        EXPECT_EQ(c.sortDownButton->Face(), SortDownFace(Height(), sortedDown));
    }
    // The food list shows the group in the order of values, equal values in either order.
    void ExpectOrder(const std::vector<std::vector<unsigned>>& ranks) {
        std::vector<std::string> items = Strings(c.foodList);
        ASSERT_EQ(items.size(), 5u);
        auto at = items.begin();
        for (const auto& rank : ranks) {
            std::vector<std::string> shown(at, at + static_cast<long>(rank.size()));
            std::sort(shown.begin(), shown.end());
            std::vector<std::string> expected = Items(rank);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
            at += static_cast<long>(rank.size());
        }
    }
    const FakeModalUi::Call& LastPopup() const {
        EXPECT_EQ(ui.Calls().back().kind, FakeModalUi::Kind::Popup);
        return ui.Calls().back();
    }
    QPoint FoodListLeftMiddle() const { return LeftMiddle(c); }

    FakeModalUi ui;
    DayWindows windows;
    CTavView& view;
    ViewControls c;
};

TEST_F(Sort, EachButtonsMenuOpensAtTheFoodListsLeftEdgeAndMiddle) {
    struct Case {
        CBitmapButton* button;
        const char* title;
    };
    const Case cases[] = {{c.sortUpButton, "Sort ASCENDING:"},
                          {c.sortDownButton, "Sort DESCENDING:"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        Run(k.button, QString());
        const FakeModalUi::Call& call = LastPopup();
        EXPECT_EQ(call.menuItems,
                  (QStringList{QString::fromLatin1(k.title), "(per 100g of food)", "Total fat",
                               "Saturated fat", "Omega-3", "Cholesterol"}));
        EXPECT_EQ(call.pos, FoodListLeftMiddle());
        EXPECT_EQ(call.align, PopupAlign::Left);
        EXPECT_EQ(call.button, PopupButton::Left);
    }
    // Dismissed, or a title chosen: the list stays as the group filled it.
    Run(c.sortDownButton, QStringLiteral("(per 100g of food)"));
    EXPECT_FALSE(Sorted().bListSorted);
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    ExpectFaces(false, false);
}

TEST_F(Sort, SortingRebuildsTheListInValueOrderWithoutASelection) {
    Run(c.sortUpButton, QStringLiteral("Cholesterol"));
    ExpectOrder({{SALMON_OIL}, {MENHADEN_OIL, BODY_OILS}, {COD_LIVER_OIL}, {HERRING_OIL}});
    EXPECT_EQ(c.foodList->GetCurSel(), -1);
    EXPECT_EQ(ViewControls::Texts(c.foodList).front(), "- Salmon oil ");
    EXPECT_TRUE(Sorted().bListSorted);
    EXPECT_TRUE(Sorted().bSortAscending);
    EXPECT_EQ(Sorted().nSortNutrient, NUT_CHOLESTEROL);
    ExpectFaces(true, false);

    Run(c.sortDownButton, QStringLiteral("Omega-3"));
    ExpectOrder({{SALMON_OIL}, {BODY_OILS}, {MENHADEN_OIL}, {COD_LIVER_OIL}, {HERRING_OIL}});
    EXPECT_FALSE(Sorted().bSortAscending);
    EXPECT_EQ(Sorted().nSortNutrient, NUT_OMEGA3);
    ExpectFaces(false, true);
}

// After another day sorted the other way, refilling this day's list still gives both of its
// buttons their normal faces.
TEST_F(Sort, RefillingAfterAnotherDaySortedTheOtherWayLeavesNoSortedFace) {
    Run(c.sortUpButton, QStringLiteral("Cholesterol"));
    ExpectFaces(true, false);
    ViewControls other(windows.Open());
    other.Choose(other.groupCombo, FISH_OILS);
    ui.AnswerPopup(QStringLiteral("Omega-3"));
    other.Click(other.sortDownButton);
    ASSERT_FALSE(other.view.Browser().Sort().bSortAscending);

    c.Choose(c.groupCombo, CRUSTACEANS);
    ExpectFaces(false, false);
}

TEST_F(Sort, AListOfOneItemIsLeftAsItIs) {
    view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
    c.TypeSearch(QStringLiteral("cod liver"));
    c.Click(c.globalButton);
    ASSERT_EQ(Strings(c.foodList), Items({COD_LIVER_OIL}));
    Run(c.sortUpButton, QStringLiteral("Total fat"));
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    EXPECT_FALSE(Sorted().bListSorted);
    ExpectFaces(false, false);
}

// Beside the list, with its right edge at the list's left edge and its top at the list's
// middle, as a popup menu of the two lines, but not as a menu that takes the next click:
// no popup has the mouse, and nothing is asked of the modal seam.
TEST_F(Sort, ASortedFoodShowsItsValuePer100GramsBesideTheList) {
    Run(c.sortDownButton, QStringLiteral("Total fat"));
    const size_t calls = ui.Calls().size();
    const int row = ViewControls::FindItem(c.foodList, "Cod liver oil");
    c.ClickItem(c.foodList, row);
    const CValuePopup* popup = ShownValue(view);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Lines(), (QStringList{"Total fat:", "1000 dg"}));
    QMenu menu(&view);
    menu.addAction(QStringLiteral("Total fat:"));
    menu.addAction(QStringLiteral("1000 dg"));
    EXPECT_EQ(popup->size(), menu.sizeHint());
    EXPECT_EQ(popup->geometry().topRight() + QPoint(1, 0), FoodListLeftMiddle());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(ui.Calls().size(), calls);
    EXPECT_EQ(c.foodList->GetCurSel(), row);

    Run(c.sortUpButton, QStringLiteral("Cholesterol"));
    c.ClickItem(c.foodList, ViewControls::FindItem(c.foodList, "Cod liver oil"));
    ASSERT_TRUE(ShownValue(view));
    EXPECT_EQ(ShownValue(view)->Lines(), (QStringList{"Cholesterol:", "570 mg"}));
    EXPECT_TRUE(Sorted().bListSorted);
}

// As the toolkit keeps a menu on the screen, so the value: a day window half off the
// screen's left edge still shows it whole.
TEST_F(Sort, TheValueStaysOnTheScreen) {
    Run(c.sortDownButton, QStringLiteral("Total fat"));
    const QRect screen = view.screen()->availableGeometry();
    windows.Main().move(windows.Main().pos() - QPoint(FoodListLeftMiddle().x() - screen.left(), 0));
    c.ClickItem(c.foodList, 0);
    const CValuePopup* popup = ShownValue(view);
    ASSERT_TRUE(popup);
    // Beside the list it would begin left of the screen.
    ASSERT_LT(FoodListLeftMiddle().x() - popup->width(), screen.left());
    EXPECT_EQ(popup->x(), screen.left());
    EXPECT_EQ(popup->y(), FoodListLeftMiddle().y());
}

TEST_F(Sort, AnUnsortedListShowsNoValue) {
    c.ClickItem(c.foodList, 2);
    EXPECT_FALSE(ShownValue(view));
    EXPECT_TRUE(ui.Calls().empty());
}

// The value shows until the next press or key anywhere, or until its window moves; the
// press or key still goes where it was going. A key that selects another food of the
// sorted list shows that food's value in its place.
TEST_F(Sort, TheValueShowsUntilTheNextPressOrKey) {
    struct Case {
        const char* name;
        std::function<void()> next;
        std::function<bool()> wentOn; // the press or key did what it does
        bool showsAgain;
    };
    const Case cases[] = {
        {"a click on I Eat", [&] { c.Click(c.eatButton); },
         [&] { return windows.Doc(0).Meals()[0].size() == 1; }, false},
        {"a key in the food list", [&] { QTest::keyClick(c.foodList, Qt::Key_Down); },
         [&] { return c.foodList->GetCurSel() == 1; }, true},
        {"the window moved", [&] { windows.Main().move(windows.Main().pos() + QPoint(8, 8)); },
         [] { return true; }, false},
    };
    Run(c.sortDownButton, QStringLiteral("Total fat"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.ClickItem(c.foodList, 0);
        ASSERT_TRUE(ShownValue(view));
        c.foodList->setFocus();
        k.next();
        QApplication::processEvents();
        EXPECT_TRUE(k.wentOn());
        EXPECT_EQ(ShownValue(view) != nullptr, k.showsAgain);
    }
}

// Each day keeps its own sort state: a sort in one day neither shows a value in another's
// unsorted list nor ends up cleared when the other refills its list.
TEST_F(Sort, EachDayKeepsItsOwnSortState) {
    CTavView& other = windows.Open();
    ViewControls o(other);
    o.Choose(o.groupCombo, FISH_OILS);
    c.Choose(c.groupCombo, CRUSTACEANS); // this day's list refilled, not sorted
    ui.AnswerPopup(QStringLiteral("Cholesterol"));
    o.Click(o.sortUpButton);

    c.ClickItem(c.foodList, 1);
    EXPECT_FALSE(ShownValue(view));
    EXPECT_FALSE(ShownValue(other));
    EXPECT_FALSE(Sorted().bListSorted);
    ExpectFaces(false, false);

    // The other day refills its list: this day's sort stays.
    c.Choose(c.groupCombo, FISH_OILS);
    Run(c.sortDownButton, QStringLiteral("Omega-3"));
    o.Choose(o.groupCombo, CRUSTACEANS);
    EXPECT_FALSE(other.Browser().Sort().bListSorted);
    EXPECT_TRUE(Sorted().bListSorted);
    ExpectFaces(false, true);
    c.ClickItem(c.foodList, 0);
    ASSERT_TRUE(ShownValue(view));
    EXPECT_EQ(ShownValue(view)->Lines(), (QStringList{"Omega-3:", "353 dg"}));
    EXPECT_FALSE(ShownValue(other));
}

TEST_F(Sort, RefillingTheListFromAGroupOrASearchClearsTheSortedFace) {
    struct Case {
        const char* name;
        std::function<void()> refill;
        bool stillSorted;
    };
    const Case cases[] = {
        {"group chosen", [&] { c.Choose(c.groupCombo, CRUSTACEANS); }, false},
        {"reverse order", [&] { c.Click(c.reverseButton); }, false},
        {"global search",
         [&] {
             view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
             c.TypeSearch(QStringLiteral("oil"));
             c.Click(c.globalButton);
         },
         false},
        {"local search",
         [&] {
             view.OnCmdMsg(ID_OPTIONS_SEARCH_MODE, nullptr);
             c.TypeSearch(QStringLiteral("!herring"));
             c.Click(c.localButton);
         },
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        view.OnCmdMsg(ID_OPTIONS_GROUPS_MODE, nullptr);
        c.Choose(c.groupCombo, c.groupCombo->findText(GroupName(FISH_OILS)));
        Run(c.sortUpButton, QStringLiteral("Total fat"));
        ASSERT_TRUE(Sorted().bListSorted);
        k.refill();
        EXPECT_EQ(Sorted().bListSorted, k.stillSorted);
        ExpectFaces(k.stillSorted, false);
    }
}

TEST_F(Sort, DismissingTheOtherButtonsMenuKeepsTheSort) {
    Run(c.sortDownButton, QStringLiteral("Saturated fat"));
    const std::vector<std::string> sorted = Strings(c.foodList);
    Run(c.sortUpButton, QString());
    EXPECT_FALSE(Sorted().bSortAscending);
    EXPECT_TRUE(Sorted().bListSorted);
    EXPECT_EQ(Strings(c.foodList), sorted);
    ExpectFaces(false, true);
}

TEST_F(Sort, WithoutMemoryForTheRecordsTheListStaysAsItWas) {
    const std::vector<std::string> before = Strings(c.foodList);
    ui.AnswerPopup(QStringLiteral("Total fat")).AnswerMessageBox(MsgResult::Ok);
    {
        const NoMemory noMemory;
        c.Click(c.sortUpButton);
    }
    EXPECT_EQ(ui.MessageTexts(), (std::vector<QString>{"Not enough memory to sort 5 items."}));
    EXPECT_EQ(Strings(c.foodList), before);
    EXPECT_EQ(c.foodList->GetCurSel(), 0);
    EXPECT_FALSE(Sorted().bListSorted);
    ExpectFaces(false, false);
}

// The real menus and the window system's clicks: the sorted value takes no click, so what
// the next click lands on does its work at once.
class SortedValueEndToEnd : public ::testing::Test {
protected:
    // A day whose fish oils are sorted by total fat, chosen from the real sort menu.
    ViewControls SortedDay() {
        ViewControls c(windows.Open());
        c.Choose(c.groupCombo, FISH_OILS);
        AnswerMenu([&] { c.Click(c.sortDownButton); },
                   [](QMenu& menu) { ClickMenuItem(menu, QStringLiteral("Total fat")); });
        EXPECT_TRUE(c.view.Browser().Sort().bListSorted);
        return c;
    }
    static QPoint Row(const ViewControls& c, int row) {
        return c.foodList->visualRect(c.foodList->model()->index(row, 0)).center();
    }

    DayWindows windows;
};

TEST_F(SortedValueEndToEnd, TheClickAfterTheValueGoesWhereItLands) {
    struct Case {
        const char* name;
        std::function<void(ViewControls&)> next; // while the value of row 0 shows
        std::function<void(ViewControls&)> check;
    };
    const Case cases[] = {
        {"I Eat eats at once",
         [](ViewControls& c) { ClickAsWindowSystem(c.eatButton, c.eatButton->rect().center()); },
         [](ViewControls& c) {
             ASSERT_EQ(c.entryList->GetCount(), 1);
             EXPECT_EQ(c.entryList->GetText(0),
                       EntryListString(FoodNameIndex(c.foodList->GetText(0))));
         }},
        {"another food is chosen at once and shows its value",
         [](ViewControls& c) { ClickAsWindowSystem(c.foodList->viewport(), Row(c, 2)); },
         [](ViewControls& c) {
             EXPECT_EQ(c.foodList->GetCurSel(), 2);
             const CValuePopup* popup = ShownValue(c.view);
             ASSERT_TRUE(popup);
             EXPECT_EQ(popup->Lines(), (QStringList{"Total fat:", "1000 dg"}));
             EXPECT_EQ(c.entryList->GetCount(), 0);
         }},
        {"a double click eats the food",
         [](ViewControls& c) { SecondClickAsWindowSystem(c.foodList->viewport(), Row(c, 0)); },
         [](ViewControls& c) {
             EXPECT_EQ(c.entryList->GetCount(), 1);
             EXPECT_EQ(c.foodList->GetCurSel(), 0);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ViewControls c = SortedDay();
        bool done = false;
        bool grabbed = false;
        QTimer::singleShot(0, [&] {
            grabbed = QApplication::activePopupWidget() != nullptr;
            k.next(c);
            done = true;
        });
        ClickAsWindowSystem(c.foodList->viewport(), Row(c, 0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 2000));
        EXPECT_FALSE(grabbed) << "the value had the mouse";
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        k.check(c);
    }
}

} // namespace
