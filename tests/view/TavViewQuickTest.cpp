#include "tests/support/FakeModalUi.h"
#include "tests/view/DayViews.h"
#include "tests/view/DayWindows.h"

#include "framework/core/Profile.h"
#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "res/ResourceIds.h"
#include "view/QuickInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

namespace {

constexpr unsigned HERRING = 30;
// The personal file below holds one food, whose basis weight is 30 g; the index after it
// names a food deleted from the file.
constexpr unsigned TRAIL_MIX = NUM_BUILTIN_FOODS;
constexpr unsigned DELETED = NUM_BUILTIN_FOODS + 1;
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
        g_bClickArmed = true;
        std::ofstream(PERSONAL_FILE) << "\"Trail mix\",30,100,20,1,0\n";
        theUserFoodFile.Open(PERSONAL_FILE);
    }
    void TearDown() override {
        theUserFoodFile.Close();
        std::remove(PERSONAL_FILE);
    }

    CTavView& Open() {
        std::array<CMeal, NUM_MEALS> meals;
        meals[0] = CMeal{{HERRING, 100}, {TRAIL_MIX, 30}, {DELETED, 1}};
        return DayViews::Open(meals);
    }
    bool Checked(unsigned id, int i = 0) {
        CCmdUI cmdUI(id);
        EXPECT_TRUE(View(i).OnCmdMsg(id, &cmdUI));
        EXPECT_TRUE(cmdUI.m_bEnabled);
        return cmdUI.m_bChecked;
    }
    // Presses the button on the band; the point pressed, in screen coordinates.
    QPoint PressOnBand(Qt::MouseButton button, int i = 0) {
        const std::optional<QPoint> at = FreePoint(View(i), true);
        EXPECT_TRUE(at);
        const QPoint global = View(i).mapToGlobal(at.value_or(QPoint()));
        QTest::mousePress(&View(i), button, {}, at.value_or(QPoint()));
        QTest::mouseRelease(&View(i), button, {}, at.value_or(QPoint()));
        return global;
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
        texts.push_back(view.BandCellText(row, BAND_FOOD_ITEM));
        texts.push_back(view.BandCellText(row, BAND_MEAL_TOTAL));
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
        const QPoint pressed = PressOnBand(Qt::RightButton, quick);
        C(typed).TypeAmount(QString::number(c.grams));
        C(typed).Click(C(typed).amountOkButton);

        const FakeModalUi::Call& call = ui.Calls().back();
        ASSERT_EQ(call.kind, FakeModalUi::Kind::Popup);
        EXPECT_EQ(call.menuItems, c.mode == QUICK_GRAM    ? GRAM_ITEMS
                                  : c.mode == QUICK_OUNCE ? OUNCE_ITEMS
                                                          : SERVING_ITEMS);
        // Centred on the pointer with its top at it, chosen by the right button.
        EXPECT_EQ(call.pos, pressed);
        EXPECT_EQ(call.align, PopupAlign::Center);
        EXPECT_EQ(call.button, PopupButton::Right);

        EXPECT_EQ(C(quick).amountEdit->text(), QString::number(c.grams) + "g");
        EXPECT_EQ(Doc(quick).m_meals[0][c.entry].m_nAmount, c.grams);
        EXPECT_EQ(Doc(quick).m_meals, Doc(typed).m_meals);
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
        const auto meals = Doc(i).m_meals;

        ui.AnswerPopup(QString::fromLatin1(c.item));
        PressOnBand(Qt::RightButton, i);

        EXPECT_EQ(Popups(), static_cast<size_t>(i + 1));
        EXPECT_EQ(C(i).amountEdit->text(), shown);
        EXPECT_EQ(BandColumns(View(i)), band);
        EXPECT_EQ(Doc(i).m_meals, meals);
        EXPECT_FALSE(Doc(i).IsModified());
    }
}

TEST_F(QuickInput, TheLeftButtonOpensTheServingsUnlessSwitchedOff) {
    CTavView& view = Open();
    C().ClickItem(C().entryList, 0);
    EXPECT_TRUE(Checked(ID_OPTIONS_LEFT_QUICK_INPUT)); // on when the profile has no key

    ui.AnswerPopup("1.5");
    const QPoint pressed = PressOnBand(Qt::LeftButton);
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(ui.Calls().back().menuItems, SERVING_ITEMS);
    EXPECT_EQ(ui.Calls().back().pos, pressed);
    EXPECT_EQ(ui.Calls().back().align, PopupAlign::Center);
    EXPECT_EQ(ui.Calls().back().button, PopupButton::Left);
    EXPECT_EQ(Doc().m_meals[0][0].m_nAmount, 150);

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

TEST_F(QuickInput, AfterASortedValuePopupTheFirstLeftPressOnlyRearms) {
    Open();
    g_bClickArmed = false; // as the sorted food list's value popup leaves it
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), 0u);
    EXPECT_TRUE(g_bClickArmed);
    ui.AnswerPopup("");
    PressOnBand(Qt::LeftButton);
    EXPECT_EQ(Popups(), 1u);

    // The right button does not look at it.
    g_bClickArmed = false;
    ui.AnswerPopup("");
    PressOnBand(Qt::RightButton);
    EXPECT_EQ(Popups(), 2u);
    EXPECT_FALSE(g_bClickArmed);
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

TEST_F(QuickInput, AnUnknownRightModeGivesAnEmptyMenuAndNoCheckMark) {
    WriteProfileInt(OPTIONS, RIGHT_KEY, 3);
    Open();
    C().ClickItem(C().entryList, 0);
    for (const unsigned id : {ID_OPTIONS_GRAM_QUICK_INPUT, ID_OPTIONS_OUNCE_QUICK_INPUT,
                              ID_OPTIONS_SERVING_QUICK_INPUT})
        EXPECT_FALSE(Checked(id)) << id;
    ui.AnswerPopup("");
    PressOnBand(Qt::RightButton);
    ASSERT_EQ(Popups(), 1u);
    EXPECT_TRUE(ui.Calls().back().menuItems.isEmpty());
    EXPECT_FALSE(Doc().IsModified());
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
        g_bClickArmed = true;
    }

    // Presses button on the view at `at` and, once the menu is open, hands it to answer;
    // the menu's screen geometry as it opened. A menu still open after answer, or none
    // opened within two seconds, fails the test and is closed.
    QRect PressAndAnswer(CTavView& view, QPoint at, Qt::MouseButton button,
                         const std::function<void(QMenu&)>& answer) {
        QRect geometry;
        bool answered = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            geometry = menu->geometry();
            answer(*menu);
            answered = true;
            if (QApplication::activePopupWidget() == menu) {
                ADD_FAILURE() << "the menu stayed open";
                menu->close();
            }
        });
        poll.start();
        QTest::mousePress(&view, button, {}, at);
        QTest::mouseRelease(&view, button, {}, at);
        // A menu run in a loop of its own is answered by now; one shown without it, or
        // none at all, is waited for here.
        if (!answered)
            (void)QTest::qWaitFor([&] { return answered; }, 2000);
        poll.stop();
        EXPECT_TRUE(answered) << "no menu opened";
        return geometry;
    }

    static QAction* Item(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no item " << text.toStdString();
        return menu.actions().value(0);
    }
    static void ClickItem(QMenu& menu, const QString& text, Qt::MouseButton button) {
        QTest::mouseClick(&menu, button, {}, menu.actionGeometry(Item(menu, text)).center());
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
    const QRect grams = PressAndAnswer(
        view, *at, Qt::RightButton, [](QMenu& menu) { ClickItem(menu, "150 g", Qt::RightButton); });
    EXPECT_EQ(grams.top(), pointer.y());
    EXPECT_LE(std::abs(grams.center().x() - pointer.x()), 1) << grams.center().x();
    EXPECT_EQ(controls.amountEdit->text(), "150g");
    EXPECT_EQ(windows.Doc(0).m_meals[0][0].m_nAmount, 150);

    // The left button's menu takes only the left button.
    const QRect servings = PressAndAnswer(view, *at, Qt::LeftButton, [](QMenu& menu) {
        ClickItem(menu, ".5", Qt::RightButton);
        EXPECT_EQ(QApplication::activePopupWidget(), &menu) << "a right click chose";
        ClickItem(menu, "2", Qt::LeftButton);
    });
    EXPECT_EQ(servings.top(), pointer.y());
    EXPECT_LE(std::abs(servings.center().x() - pointer.x()), 1) << servings.center().x();
    EXPECT_EQ(windows.Doc(0).m_meals[0][0].m_nAmount, 200);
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
    EXPECT_EQ(windows.Doc(0).m_meals[0][0].m_nAmount, 100);
}

} // namespace
