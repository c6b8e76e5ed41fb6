// The printer font: the default the first job of a run makes, the font chosen with
// Options > Choose Printer Font, and a printer that gives no font choice. The print font is
// one for the whole run: each test begins as a run does.

#include "tests/support/TestFiles.h"
#include "tests/view/DayPrinting.h"

#include "model/FoodDatabase.h"
#include "model/UserFoodFile.h"
#include "report/PrintedAnalysisPainter.h"
#include "view/DayPrintJob.h"
#include "view/ProgramState.h"

#include <QFontDatabase>
#include <QPrinter>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The first job fixes the default font, which later jobs and printers keep until a font is
// chosen.
TEST_F(DayPrinting, TheFirstJobMakesTheDefaultFontAndAChosenFontIsScaledToThePrinter) {
    CTavView& view = Open({});
    QPrinter& printer = app.GetPrinter();
    Print("first.pdf");
    EXPECT_EQ(CDayPrintJob::PrintFont(), DefaultPrintFont(MeasurePrintMetrics(printer).lineH));
    const QFont defaultFont = CDayPrintJob::PrintFont();
    EXPECT_EQ(defaultFont.family(), QStringLiteral("Times New Roman"));

    printer.setResolution(300);
    Print("other-printer.pdf");
    EXPECT_EQ(CDayPrintJob::PrintFont(), defaultFont);

    ui.AnswerFont(std::nullopt);
    ChoosePrinterFont(view);
    EXPECT_EQ(CDayPrintJob::PrintFont(), defaultFont);

    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPixelSize(20);
    chosen.setBold(true);
    ui.AnswerFont(chosen);
    ChoosePrinterFont(view);
    // 20 screen pixels are as tall on paper in the printer's units, rounded.
    const int expected = int(std::lround(20.0 * printer.logicalDpiY() / view.logicalDpiY()));
    EXPECT_EQ(CDayPrintJob::PrintFont().pixelSize(), expected);
    EXPECT_TRUE(CDayPrintJob::PrintFont().bold());
    EXPECT_EQ(CDayPrintJob::PrintFont().family(), chosen.family());
    EXPECT_EQ(ui.Calls().back().font, QFont()); // no initial font offered

    Print("chosen.pdf");
    EXPECT_EQ(CDayPrintJob::PrintFont().pixelSize(), expected);
}

// The font lives for the run only: a run that begins afresh forgets the chosen font and the
// first job's default, and its own first job makes the default font of its printer.
TEST_F(DayPrinting, ARunBegunAfreshMakesTheDefaultFontOfItsFirstJobsPrinter) {
    CTavView& view = Open({});
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPixelSize(20);
    ui.AnswerFont(chosen);
    ChoosePrinterFont(view);
    Print("chosen.pdf");
    ASSERT_EQ(CDayPrintJob::PrintFont().family(), chosen.family());

    ResetProgramState();
    QPrinter& printer = app.GetPrinter();
    printer.setResolution(300);
    Print("afresh.pdf");
    EXPECT_EQ(CDayPrintJob::PrintFont(), DefaultPrintFont(MeasurePrintMetrics(printer).lineH));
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
    const QFont before = CDayPrintJob::PrintFont();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeModalUi caseUi;
        app.noDefaults = c.noDefaults;
        app.noResolution = c.noResolution;
        caseUi.AnswerMessageBox(MsgResult::Ok);
        ChoosePrinterFont(view);
        EXPECT_EQ(caseUi.MessageTexts(), std::vector{c.message});
        EXPECT_EQ(caseUi.CallKinds(), std::vector{FakeModalUi::Kind::MessageBox});
        EXPECT_EQ(CDayPrintJob::PrintFont(), before);
    }
}

// A chosen family prints its styles in its own faces: the title, the meal names, the totals
// and the caution line in its bold face, not in its regular face thickened.
TEST_F(DayPrinting, AChosenFontPrintsItsHeavierStylesInTheFamilysBoldFace) {
    struct Case {
        const char* family;
        const char* face; // as the font dialog names the regular face
        const char* fonts;
    };
    const Case cases[] = {
        {"Liberation Sans", "Regular", "LiberationSans LiberationSans-Bold"},
        {"DejaVu Sans Mono", "Book", "DejaVuSansMono DejaVuSansMono-Bold"},
    };
    std::array<CMeal, NUM_MEALS> meals{};
    meals[BREAKFAST] = Entries(2);
    CTavView& view = Open(meals);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // The font dialog gives the face it shows by its style name.
        ui.AnswerFont(QFontDatabase::font(c.family, c.face, 12));
        ChoosePrinterFont(view);
        const QString path = QString::fromUtf8(c.family).remove(' ') + ".pdf";
        Print(path);
        QStringList fonts = PdfFonts(path);
        fonts.sort();
        fonts.removeDuplicates();
        EXPECT_EQ(fonts.join(' ').toStdString(), c.fonts);
    }
}

// A chosen font so large that an entry is taller than a page: the entry runs on over as
// many pages as it needs, every page takes the job further, and the job ends with the day
// total as every job does.
TEST_F(DayPrinting, AnEntryTallerThanAPageRunsOnOverThePagesItNeeds) {
    // Words short enough for a line of the name column in the chosen font.
    const QStringList words = {"Fish", "in",   "oil",  "and",   "salt", "with", "lemon", "dill",
                               "cod",  "hake", "ling", "pout",  "as",   "sold", "in",    "tins",
                               "of",   "two",  "in",   "brine", "or",   "oil"};
    testfiles::WriteFile("userfood.txt",
                         '"' + words.join(' ').toStdString() + "\",100,115,15,10,142\n");
    theUserFoodFile.Open("userfood.txt");
    std::array<CMeal, NUM_MEALS> meals{};
    meals[BREAKFAST] = {CFood{std::uint16_t(NUM_BUILTIN_FOODS), 100}, CFood{13, 100}};
    meals[LUNCH] = {CFood{std::uint16_t(NUM_BUILTIN_FOODS), 200}};
    CTavView& view = Open(meals);
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPointSize(72);
    ui.AnswerFont(chosen);
    ChoosePrinterFont(view);

    // Cancelled on a page no right job reaches, so a job that never ends fails here.
    CCancellingView::cancelOnPage = 40;
    CCancellingView::cancelled = false;
    Print("tall.pdf");
    CCancellingView::cancelOnPage = 0;
    EXPECT_FALSE(CCancellingView::cancelled);
    const int pages = PdfPages("tall.pdf");
    ASSERT_GT(pages, 3);
    // Every page carries on an entry or prints the day block.
    QStringList printed;
    const QStringList pageWords = PageWords("tall.pdf").split(QStringLiteral("<page "));
    ASSERT_EQ(pageWords.size(), pages + 1);
    const QRegularExpression word(QStringLiteral("<word [^>]*>([^<]*)</word>"));
    for (int p = 1; p <= pages; ++p) {
        QStringList onPage;
        for (const auto& m : word.globalMatch(pageWords[p]))
            onPage.push_back(m.captured(1));
        const bool carriesOn = std::any_of(words.begin(), words.end(),
                                           [&](const QString& w) { return onPage.contains(w); }) ||
                               onPage.contains(QStringLiteral("Dogfish,")) ||
                               onPage.contains(QStringLiteral("IMPORTANT:"));
        EXPECT_TRUE(carriesOn) << p << ": " << onPage.join(' ').toStdString();
        printed += onPage;
    }
    EXPECT_TRUE(pageWords[pages].contains(QStringLiteral(">IMPORTANT:<")));
    // Both entries whole: each word of the name twice as often as the name has it.
    for (const QString& w : words)
        EXPECT_EQ(printed.count(w), 2 * words.count(w)) << w.toStdString();
}

} // namespace
