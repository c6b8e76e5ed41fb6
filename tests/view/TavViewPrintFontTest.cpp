// The printer font: the default the first job of a run makes, the font chosen with
// Options > Choose Printer Font, and a printer that gives no font choice. A process of its
// own, as the print font is one for the whole run.

#include "tests/view/DayPrinting.h"

#include "report/PrintedAnalysisPainter.h"

#include <QPrinter>

#include <cmath>

namespace {

// The first job fixes the default font, which later jobs and printers keep until a font is
// chosen. Each test has a process of its own under ctest; run whole, this one runs first.
TEST_F(DayPrinting, TheFirstJobMakesTheDefaultFontAndAChosenFontIsScaledToThePrinter) {
    CTavView& view = Open({});
    QPrinter& printer = app.GetPrinter();
    Print("first.pdf");
    EXPECT_EQ(CTavView::PrintFont(), DefaultPrintFont(MeasurePrintMetrics(printer).lineH));
    const QFont defaultFont = CTavView::PrintFont();
    EXPECT_EQ(defaultFont.family(), QStringLiteral("Times New Roman"));

    printer.setResolution(300);
    Print("other-printer.pdf");
    EXPECT_EQ(CTavView::PrintFont(), defaultFont);

    ui.AnswerFont(std::nullopt);
    ChoosePrinterFont(view);
    EXPECT_EQ(CTavView::PrintFont(), defaultFont);

    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPixelSize(20);
    chosen.setBold(true);
    ui.AnswerFont(chosen);
    ChoosePrinterFont(view);
    // 20 screen pixels are as tall on paper in the printer's units, rounded.
    const int expected = int(std::lround(20.0 * printer.logicalDpiY() / view.logicalDpiY()));
    EXPECT_EQ(CTavView::PrintFont().pixelSize(), expected);
    EXPECT_TRUE(CTavView::PrintFont().bold());
    EXPECT_EQ(CTavView::PrintFont().family(), chosen.family());
    EXPECT_EQ(ui.Calls().back().font, QFont()); // no initial font offered

    Print("chosen.pdf");
    EXPECT_EQ(CTavView::PrintFont().pixelSize(), expected);
}

TEST_F(DayPrinting, APrinterWithoutDefaultsOrDeviceContextKeepsTheFontAndSaysSo) {
    struct Case {
        const char* name;
        bool noDefaults;
        bool noResolution;
        QString message;
    };
    const Case cases[] = {
        {"no defaults", true, false, QStringLiteral("Cannot get printer device defaults.")},
        {"no device context", false, true, QStringLiteral("Cannot get printer device context.")},
    };
    CTavView& view = Open({});
    const QFont before = CTavView::PrintFont();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeModalUi caseUi;
        app.noDefaults = c.noDefaults;
        app.noResolution = c.noResolution;
        caseUi.AnswerMessageBox(MsgResult::Ok);
        ChoosePrinterFont(view);
        EXPECT_EQ(caseUi.MessageTexts(), std::vector{c.message});
        EXPECT_EQ(caseUi.CallKinds(), std::vector{FakeModalUi::Kind::MessageBox});
        EXPECT_EQ(CTavView::PrintFont(), before);
    }
}

} // namespace
