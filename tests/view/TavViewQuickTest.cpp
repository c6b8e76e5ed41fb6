#include "tests/support/FakeModalUi.h"
#include "tests/support/TestFiles.h"
#include "tests/view/DayViews.h"
#include "tests/view/DayWindows.h"
#include "tests/view/RealInput.h"

#include "framework/core/Profile.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "res/ResourceIds.h"
#include "view/BitmapButton.h"
#include "view/QuickAmounts.h"
#include "view/QuickInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr unsigned HERRING = 30;
constexpr int FISH_OILS = 3;
// The personal file below holds two foods, whose basis weights are 30 g and 30000 g; the
// index after them names a food deleted from the file.
constexpr unsigned TRAIL_MIX = NUM_BUILTIN_FOODS;
constexpr unsigned STOCK_POT = NUM_BUILTIN_FOODS + 1;
constexpr unsigned DELETED = NUM_BUILTIN_FOODS + 2;
constexpr const char* PERSONAL_FILE = "userfood.txt";

const char* const OPTIONS = "Options";
const char* const LEFT_KEY = "Left Button QInput";
const char* const RIGHT_KEY = "Right Button";

const QStringList GRAM_ITEMS = {"10 g",  "25 g",  "50 g",  "75 g",  "100 g",
                                "150 g", "200 g", "250 g", "300 g", "500 g"};
const QStringList OUNCE_ITEMS = {"1 oz.", "2 oz.", "3 oz.", "4 oz.",
                                 "5 oz.", "6 oz.", "7 oz.", "8 oz."};
const QStringList SERVING_ITEMS = {".1",  ".2", ".25", ".33", ".5", ".75",   "1",
                                   "1.5", "2",  "3",   "4",   "5",  " units"};

// A point of the view that no control covers: on the band when low, else in the margins
// of the upper half.
std::optional<QPoint> FreePoint(const CTavView& view, bool low) {
    const int height = view.height();
    for (int step = 4; step < height / 2; step += 4) {
        const int y = low ? height - step : step;
        for (int x = view.width() / 4; x < view.width() * 3 / 4; x += 4) {
            if (!view.childAt(x, y))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

class QuickInput : public ::testing::Test, public DayViews {
public:
    void SetUp() override {
        DeleteProfileKey(OPTIONS, LEFT_KEY);
        DeleteProfileKey(OPTIONS, RIGHT_KEY);
        testfiles::WriteFile(PERSONAL_FILE, "\"Trail mix\",30,100,20,1,0\n"
                                            "\"Stock pot\",30000,900,300,10,2000\n");
        theUserFoodFile.Open(PERSONAL_FILE);
    }
    void TearDown() override {
        theUserFoodFile.Close();
        std::remove(PERSONAL_FILE);
    }

    CTavView& Open() {
        std::array<CMeal, NUM_MEALS> meals;
        meals[0] = CMeal{{HERRING, 100}, {TRAIL_MIX, 30}, {DELETED, 1}, {STOCK_POT, 30000}};
        return DayViews::Open(meals);
    }
    bool Checked(unsigned id, int i = 0) {
        CCmdUI cmdUI(id);
        EXPECT_TRUE(View(i).OnCmdMsg(id, &cmdUI));
        EXPECT_TRUE(cmdUI.m_bEnabled);
        return cmdUI.m_bChecked;
    }
    // Presses the button on the band; the press, its point in screen coordinates.
    PopupPress PressOnBand(Qt::MouseButton button, int i = 0) {
        const std::optional<QPoint> at = FreePoint(View(i), true);
        EXPECT_TRUE(at);
        const QPoint global = View(i).mapToGlobal(at.value_or(QPoint()));
        QTest::mousePress(&View(i), button, {}, at.value_or(QPoint()));
        // The press's time, before the release moves QTest's clock on.
        const auto time = static_cast<quint64>(QTest::lastMouseTimestamp);
        QTest::mouseRelease(&View(i), button, {}, at.value_or(QPoint()));
        return {global, time};
    }
    // Sorts day i's fish oils by total fat and selects the first, so that its value shows.
    void SelectSortedFood(int i = 0) {
        C(i).Choose(C(i).groupCombo, FISH_OILS);
        ui.AnswerPopup(QStringLiteral("Total fat"));
        C(i).Click(C(i).sortDownButton);
        C(i).ClickItem(C(i).foodList, 0);
    }
    size_t Popups() const {
        size_t n = 0;
        for (const FakeModalUi::Call& call : ui.Calls())
            n += call.kind == FakeModalUi::Kind::Popup;
        return n;
    }
};

// What the band's food item and meal total columns show now, row by row.
std::vector<std::string> BandColumns(const CTavView& view) {
    std::vector<std::string> texts;
    for (int row = 0; row < NUM_BAND_ROWS; ++row) {
        texts.push_back(view.Band().CellText(row, BAND_FOOD_ITEM));
        texts.push_back(view.Band().CellText(row, BAND_MEAL_TOTAL));
    }
    return texts;
}

TEST_F(QuickInput, AChoiceIsConfirmedForTheSelectedEntryAsATypedAmount) {
    struct Case {
        const char* name;
        int mode;
        int entry;
        const char* item;
        std::uint16_t grams;
    };
    const Case cases[] = {
        {"150 g of herring", QUICK_GRAM, 0, "150 g", 150},
        {"3 oz", QUICK_OUNCE, 0, "3 oz.", 85},
        {"8 oz", QUICK_OUNCE, 0, "8 oz.", 226},
        {".33 of a built-in food", QUICK_SERVING, 0, ".33", 33},
        {"5 of a built-in food", QUICK_SERVING, 0, "5", 500},
        {".1 of a 30 g personal food", QUICK_SERVING, 1, ".1", 3},
        {".33 of a 30 g personal food", QUICK_SERVING, 1, ".33", 9},
        {".1 of a deleted food", QUICK_SERVING, 2, ".1", 1},
        {"1.5 of a deleted food", QUICK_SERVING, 2, "1.5", 1},
        {"2 of a deleted food", QUICK_SERVING, 2, "2", 2},
    };
    int window = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProfileInt(OPTIONS, RIGHT_KEY, c.mode);
        // The same entry, given its amount once by the menu and once by typing it.
        const int quick = window++;
        const int typed = window++;
        Open();
        Open();
        C(quick).ClickItem(C(quick).entryList, c.entry);
        C(typed).ClickItem(C(typed).entryList, c.entry);

        ui.AnswerPopup(QString::fromLatin1(c.item));
        const PopupPress pressed = PressOnBand(Qt::RightButton, quick);
        C(typed).TypeAmount(QString::number(c.grams));
        C(typed).Click(C(typed).amountOkButton);

        const FakeModalUi::Call& call = ui.Calls().back();
        ASSERT_EQ(call.kind, FakeModalUi::Kind::Popup);
        EXPECT_EQ(call.menuItems, c.mode == QUICK_GRAM    ? GRAM_ITEMS
                                  : c.mode == QUICK_OUNCE ? OUNCE_ITEMS
                                                          : SERVING_ITEMS);
        // Centred on the pointer with its top at it, chosen by the right button, and told
        // the press that opened it.
        EXPECT_EQ(call.pos, pressed.globalPos);
        EXPECT_EQ(call.align, PopupAlign::Center);
        EXPECT_EQ(call.button, PopupButton::Right);
        ASSERT_TRUE(call.openedBy);
        EXPECT_EQ(call.openedBy->globalPos, pressed.globalPos);
        EXPECT_EQ(call.openedBy->timestamp, pressed.timestamp);

        EXPECT_EQ(C(quick).amountEdit->text(), QString::number(c.grams) + "g");
        EXPECT_EQ(Doc(quick).Meals()[0][c.entry].m_nAmount, c.grams);
        EXPECT_EQ(Doc(quick).Meals(), Doc(typed).Meals());
        EXPECT_TRUE(Doc(quick).IsModified());
        EXPECT_EQ(View(quick).Current(), View(typed).Current());
        EXPECT_EQ(View(quick).MealTotal(0), View(typed).MealTotal(0));
        EXPECT_EQ(BandColumns(View(quick)), BandColumns(View(typed)));
    }
}

TEST_F(QuickInput, ChoicesThatChangeNothing) {
    struct Case {
        const char* name;
        bool select;
        const char* item;
    };
    const Case cases[] = {
        {"the units label", true, " units"},
        {"no entry selected", false, "5"},
        {"the menu closed without a choice", true, ""},
    };
    WriteProfileInt(OPTIONS, RIGHT_KEY, QUICK_SERVING);
    int window = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        const int i = window++;
        if (c.select)
            C(i).ClickItem(C(i).entryList, 0);
        const QString shown = C(i).amountEdit->text();
        const std::vector<std::string> band = BandColumns(View(i));
        const auto meals = Doc(i).Meals();

        ui.AnswerPopup(QString::fromLatin1(c.item));
        PressOnBand(Qt::RightButton, i);

        EXPECT_EQ(Popups(), static_cast<size_t>(i + 1));
        EXPECT_EQ(C(i).amountEdit->text(), shown);
        EXPECT_EQ(BandColumns(View(i)), band);
        EXPECT_EQ(Doc(i).Meals(), meals);
        EXPECT_FALSE(Doc(i).IsModified());
    }
}

TEST_F(QuickInput, TheLeftButtonOpensTheServingsUnlessSwitchedOff) {
    CTavView& view = Open();
    C().ClickItem(C().entryList, 0);
    EXPECT_TRUE(Checked(ID_OPTIONS_LEFT_QUICK_INPUT)); // on when the profile has no key

    ui.AnswerPopup("1.5");
    const PopupPress pressed = PressOnBand(Qt::LeftButton);
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(ui.Calls().back().menuItems, SERVING_ITEMS);
    EXPECT_EQ(ui.Calls().back().pos, pressed.globalPos);
    ASSERT_TRUE(ui.Calls().back().openedBy);
    EXPECT_EQ(ui.Calls().back().openedBy->timestamp, pressed.timestamp);
    EXPECT_EQ(ui.Calls().back().align, PopupAlign::Center);
    EXPECT_EQ(ui.Calls().back().button, PopupButton::Left);
    EXPECT_EQ(Doc().Meals()[0][0].m_nAmount, 150);

    // Off: written at once, and a left press opens nothing.
    view.OnCmdMsg(ID_OPTIONS_LEFT_QUICK_INPUT, nullptr);
    EXPECT_EQ(GetProfileInt(OPTIONS, LEFT_KEY, -1), 0);
    EXPECT_FALSE(Checked(ID_OPTIONS_LEFT_QUICK_INPUT));
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), 1u);

    view.OnCmdMsg(ID_OPTIONS_LEFT_QUICK_INPUT, nullptr);
    EXPECT_EQ(GetProfileInt(OPTIONS, LEFT_KEY, -1), 1);
    EXPECT_TRUE(Checked(ID_OPTIONS_LEFT_QUICK_INPUT));
    ui.AnswerPopup("");
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), 2u);
}

TEST_F(QuickInput, AnyNonZeroLeftSettingCountsAsOnAndTheToggleWritesZeroOrOne) {
    WriteProfileInt(OPTIONS, LEFT_KEY, 7);
    CTavView& view = Open();
    EXPECT_TRUE(Checked(ID_OPTIONS_LEFT_QUICK_INPUT));
    ui.AnswerPopup("");
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), 1u);
    view.OnCmdMsg(ID_OPTIONS_LEFT_QUICK_INPUT, nullptr);
    EXPECT_EQ(GetProfileInt(OPTIONS, LEFT_KEY, -1), 0);
}

TEST_F(QuickInput, AfterASortedFoodsValueTheFirstLeftPressOnlyRearms) {
    Open();
    SelectSortedFood();
    const size_t sortMenus = Popups();
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), sortMenus);
    ui.AnswerPopup("");
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), sortMenus + 1);

    // The right button does not look at it: the left one's next press still only rearms.
    C().ClickItem(C().foodList, 1);
    ui.AnswerPopup("");
    PressOnBand(Qt::RightButton);
    EXPECT_EQ(Popups(), sortMenus + 2);
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), sortMenus + 2);
}

// Each day window is armed by itself: another day's sorted value leaves this day's next left
// press opening its menu, and so does a food chosen in an unsorted list.
TEST_F(QuickInput, ASortedValueRearmsOnlyItsOwnWindow) {
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"another day's sorted food", [this] { SelectSortedFood(1); }},
        {"a food of an unsorted list", [this] { C(0).ClickItem(C(0).foodList, 1); }},
    };
    Open();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        const size_t before = Popups();
        ui.AnswerPopup("");
        PressOnBand(Qt::LeftButton, 0);
        EXPECT_EQ(Popups(), before + 1);
    }
}

TEST_F(QuickInput, TheRightButtonModeIsStoredAtOnceAndSharedByEveryWindow) {
    Open();
    Open();
    EXPECT_TRUE(Checked(ID_OPTIONS_GRAM_QUICK_INPUT)); // grams when the profile has no key
    struct Case {
        unsigned command;
        int mode;
        const QStringList& items;
    };
    const Case cases[] = {
        {ID_OPTIONS_OUNCE_QUICK_INPUT, QUICK_OUNCE, OUNCE_ITEMS},
        {ID_OPTIONS_SERVING_QUICK_INPUT, QUICK_SERVING, SERVING_ITEMS},
        {ID_OPTIONS_GRAM_QUICK_INPUT, QUICK_GRAM, GRAM_ITEMS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        View(0).OnCmdMsg(c.command, nullptr);
        EXPECT_EQ(GetProfileInt(OPTIONS, RIGHT_KEY, -1), c.mode);
        for (const unsigned id : {ID_OPTIONS_GRAM_QUICK_INPUT, ID_OPTIONS_OUNCE_QUICK_INPUT,
                                  ID_OPTIONS_SERVING_QUICK_INPUT})
            EXPECT_EQ(Checked(id, 1), id == c.command) << id;
        ui.AnswerPopup("");
        PressOnBand(Qt::RightButton, 1);
        EXPECT_EQ(ui.Calls().back().menuItems, c.items);
    }

    // A third window reads the profile again: what another run left there counts.
    WriteProfileInt(OPTIONS, RIGHT_KEY, QUICK_OUNCE);
    Open();
    EXPECT_TRUE(Checked(ID_OPTIONS_OUNCE_QUICK_INPUT, 0));
    ui.AnswerPopup("");
    PressOnBand(Qt::RightButton, 0);
    EXPECT_EQ(ui.Calls().back().menuItems, OUNCE_ITEMS);
}

// The right button's menu has no items then, and a menu without items is not opened: it
// would show nothing and take the next click.
TEST_F(QuickInput, AnUnknownRightModeOpensNoMenuAndShowsNoCheckMark) {
    WriteProfileInt(OPTIONS, RIGHT_KEY, 3);
    Open();
    C().ClickItem(C().entryList, 0);
    for (const unsigned id : {ID_OPTIONS_GRAM_QUICK_INPUT, ID_OPTIONS_OUNCE_QUICK_INPUT,
                              ID_OPTIONS_SERVING_QUICK_INPUT})
        EXPECT_FALSE(Checked(id)) << id;
    PressOnBand(Qt::RightButton);
    EXPECT_EQ(Popups(), 0u);
    EXPECT_FALSE(Doc().IsModified());
}

// A 30000 g food: three servings and more would be 90000 g and up, more than an entry's
// 16-bit amount holds. They are grayed, and never applied cut to 16 bits (24464 g for "3").
TEST_F(QuickInput, ServingsTooLargeForAnAmountAreGrayedAndNeverApplied) {
    struct Case {
        const char* name;
        int entry; // -1: none selected
        QStringList grayed;
    };
    const Case cases[] = {
        {"a 30000 g food", 3, {"3", "4", "5"}},
        {"a built-in food", 0, {}},
        {"no entry selected", -1, {}},
    };
    WriteProfileInt(OPTIONS, RIGHT_KEY, QUICK_SERVING);
    int window = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = window++;
        Open();
        if (c.entry >= 0)
            C(i).ClickItem(C(i).entryList, c.entry);
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            ui.AnswerPopup("");
            PressOnBand(button, i);
            EXPECT_EQ(ui.Calls().back().grayedItems, c.grayed);
        }
    }

    // A grayed serving's command, were it to come all the same, changes nothing; "2" gives
    // 60000 g whole.
    C(0).ClickItem(C(0).entryList, 3);
    const QString shown = C(0).amountEdit->text();
    for (const unsigned row : {9u, 10u, 11u})
        EXPECT_TRUE(View(0).OnCommand(ID_QUICK_SERVING_FIRST + row));
    EXPECT_EQ(Doc(0).Meals()[0][3].m_nAmount, 30000);
    EXPECT_EQ(C(0).amountEdit->text(), shown);
    EXPECT_FALSE(Doc(0).IsModified());
    ui.AnswerPopup("2");
    PressOnBand(Qt::RightButton, 0);
    EXPECT_EQ(Doc(0).Meals()[0][3].m_nAmount, 60000);
    EXPECT_EQ(C(0).amountEdit->text(), "60000g");
}

TEST_F(QuickInput, PressesOnTheControlsOpenNoMenu) {
    Open();
    C().ClickItem(C().entryList, 0);
    // The fake fails the test on any popup, as none is scripted.
    for (QWidget* control :
         std::initializer_list<QWidget*>{C().entryList->viewport(), C().foodList->viewport(),
                                         C().amountEdit, C().mealCombo, C().groupCombo}) {
        SCOPED_TRACE(control->objectName().toStdString());
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(control, button, {}, QPoint(2, 2));
            QTest::mouseRelease(control, button, {}, QPoint(2, 2));
            QApplication::processEvents();
            // A combo box opens its own list on a press; close it again.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
    }
    EXPECT_EQ(Popups(), 0u);
}

// The real popup menus, answered by clicking them.
class QuickInputEndToEnd : public ::testing::Test {
public:
    void SetUp() override {
        DeleteProfileKey(OPTIONS, LEFT_KEY);
        WriteProfileInt(OPTIONS, RIGHT_KEY, QUICK_GRAM);
    }

    // Presses button on the view at `at` and, once the menu is open, hands it to answer;
    // the menu's screen geometry as it opened (AnswerMenu).
    QRect PressAndAnswer(CTavView& view, QPoint at, Qt::MouseButton button,
                         const std::function<void(QMenu&)>& answer) {
        return AnswerMenu(
            [&] {
                QTest::mousePress(&view, button, {}, at);
                QTest::mouseRelease(&view, button, {}, at);
            },
            answer);
    }

    DayWindows windows;
};

TEST_F(QuickInputEndToEnd, MenusOpenCentredUnderThePointerAndTakeTheirButtons) {
    CTavView& view = windows.Open(std::array<CMeal, NUM_MEALS>{CMeal{{HERRING, 100}}});
    ViewControls controls(view);
    controls.ClickItem(controls.entryList, 0);
    const std::optional<QPoint> at = FreePoint(view, false);
    ASSERT_TRUE(at);
    const QPoint pointer = view.mapToGlobal(*at);

    // The right button's menu takes the right button.
    const QRect grams = PressAndAnswer(view, *at, Qt::RightButton, [](QMenu& menu) {
        ClickMenuItem(menu, "150 g", Qt::RightButton);
    });
    EXPECT_EQ(grams.top(), pointer.y());
    EXPECT_LE(std::abs(grams.center().x() - pointer.x()), 1) << grams.center().x();
    EXPECT_EQ(controls.amountEdit->text(), "150g");
    EXPECT_EQ(windows.Doc(0).Meals()[0][0].m_nAmount, 150);

    // The left button's menu takes only the left button.
    const QRect servings = PressAndAnswer(view, *at, Qt::LeftButton, [](QMenu& menu) {
        ClickMenuItem(menu, ".5", Qt::RightButton);
        EXPECT_EQ(QApplication::activePopupWidget(), &menu) << "a right click chose";
        ClickMenuItem(menu, "2", Qt::LeftButton);
    });
    EXPECT_EQ(servings.top(), pointer.y());
    EXPECT_LE(std::abs(servings.center().x() - pointer.x()), 1) << servings.center().x();
    EXPECT_EQ(windows.Doc(0).Meals()[0][0].m_nAmount, 200);
}

TEST_F(QuickInputEndToEnd, APressOnAControlOpensNoMenu) {
    CTavView& view = windows.Open(std::array<CMeal, NUM_MEALS>{CMeal{{HERRING, 100}}});
    ViewControls controls(view);
    controls.ClickItem(controls.entryList, 0);
    const QPoint onList = controls.entryList->mapTo(&view, QPoint(4, 4));
    ASSERT_EQ(view.childAt(onList), controls.entryList->viewport());
    // A menu opened by mistake is closed again, so that the test fails instead of waiting.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ADD_FAILURE() << "a menu opened";
            popup->close();
        }
    });
    guard.start(50);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(&view, button, {}, onList);
        QTest::mouseRelease(&view, button, {}, onList);
    }
    QTest::qWait(60);
    EXPECT_EQ(windows.Doc(0).Meals()[0][0].m_nAmount, 100);
}

// A mouse event at a screen point of widget, at the given time.
void SendMouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint global,
               quint64 time) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, widget.mapFromGlobal(QPointF(global)), QPointF(global), button, held,
                      Qt::NoModifier);
    event.setTimestamp(time);
    QApplication::sendEvent(&widget, &event);
}

// The menus open under the pointer, their first item within the double-click distance of
// it: the second press of a double click on the background must not choose that item.
TEST_F(QuickInputEndToEnd, TheSecondPressOfADoubleClickChoosesNothing) {
    WriteProfileInt(OPTIONS, RIGHT_KEY, QUICK_SERVING); // both buttons' menus start with ".1"
    CTavView& view = windows.Open(std::array<CMeal, NUM_MEALS>{CMeal{{HERRING, 100}}});
    ViewControls controls(view);
    controls.ClickItem(controls.entryList, 0);
    const std::optional<QPoint> at = FreePoint(view, false);
    ASSERT_TRUE(at);
    const QPoint pointer = view.mapToGlobal(*at);
    const QStyleHints* hints = QGuiApplication::styleHints();
    const auto interval = static_cast<quint64>(hints->mouseDoubleClickInterval());
    const int distance = hints->mouseDoubleClickDistance();

    struct Case {
        const char* name;
        Qt::MouseButton opening; // the second press is the left button's
        quint64 after;           // its time after the opening press
        int down;                // how far below the pointer it lands
        bool chooses;
    };
    const Case cases[] = {
        {"a double click", Qt::LeftButton, interval - 1, 0, false},
        {"a double click, the hand moved a little", Qt::LeftButton, 1, distance, false},
        {"a right press, then a left one", Qt::RightButton, 1, 0, false},
        {"a press after the interval", Qt::LeftButton, interval, 0, true},
        {"a press beyond the distance", Qt::LeftButton, 1, distance + 1, true},
    };
    quint64 opened = 1'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened += 10 * interval;
        view.OnCommand(ID_QUICK_SERVING_FIRST + 6); // "1": the herring's 100 g again
        AnswerMenu(
            [&] { SendMouse(view, QEvent::MouseButtonPress, c.opening, pointer, opened); },
            [&](QMenu& menu) {
                SendMouse(menu, QEvent::MouseButtonRelease, c.opening, pointer, opened + 1);
                const QRect first =
                    menu.actionGeometry(menu.actions().constFirst()).translated(menu.pos());
                ASSERT_LE(first.top() - pointer.y(), distance);
                const QPoint second = QPoint(pointer.x(), pointer.y() + c.down);
                // A hand's small moves before it presses, as a real double click has.
                for (int i = 0; i < 8; ++i)
                    SendMouse(menu, QEvent::MouseMove, Qt::NoButton, second + QPoint(i % 2, 0),
                              opened + 2);
                // The application marks a second press within both limits as a
                // double click as well.
                const quint64 pressed = opened + c.after;
                SendMouse(menu, QEvent::MouseButtonPress, Qt::LeftButton, second, pressed);
                if (c.opening == Qt::LeftButton && c.after < interval && c.down <= distance)
                    SendMouse(menu, QEvent::MouseButtonDblClick, Qt::LeftButton, second, pressed);
                SendMouse(menu, QEvent::MouseButtonRelease, Qt::LeftButton, second, pressed + 1);
                if (!c.chooses) {
                    EXPECT_EQ(QApplication::activePopupWidget(), &menu);
                    menu.close();
                }
            });
        EXPECT_EQ(windows.Doc(0).Meals()[0][0].m_nAmount, c.chooses ? 10 : 100);
    }
}

// With a right-button list the program does not know, the right button's menu has no
// items: it is not opened, and the next click goes where it lands at once.
TEST_F(QuickInputEndToEnd, AMenuWithoutItemsTakesNoClick) {
    WriteProfileInt(OPTIONS, RIGHT_KEY, 7);
    CTavView& view = windows.Open(std::array<CMeal, NUM_MEALS>{CMeal{{HERRING, 100}}});
    ViewControls controls(view);
    controls.ClickItem(controls.entryList, 0);
    const std::optional<QPoint> at = FreePoint(view, false);
    ASSERT_TRUE(at);
    // The click on "I &Eat" comes while anything the press opened would be up.
    bool clicked = false;
    bool grabbed = false;
    QTimer::singleShot(0, [&] {
        grabbed = QApplication::activePopupWidget() != nullptr;
        ClickAsWindowSystem(controls.eatButton, controls.eatButton->rect().center());
        clicked = true;
    });
    QTest::mousePress(&view, Qt::RightButton, {}, *at);
    QTest::mouseRelease(&view, Qt::RightButton, {}, *at);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicked; }, 2000));
    EXPECT_FALSE(grabbed) << "an empty menu had the mouse";
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_EQ(windows.Doc(0).Meals()[0].size(), 2u);
}

} // namespace
