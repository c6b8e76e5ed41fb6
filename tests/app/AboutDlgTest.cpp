/*
 * Builds the About box from given facts and checks its texts, its placement against a template in
 * dialog units, its OK button, its centring and its contrast under a dark theme. Controls are
 * looked up by object name, so renaming one in the dialog breaks the tests here. Expected
 * rectangles are converted with the dialog's own font, so they follow whatever font is in use. The
 * last test paints an icon button alone and reads single pixels.
 */
#include "app/AboutDlg.h"
#include "app/IconButton.h"
#include "app/SplashDlg.h"
#include "framework/DialogUnits.h"
#include "framework/WinApp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/app/DialogChecks.h"
#include "tests/support/DarkDesktop.h"
#include "tests/support/RectPrinter.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t GiB = uint64_t(1) << 30;

// A label that is not found yields a marker text, so a comparison with the expected text fails
// readably instead of dereferencing null.
QString TextOf(const QWidget& dialog, const char* name) {
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

TEST(AboutDlg, ShowsTheFactsItIsGiven) {
    struct Case {
        const char* name;
        CAboutDlg::Facts facts;
        const char* memory;
        const char* coprocessor;
        const char* disk;
    };
    // Bytes are shown as whole KB, rounded down: 1048575 / 1024 is just under 1024 and reads 1023,
    // while 5 GiB is 5 * 1048576 = 5242880 KB.
    const Case cases[] = {
        {"small machine", {1048575, true, 5 * GiB}, "1023 KB Free", "Present", "5242880 KB Free"},
        {"nothing known",
         {std::nullopt, false, std::nullopt},
         "Unavailable",
         "Not present",
         "Unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAboutDlg dialog(c.facts, nullptr);
        EXPECT_EQ(TextOf(dialog, "memory"), QLatin1String(c.memory));
        EXPECT_EQ(TextOf(dialog, "coprocessor"), QLatin1String(c.coprocessor));
        EXPECT_EQ(TextOf(dialog, "disk"), QLatin1String(c.disk));
    }
}

TEST(AboutDlg, NamesTheProgram) {
    CAboutDlg dialog({}, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Calvorin Lipomark"));
    EXPECT_EQ(TextOf(dialog, "product"), QStringLiteral("Calvorin Lipomark for Windows"));
    EXPECT_EQ(TextOf(dialog, "version"), QStringLiteral("Version 3.4"));
    // The makers' two lines are the program's own words: each shown, neither twice.
    EXPECT_FALSE(TextOf(dialog, "maker1").isEmpty());
    EXPECT_FALSE(TextOf(dialog, "maker2").isEmpty());
    EXPECT_NE(TextOf(dialog, "maker1"), TextOf(dialog, "maker2"));
    EXPECT_EQ(TextOf(dialog, "memoryLabel"), QStringLiteral("Available Memory:"));
    EXPECT_EQ(TextOf(dialog, "coprocessorLabel"), QStringLiteral("Math Co-processor:"));
    EXPECT_EQ(TextOf(dialog, "diskLabel"), QStringLiteral("Disk Space:"));
}

TEST(AboutDlg, ControlsStandWhereTheTemplatePutsThem) {
    CAboutDlg dialog({}, nullptr);
    const DialogBaseUnits units = BaseUnitsOf(dialog.font());
    struct Case {
        const char* name;
        int x, y, w, h;
    };
    const Case cases[] = {
        {"product", 54, 6, 164, 8},
        {"separator", 55, 50, 200, 1},
        {"memoryLabel", 55, 59, 63, 8},
        {"memory", 127, 59, 129, 8},
        {"coprocessorLabel", 55, 67, 64, 8},
        {"coprocessor", 127, 67, 129, 8},
        {"diskLabel", 55, 75, 70, 8},
        {"disk", 127, 75, 128, 8},
        {"ok", 215, 6, 40, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ExpectPlaced holds a label to its corner and height but lets it be wider; other widgets
        // must match exactly. Its assertion on a missing control leaves only the helper, so the
        // loop goes on to the next row.
        ExpectPlaced(dialog.findChild<QWidget*>(QLatin1String(c.name)),
                     MapDialogRect(units, c.x, c.y, c.w, c.h));
    }
    EXPECT_EQ(dialog.size(), MapDialogRect(units, 0, 0, 261, 99).size());

    // The picture keeps the template's corner and takes twice the icon plus its frame.
    const auto* icon = dialog.findChild<CIconButton*>(QStringLiteral("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pos(), MapDialogRect(units, 6, 6, 38, 40).topLeft());
    // Along each axis the 8 extra pixels are two frame lines on either side and a shadow strip of
    // 4, so a 32-pixel icon needs 72.
    EXPECT_EQ(icon->size(), icon->IconSize() * 2 + QSize(8, 8));
    EXPECT_FALSE(icon->isEnabled());
}

TEST(AboutDlg, EachFactStandsClearOfItsLabel) {
    CAboutDlg dialog({1048575, true, uint64_t(1) << 40}, nullptr);
    for (const char* fact : {"memory", "coprocessor", "disk"}) {
        SCOPED_TRACE(fact);
        const QString name = QLatin1String(fact);
        const auto* label = dialog.findChild<QLabel*>(name + QStringLiteral("Label"));
        const auto* value = dialog.findChild<QLabel*>(name);
        ASSERT_TRUE(label && value);
        // QRect::right() is the last column inside the rectangle, so strictly less means that
        // label and value share no column.
        EXPECT_LT(label->geometry().right(), value->geometry().left());
        EXPECT_LE(value->geometry().right(), dialog.width());
    }
}

TEST(AboutDlg, OkIsTheDefaultAndClosesIt) {
    CAboutDlg dialog({}, nullptr);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok"));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The key goes to the dialog rather than to the button, so the Accepted result depends on
    // Return reaching the default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(AboutDlg, StandsCentredOverItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 80, 900, 700);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    CAboutDlg dialog({}, &owner);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    // Centres are whole pixels, so rounding can shift each axis by one; the sum of both shifts may
    // therefore reach 2.
    EXPECT_LE(offset.manhattanLength(), 2);
}

// On a dark desktop with a style sheet of its theme, under the start-up's dialog colours, the
// About box and the notice keep their white background and their texts read on it.
TEST(AboutDlg, TextsReadOnTheWhiteBackgroundOfADarkDesktop) {
    // The order matters: the dark theme and the dialog colours are in place before the dialogs are
    // built. Destruction runs in reverse, so the dialogs go before the application object and the
    // theme.
    darkdesktop::DarkDesktop dark;
    CWinApp app;
    app.SetDialogBkColor(QColor(255, 255, 255), QColor(0, 0, 255));
    CAboutDlg about({});
    CSplashDlg notice(nullptr);
    for (QDialog* dialog : {static_cast<QDialog*>(&about), static_cast<QDialog*>(&notice)}) {
        SCOPED_TRACE(dialog->metaObject()->className());
        // The dialogs are not shown here, and Qt otherwise leaves applying the style until a
        // widget is first shown.
        dialog->ensurePolished();
        EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 255, 255));
        EXPECT_GE(darkdesktop::LeastLabelContrast(*dialog), MIN_TEXT_CONTRAST);
    }
}

TEST(IconButton, DrawsFrameShadowAndIconAsSpecified) {
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    // Green differs from the frame's black and white and the shadow's grey, so a pixel of the host
    // cannot pass for one of these.
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    host.setPalette(palette);
    CIconButton button(&host);
    button.move(10, 10);
    button.SizeToIcon();
    host.resize(200, 200);
    const int w = button.width();
    const int h = button.height();
    // Through the host, so that what lies behind the button is in the picture too.
    const QImage image = host.grab(button.geometry()).toImage();
    const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
    const QColor black(0, 0, 0), white(255, 255, 255), shadow(64, 64, 64), behind(0, 128, 0);

    struct Case {
        const char* name;
        int x, y;
        QColor colour;
    };
    // Offsets from w and h reach back over the shadow strip: w - 2 lies in it, and w - 5 is the
    // black line before it. The strip starts a little way down, so at w - 2 row 2 still shows the
    // host and row 4 is shadow.
    const Case cases[] = {
        {"frame top left", 0, 0, black},
        {"frame right edge", w - 5, h / 2, black},
        {"frame bottom edge", w / 2, h - 5, black},
        {"inside the frame", 1, 1, white},
        {"above the right shadow", w - 2, 2, behind},
        {"right shadow", w - 2, 4, shadow},
        {"left of the bottom shadow", 2, h - 2, behind},
        {"bottom shadow", 4, h - 2, shadow},
        {"shadow corner", w - 1, h - 1, shadow},
        {"picture background", 2, 2, behind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(at(c.x, c.y), c.colour);
    }
    // The icon itself covers the middle of the face.
    int iconPixels = 0;
    // The bounds skip 2 pixels at the top and left and 6 at the bottom and right, which leaves (w
    // - 8) by (h - 8) pixels of picture.
    for (int y = 2; y < h - 6; ++y) {
        for (int x = 2; x < w - 6; ++x)
            iconPixels += at(x, y) != behind ? 1 : 0;
    }
    // More than a quarter must differ from the background: for a 72 by 72 button, over 1024 of
    // 4096 pixels.
    EXPECT_GT(iconPixels, (w - 8) * (h - 8) / 4);
}

} // namespace
