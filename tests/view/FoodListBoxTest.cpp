/*
 * Drives a shown CFoodListBox through its own calls and through simulated clicks and keys, then
 * reads back what it stores, measures, paints and signals. Heights are compared with what Qt's
 * font metrics give for the same text, and colours are looked for pixel by pixel in a grab of the
 * viewport. The fixture builds a new list for each test, so no items, font or selection carry
 * over. Where layout may come later, as for a long list filled in batches, the event loop runs
 * before item rectangles are read.
 */
#include "view/FoodListBox.h"
#include "framework/ReadableColor.h"
#include "view/FoodItemDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

class FoodListBoxTest : public ::testing::Test {
protected:
    FoodListBoxTest() {
        // The width matters to the tests: at 220 the long beef name needs at least two lines,
        // while the short texts fit on one.
        list.setGeometry(0, 0, 220, 300);
        list.show();
        // GoogleTest's ASSERT macros return from the function and so cannot stand in a
        // constructor. A window that fails to show is recorded as a failure here, and the test
        // body still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    int LineHeight() const { return QFontMetrics(list.font()).height(); }
    // The event goes to the viewport because visualRect gives viewport coordinates. Nothing is
    // scrolled first, so the row has to be in view already.
    void Click(int row, Qt::KeyboardModifiers mods = {}) {
        const QModelIndex item = list.model()->index(row, 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, list.visualRect(item).center());
    }
    // Whether some pixel of the row's item in the list's picture has the colour.
    bool Shows(const QImage& image, int row, QColor color) const {
        // The rectangle is in viewport coordinates, so the image must be a grab of the viewport
        // and the row must lie inside it. The match is exact: smoothed glyph edges are blends, so
        // the text needs strokes thick enough to hold the pure colour.
        const QRect r = list.visualRect(list.model()->index(row, 0));
        // QRect's bottom() and right() are the last pixels inside it, hence <= in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == color)
                    return true;
        return false;
    }

    CFoodListBox list{nullptr};
};

TEST_F(FoodListBoxTest, AnItemIsAsHighAsItsWrappedText) {
    list.AddString("1;Short ");
    list.AddString("131;Chuck, blade roast, all grades, lean and fat, raw  [100g]");
    EXPECT_EQ(list.GetItemHeight(0), LineHeight());
    // How many lines the name takes depends on the font of the machine, so only a lower bound is
    // checked.
    EXPECT_GE(list.GetItemHeight(1), 2 * LineHeight());
    EXPECT_EQ(list.visualRect(list.model()->index(1, 0)).height(), list.GetItemHeight(1));
}

TEST_F(FoodListBoxTest, ItemsFollowTheListsWidthButNotTheScrollBarComingAndGoing) {
    const std::string longName = "131;Chuck, blade roast, all grades, lean and fat, raw  [100g]";
    list.AddString(longName);
    const int atStart = list.GetItemHeight(0);
    // Enough items for the scroll bar to show, then none again: the width the texts wrap in
    // stays, and so do the heights.
    for (int i = 0; i < 40; ++i)
        list.AddString("1;Short ");
    // Lets the view do its pending layout and show the scroll bar before the height is read again.
    QApplication::processEvents();
    EXPECT_EQ(list.GetItemHeight(0), atStart);
    // Deletes at row 1 each time, as the rows below move up; row 0, the one being measured, stays.
    while (list.GetCount() > 1)
        list.DeleteString(1);
    QApplication::processEvents();
    EXPECT_EQ(list.GetItemHeight(0), atStart);

    list.resize(120, 300);
    EXPECT_GT(list.GetItemHeight(0), atStart);
    // Back at the first width the first height must return, so a height measured at 120 must not
    // outlive the resize.
    list.resize(220, 300);
    EXPECT_EQ(list.GetItemHeight(0), atStart);
    list.resize(1000, 300);
    EXPECT_EQ(list.GetItemHeight(0), LineHeight());
}

// The program's font sets Latin text letter by letter, and the list then measures an item
// that surely fits on one line without laying it out: at every width the list takes, each
// item is as high as its text laid out in the width it wraps in.
TEST_F(FoodListBoxTest, InTheProgramsFontItemsAreAsHighAsTheirLaidOutText) {
    QFont font = list.font();
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    list.setFont(font);
    // The texts mix short and long names, UTF-8 and Latin-1 bytes, a tab, a combining mark,
    // capitals that a shaped font would kern, and one word too long for the narrow widths. Some
    // literals are split because a hex escape takes in every hex digit after it: \xae followed by
    // "che" would swallow the c.
    list.SetStrings({"1;Short ", "131;Chuck, blade roast, all grades, lean and fat, raw  [100g]",
                     "234;Cr\xc3\xa8me fra\xc3\xae"
                     "che, Sm\xc3\xb8rbr\xc3\xb8"
                     "d",
                     "235;Cr\xe8me fra\xee"
                     "che",
                     "236;\xd0\x9f\xd0\xb5\xd0\xbb\xd1\x8c", "237;Tab\tand\xcc\x81 mark",
                     "238;Roast beef", "239;AVOCADO, TURKEY Y",
                     "240;Supercalifragilisticexpialidociouslylongfoodname"});
    for (const int width : {40, 90, 120, 163, 220, 341, 500, 1000}) {
        SCOPED_TRACE(width);
        list.resize(width, 300);
        QApplication::processEvents();
        // itemDelegate() returns Qt's base type; the cast relies on the list having a
        // CFoodItemDelegate installed. WrapWidth() is read after the resize, so it belongs to the
        // current width.
        const auto* delegate = static_cast<const CFoodItemDelegate*>(list.itemDelegate());
        // The height is practically unlimited, so only the width shapes the text; half of INT_MAX
        // leaves room for adding to it without overflow.
        const QRect frame(0, 0, delegate->WrapWidth(), INT_MAX / 2);
        for (int row = 0; row < list.GetCount(); ++row) {
            const QModelIndex item = list.model()->index(row, 0);
            const QString shown = item.data().toString();
            SCOPED_TRACE(shown.toStdString());
            // The expected height comes from a full layout of the shown text, with its dash, so a
            // shortcut in the list's measuring that is off by one line fails here.
            EXPECT_EQ(list.GetItemHeight(row),
                      QFontMetrics(font).boundingRect(frame, FOOD_ITEM_TEXT_FLAGS, shown).height());
            EXPECT_EQ(list.visualRect(item).height(), list.GetItemHeight(row));
        }
    }
}

// An item first measured after the list's font changed is measured in the new font.
TEST_F(FoodListBoxTest, AnItemAddedAfterAFontChangeIsMeasuredInTheNewFont) {
    list.AddString("1;Short ");
    const int before = list.GetItemHeight(0);
    QFont large = list.font();
    // Qt gives -1 as the point size of a font set in pixels, so this doubling needs a list font
    // set in points.
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setStyleStrategy(QFont::PreferNoShaping);
    list.setFont(large);
    list.AddString("2;Short too ");
    EXPECT_EQ(list.GetItemHeight(1), QFontMetrics(large).height());
    EXPECT_GT(list.GetItemHeight(1), before);
}

// Items of one food index with different texts (the personal food file changed between
// two fills) each keep their own text and height.
TEST_F(FoodListBoxTest, ItemsOfOneIndexKeepTheirOwnTexts) {
    const std::string longer = "234;Trout, rainbow, farmed, cooked, dry heat, with salt added";
    // The first fill leaves behind two texts of index 234, one text without an index and one of
    // index 0. The second fill puts 234's texts in another order, so anything remembered by index
    // or by row alone would come back wrong.
    list.SetStrings({"234;Trout", longer, "234;Trout", "Trout", "0;Trout"});
    list.SetStrings({longer, "234;Trout", longer});
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetText(0), longer);
    EXPECT_EQ(list.GetText(1), "234;Trout");
    EXPECT_EQ(list.GetText(2), longer);
    EXPECT_EQ(list.model()->index(1, 0).data().toString(), QStringLiteral("- Trout"));
    EXPECT_GT(list.GetItemHeight(0), list.GetItemHeight(1));
    EXPECT_EQ(list.GetItemHeight(2), list.GetItemHeight(0));
    // A text without an index and one with index 0 must stay apart: the first is shown without a
    // dash, the second keeps its "0;" in GetText.
    list.AddString("Trout");
    list.AddString("0;Trout");
    EXPECT_EQ(list.model()->index(3, 0).data().toString(), QStringLiteral("Trout"));
    EXPECT_EQ(list.GetText(4), "0;Trout");
}

TEST_F(FoodListBoxTest, ShowsADashInPlaceOfTheIndex) {
    list.AddString("12;Croaker, Atlantic ");
    EXPECT_EQ(list.model()->index(0, 0).data().toString(), QStringLiteral("- Croaker, Atlantic "));
    EXPECT_EQ(list.GetText(0), "12;Croaker, Atlantic ");
}

TEST_F(FoodListBoxTest, ChangesByTheProgramReportNoSelectionChange) {
    // The spy is connected before the first fill, so a signal from SetStrings would count too.
    QSignalSpy spy(&list, &CFoodListBox::SelChange);
    list.SetStrings({"1;a", "2;b", "3;c"});
    list.SetCurSel(1);
    list.AddString("4;d");
    // Row 0 lies above the selected row, so the selection moves from row 1 to row 0; even that
    // must stay silent.
    list.DeleteString(0);
    list.SetCurSel(-1);
    list.ResetContent();
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(FoodListBoxTest, EveryClickAndEveryKeyMoveReportsOneSelectionChange) {
    list.SetStrings({"1;a", "2;b", "3;c"});
    QSignalSpy spy(&list, &CFoodListBox::SelChange);
    Click(1);
    EXPECT_EQ(spy.count(), 1);
    // This click leaves the selection as it was, so Qt's own selectionChanged would stay silent;
    // SelChange has to come all the same.
    Click(1); // the same item again
    EXPECT_EQ(spy.count(), 2);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(list.GetCurSel(), 2);
}

TEST_F(FoodListBoxTest, NoClickOrKeyTakesTheSelectionAway) {
    list.SetStrings({"1;a", "2;b", "3;c"});
    struct Case {
        const char* name;
        std::function<void()> act; // with the second item selected by a click
        int selected;
    };
    // In Qt's single-selection mode, Ctrl+click on the selected item deselects it. The cases try
    // this and similar ways to end with nothing selected.
    const Case cases[] = {
        {"Ctrl+click on the selected item", [&] { Click(1, Qt::ControlModifier); }, 1},
        {"Ctrl+Space", [&] { QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); }, 1},
        {"Ctrl+click below the items",
         [&] {
             // Two pixels above the lower edge of the viewport, well below the three short items.
             QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                               QPoint(10, list.viewport()->height() - 2));
         },
         1},
        {"Ctrl+click on another item, twice",
         [&] {
             // The first click selects row 2; the second is then a Ctrl+click on the selected
             // item, which must leave it selected.
             Click(2, Qt::ControlModifier);
             Click(2, Qt::ControlModifier);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the selection back on row 1, since the case before may have left it elsewhere.
        Click(1);
        c.act();
        EXPECT_EQ(list.GetCurSel(), c.selected);
        // Looks at the selection model too, so that a current row without a selected item does not
        // pass.
        EXPECT_EQ(list.selectionModel()->selectedIndexes().size(), 1);
    }
}

TEST_F(FoodListBoxTest, DeletingTheSelectedItemLeavesNothingSelected) {
    list.SetStrings({"1;a", "2;b", "3;c"});
    list.SetCurSel(1);
    list.DeleteString(1);
    // When its current row is removed, a Qt view moves on to a neighbour; the list must report -1
    // instead.
    EXPECT_EQ(list.GetCurSel(), -1);
    // The items are now "1;a" and "3;c". With row 1 selected, deleting row 0 must carry the
    // selection along with "3;c" to row 0.
    list.SetCurSel(1);
    list.DeleteString(0);
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_EQ(list.GetText(0), "3;c");
}

TEST_F(FoodListBoxTest, SelectingScrollsTheItemIntoView) {
    std::vector<std::string> items;
    for (int i = 0; i < 200; ++i)
        items.push_back(std::to_string(i) + ";Food " + std::to_string(i));
    list.SetStrings({items.begin(), items.end()});
    list.SetCurSel(199);
    // visualRect is relative to the viewport, so an item still scrolled out below would not meet
    // the viewport's rectangle.
    EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(199, 0))));
}

// Thousands of different foods fill the list at once and are laid out between the events,
// each as high as its text, one below the other.
TEST_F(FoodListBoxTest, ALongListLaidOutInBatchesEndsAsAListLaidOutAtOnce) {
    // Three full batches and a remainder of 7, so the last batch is a partial one.
    constexpr int COUNT = 3 * CFoodListBox::LAYOUT_BATCH + 7;
    std::vector<std::string> items;
    // The run of x grows from 0 to 36 letters over each five rows, so texts wrap differently and a
    // misplaced row shows in the rectangles below it.
    for (int i = 0; i < COUNT; ++i)
        items.push_back(std::to_string(234 + i) + ";Food " + std::to_string(i) +
                        std::string(static_cast<std::size_t>(i % 5) * 9, 'x') + " and more words");
    // The reference list: same geometry, hence the same wrap width, but without LayOutInBatches.
    CFoodListBox atOnce(nullptr);
    atOnce.setGeometry(list.geometry());
    atOnce.show();
    list.LayOutInBatches();
    EXPECT_EQ(list.SetStrings({items.begin(), items.end()}), items.size());
    atOnce.SetStrings({items.begin(), items.end()});
    EXPECT_EQ(list.GetCount(), COUNT);
    // The last row's rectangle becomes valid once the layout has reached it, so it stands for the
    // whole list.
    const auto laidOut = [](const CFoodListBox& l) {
        return l.visualRect(l.model()->index(COUNT - 1, 0)).isValid();
    };
    // The bound makes a layout that never ends fail at the ASSERT below instead of hanging the
    // test.
    for (int i = 0; i < 1000 && !laidOut(list); ++i)
        QApplication::processEvents();
    ASSERT_TRUE(laidOut(list));
    ASSERT_TRUE(laidOut(atOnce));
    // ASSERT stops at the first wrong row; one wrong height would shift the rows after it and
    // report thousands of failures.
    for (int row = 0; row < COUNT; ++row) {
        const QRect r = list.visualRect(list.model()->index(row, 0));
        ASSERT_EQ(r, atOnce.visualRect(atOnce.model()->index(row, 0))) << row;
        ASSERT_EQ(r.height(), list.GetItemHeight(row)) << row;
    }
    EXPECT_GT(list.GetItemHeight(4), list.GetItemHeight(0));
    list.SetCurSel(COUNT - 1);
    EXPECT_TRUE(
        list.viewport()->rect().intersects(list.visualRect(list.model()->index(COUNT - 1, 0))));
}

TEST_F(FoodListBoxTest, ItemsAreBlueAndTheSelectedOneRedOnTheListsBackground) {
    // The broad strokes of the M give pixels of the pure text colour, which Shows needs.
    list.SetStrings({"1;MMMMMMMM", "2;MMMMMMMM"});
    list.SetCurSel(1);
    const QImage image = list.viewport()->grab().toImage();
    EXPECT_TRUE(Shows(image, 0, FOOD_ITEM_COLOR));
    EXPECT_FALSE(Shows(image, 0, FOOD_ITEM_SELECTED_COLOR));
    EXPECT_TRUE(Shows(image, 1, FOOD_ITEM_SELECTED_COLOR));
    // Nothing paints a selection background: the list's own shows around the text.
    const QRect selected = list.visualRect(list.model()->index(1, 0));
    // Near the right edge at mid-height, past the end of the short text, so a painted selection
    // would show here.
    EXPECT_EQ(image.pixelColor(selected.right() - 1, selected.center().y()),
              list.palette().color(QPalette::Base));
}

// On a dark list base the items are lighter shades of blue and red that read on it.
TEST_F(FoodListBoxTest, OnADarkBaseItemsAreLighterShadesThatRead) {
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
    list.setPalette(palette);
    list.SetStrings({"1;MMMMMMMM", "2;MMMMMMMM"});
    list.SetCurSel(1);
    const QColor base = list.palette().color(QPalette::Base);
    const QImage image = list.viewport()->grab().toImage();
    const QColor blue = ReadableOn(FOOD_ITEM_COLOR, base);
    const QColor red = ReadableOn(FOOD_ITEM_SELECTED_COLOR, base);
    // First the shades themselves must reach the contrast limit, then the picture must hold them
    // and not the unadjusted colours.
    EXPECT_GE(ContrastRatio(blue, base), MIN_TEXT_CONTRAST);
    EXPECT_GE(ContrastRatio(red, base), MIN_TEXT_CONTRAST);
    EXPECT_TRUE(Shows(image, 0, blue));
    EXPECT_FALSE(Shows(image, 0, FOOD_ITEM_COLOR));
    EXPECT_TRUE(Shows(image, 1, red));
    EXPECT_FALSE(Shows(image, 1, FOOD_ITEM_SELECTED_COLOR));
}

} // namespace
