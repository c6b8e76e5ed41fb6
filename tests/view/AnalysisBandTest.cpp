/*
 * Drives the analysis band of real day windows and checks it in two ways: by the texts its cells
 * hold and by the pixels of a grabbed view. The tests open windows through DayWindows, act on them
 * through ViewControls or commands, and let FakeModalUi answer the dialogs. Positions come from
 * the layout in theProgramState, which is read once a window is open. The last tests follow the
 * background colour from the dialog into the profile and back to the windows.
 */
#include "tests/support/FakeModalUi.h"
#include "tests/view/DayWindows.h"

#include "framework/core/Profile.h"
#include "model/FoodDatabase.h"
#include "res/ResourceIds.h"
#include "view/ProgramState.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr int FINFISH = 0;
// Food numbers as a meal's entries hold them, paired with an amount in grams: {SALMON, 100} is 100
// grams.
constexpr unsigned HERRING = 30;
constexpr unsigned SALMON = 53;

// Records the regions painted on a widget.
class PaintSpy : public QObject {
public:
    // Qt drops the filter when the spy is destroyed, so a spy local to a test needs no cleanup.
    explicit PaintSpy(QWidget* w) { w->installEventFilter(this); }
    std::vector<QRect> rects;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        // Lets the event go on to the widget, which still has to paint itself.
        return false;
    }
};

class AnalysisBand : public ::testing::Test {
protected:
    std::vector<std::string> Column(CTavView& view, int column) {
        std::vector<std::string> texts;
        for (int r = 0; r < NUM_BAND_ROWS; ++r)
            texts.push_back(view.Band().CellText(r, column));
        return texts;
    }
    // grab() renders the view into a pixmap, so the colour can be read without waiting for a paint
    // on the screen.
    QColor Pixel(CTavView& view, QPoint at) { return view.grab().toImage().pixelColor(at); }
    // Whether some pixel of the rectangle has this colour, give or take `slack` in each
    // channel (small text is smoothed, so its strokes may cover no pixel fully).
    bool Shows(const QImage& image, const WinRect& r, QColor color, int slack = 0) {
        // The right and bottom edges are left out, so an empty rectangle shows no colour at all.
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const QColor p = image.pixelColor(x, y);
                if (std::abs(p.red() - color.red()) <= slack &&
                    std::abs(p.green() - color.green()) <= slack &&
                    std::abs(p.blue() - color.blue()) <= slack)
                    return true;
            }
        }
        return false;
    }

    FakeModalUi ui;
    DayWindows windows;
};

using Texts = std::vector<std::string>;

TEST_F(AnalysisBand, AnEmptyDayShowsZerosAndAnEmptyFoodItemColumn) {
    CTavView& view = windows.Open();
    // An empty food column holds empty texts, not zeros: there is no entry to describe, whereas a
    // total of nothing is 0.
    EXPECT_EQ(Column(view, BAND_FOOD_ITEM), (Texts{"", "", "", "", ""}));
    EXPECT_EQ(Column(view, BAND_MEAL_TOTAL), (Texts{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(Column(view, BAND_DAY_TOTAL), (Texts{"0", "0", "0", "0", "0"}));
}

TEST_F(AnalysisBand, AnEatenFoodShowsOneUnitAndTheValuesOfOneHundredGrams) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    c.Eat(GroupName(FINFISH), "Herring, Atlantic");
    // Right after eating, the weight cell holds "1 unit " with a trailing blank; the blank is part
    // of the expected text.
    EXPECT_EQ(Column(view, BAND_FOOD_ITEM), (Texts{"1 unit ", "90", "20", "17", "60"}));
    EXPECT_EQ(Column(view, BAND_MEAL_TOTAL), (Texts{"100", "90", "20", "17", "60"}));
    // Selected again, the same entry shows its portion count.
    c.ClickItem(c.entryList, 0);
    EXPECT_EQ(view.Band().CellText(0, BAND_FOOD_ITEM), "1.0 units");
}

TEST_F(AnalysisBand, TheFoodItemWeightCellShowsThePortion) {
    struct Case {
        const char* amount;
        const char* portion;
    };
    // A unit is 100 grams: 150 gives 1.5 and 30 gives 0.3. The amounts above ten units show no
    // decimal, so 1250 reads "12 units".
    const Case cases[] = {{"150", "1.5 units"},
                          {"1250", "12 units"},
                          {"30", "0.3 units"},
                          {"100", "1.0 units"},
                          {"2000", "20 units"}};
    CTavView& view = windows.Open();
    ViewControls c(view);
    c.Eat(GroupName(FINFISH), "Salmon, Atlantic");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.amount);
        c.TypeAmount(QString::fromLatin1(k.amount));
        c.Click(c.amountOkButton);
        EXPECT_EQ(view.Band().CellText(0, BAND_FOOD_ITEM), k.portion);
    }
}

TEST_F(AnalysisBand, AColumnChangedByAnEditIsDrawnAtOnce) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    c.Eat(GroupName(FINFISH), "Salmon, Atlantic");
    // Delivers the paints still pending from eating the food, so that the spy records just those
    // caused by the edit.
    QApplication::processEvents();
    PaintSpy spy(&view);
    c.TypeAmount(QStringLiteral("150"));
    c.Click(c.amountOkButton); // no event loop runs in between
    // One single paint must cover the whole column; several partial ones do not count.
    const auto painted = [&](const WinRect& r) {
        return std::any_of(spy.rects.begin(), spy.rects.end(),
                           [&](const QRect& p) { return p.contains(r.ToQRect()); });
    };
    EXPECT_TRUE(painted(theProgramState.g_viewLayout.ValueColumn(BAND_FOOD_ITEM)));
    EXPECT_TRUE(painted(theProgramState.g_viewLayout.ValueColumn(BAND_MEAL_TOTAL)));
    EXPECT_TRUE(painted(theProgramState.g_viewLayout.ValueColumn(BAND_DAY_TOTAL)));
    // 54 for 100 grams becomes 54 * 1.5 = 81 for 150 grams.
    EXPECT_EQ(view.Band().CellText(1, BAND_DAY_TOTAL), "81");
}

TEST_F(AnalysisBand, AFullPaintDrawsTheSelectedEntrysPortionCount) {
    CTavView& view = windows.Open();
    ViewControls c(view);
    c.Eat(GroupName(FINFISH), "Salmon, Atlantic");
    // The paint alone turns the "1 unit " left by eating into the portion count; the entry is not
    // clicked.
    view.repaint();
    EXPECT_EQ(view.Band().CellText(0, BAND_FOOD_ITEM), "1.0 units");
    EXPECT_EQ(view.Band().CellText(1, BAND_FOOD_ITEM), "54");
}

TEST_F(AnalysisBand, APaintWithoutASelectionLeavesTheFoodItemColumnEmpty) {
    std::array<CMeal, NUM_MEALS> meals;
    // The entry comes with the opened day instead of being eaten, so the meal has a total while no
    // entry is selected.
    meals[0] = {{SALMON, 100}};
    CTavView& view = windows.Open(meals);
    view.repaint();
    EXPECT_EQ(Column(view, BAND_FOOD_ITEM), (Texts{"", "", "", "", ""}));
    EXPECT_EQ(Column(view, BAND_MEAL_TOTAL), (Texts{"100", "54", "8", "14", "0"}));
}

TEST_F(AnalysisBand, IsPaintedInItsColours) {
    std::array<CMeal, NUM_MEALS> meals;
    meals[0] = {{HERRING, 100}};
    CTavView& view = windows.Open(meals);
    const QImage image = view.grab().toImage();
    const ViewLayout& v = theProgramState.g_viewLayout;
    // The band's frame and fill, the engraved body boxes, the header texts.
    EXPECT_EQ(image.pixelColor(v.band.left, v.band.top), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(v.band.left + 2, v.band.top + 2), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(v.bodyBox[1].left, v.bodyBox[1].top), QColor(128, 128, 128));
    // Dark at the top left and light at the bottom right make the box look sunken.
    EXPECT_EQ(image.pixelColor(v.bodyBox[1].right, v.bodyBox[1].bottom), QColor(255, 255, 255));
    // The header box is lit the other way round, light on the left and dark on the right, and so
    // looks raised.
    EXPECT_EQ(image.pixelColor(v.headerBox[2].left, v.headerBox[2].top + 1), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(v.headerBox[2].right, v.headerBox[2].top + 1),
              QColor(128, 128, 128));
    EXPECT_TRUE(Shows(image, v.headerBox[0], QColor(216, 35, 112), 24));
    // Total fat and omega-3 in blue, the other rows black.
    EXPECT_TRUE(Shows(image, v.valueCell[1][BAND_MEAL_TOTAL], QColor(0, 0, 255)));
    // Row 3 is omega-3. Row 2, checked next, must hold no blue, which shows that the colour goes
    // by row.
    EXPECT_TRUE(Shows(image, v.rowLabel[3], QColor(0, 0, 255)));
    EXPECT_FALSE(Shows(image, v.rowLabel[2], QColor(0, 0, 255)));
    EXPECT_TRUE(Shows(image, v.valueCell[2][BAND_MEAL_TOTAL], QColor(0, 0, 0)));
}

TEST_F(AnalysisBand, TheBackgroundIsYellowWithNothingInTheProfile) {
    CTavView& view = windows.Open();
    // This point near the view's corner lies outside the band and stands for the background.
    EXPECT_EQ(Pixel(view, {1, 1}), QColor(255, 255, 0));
}

TEST_F(AnalysisBand, TheColourDialogStartsBlackWithWhiteCustomColoursFullyOpen) {
    CTavView& view = windows.Open();
    // An answer without a colour plays a cancelled dialog.
    ui.AnswerColor(std::nullopt);
    view.OnCmdMsg(ID_OPTIONS_SCREEN_COLOR, nullptr);
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_EQ(ui.Calls()[0].color, QColor(0, 0, 0));
    EXPECT_TRUE(ui.Calls()[0].fullOpen);
    for (const QColor& custom : ui.Calls()[0].customColors)
        EXPECT_EQ(custom, QColor(255, 255, 255));
    // Cancelled: nothing written.
    EXPECT_EQ(GetProfileInt("Color", "View LW", 12345), 12345);
    // The fallback 12345 comes back when the key is absent, so it shows that neither half was
    // written.
    EXPECT_EQ(GetProfileInt("Color", "View HW", 12345), 12345);
    EXPECT_EQ(Pixel(view, {1, 1}), QColor(255, 255, 0));
}

TEST_F(AnalysisBand, AChosenColourIsStoredHighHalfFirstAndShownByEveryWindow) {
    CTavView& first = windows.Open();
    CTavView& second = windows.Open();
    ui.AnswerColor(QColor(0x12, 0x34, 0x56));
    first.OnCmdMsg(ID_OPTIONS_SCREEN_COLOR, nullptr);
    // The colour is kept as 0x00BBGGRR, here 0x00563412, and split into the halves 0x0056 and
    // 0x3412.
    EXPECT_EQ(GetProfileInt("Color", "View HW", 0), 0x56);
    EXPECT_EQ(GetProfileInt("Color", "View LW", 0), 0x3412);
    QFile profile(QString::fromStdString(ProfilePath()));
    ASSERT_TRUE(profile.open(QIODevice::ReadOnly));
    const QByteArray text = profile.readAll();
    // The place in the file stands for the order of writing. indexOf gives -1 for an absent key,
    // which would pass here, but the reads above have already shown that both exist.
    EXPECT_LT(text.indexOf("View HW"), text.indexOf("View LW"));
    EXPECT_EQ(Pixel(first, {1, 1}), QColor(0x12, 0x34, 0x56));
    // The second window never received the command, yet it must show the new colour too.
    EXPECT_EQ(Pixel(second, {1, 1}), QColor(0x12, 0x34, 0x56));
}

TEST_F(AnalysisBand, ChoosingYellowStoresTheDefaultHalves) {
    CTavView& view = windows.Open();
    ui.AnswerColor(QColor(255, 255, 0));
    view.OnCmdMsg(ID_OPTIONS_SCREEN_COLOR, nullptr);
    // Yellow is 0x0000FFFF: the high half is 0, and the low half 0xFFFF reads back as the signed
    // 16-bit value -1. The fallback 7 shows that both keys were really written.
    EXPECT_EQ(GetProfileInt("Color", "View HW", 7), 0);
    EXPECT_EQ(GetProfileInt("Color", "View LW", 7), -1);
    EXPECT_EQ(Pixel(view, {1, 1}), QColor(255, 255, 0));
}

} // namespace
