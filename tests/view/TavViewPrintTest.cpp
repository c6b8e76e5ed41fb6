// Printing a day from its window: File > Print to a PDF file through the print dialog,
// the job ending after the day total, a cancelled job, and the printer font.

#include "tests/support/DayHarness.h"
#include "tests/support/FakeModalUi.h"

#include "framework/CommandIds.h"
#include "framework/MDIFrameWnd.h"
#include "framework/PrintInfo.h"
#include "framework/PrintLoop.h"
#include "framework/WinApp.h"
#include "model/TavDoc.h"
#include "report/PrintedAnalysisPainter.h"
#include "res/ResourceIds.h"
#include "view/TavView.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr int BREAKFAST = 0;
constexpr int LUNCH = 2;
constexpr int DINNER = 4;
// As PageText gives it, with its two blanks made one.
const QString CAUTION =
    QStringLiteral("IMPORTANT: Before adopting any diet, please obtain your doctor's approval.");

// The application with seams for a printer that gives no defaults or no device context.
class CPrinterApp : public CWinApp {
public:
    bool noDefaults = false;
    bool noResolution = false;

    QPrinter* GetPrinterDeviceDefaults() override {
        return noDefaults ? nullptr : CWinApp::GetPrinterDeviceDefaults();
    }
    std::optional<PrinterResolution> GetPrinterResolution(QPrinter& printer) override {
        if (noResolution)
            return std::nullopt;
        return CWinApp::GetPrinterResolution(printer);
    }
};

// A day window whose job is cancelled from the cancel dialog while page cancelOnPage
// goes out.
class CCancellingView : public CTavView {
public:
    static inline unsigned cancelOnPage = 0;

    void OnPrint(QPainter* pDC, CPrintInfo* pInfo) override {
        CTavView::OnPrint(pDC, pInfo);
        if (pInfo->m_nCurPage != cancelOnPage)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == PRINTING_DIALOG_NAME && w->isVisible())
                w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    }
};

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& path) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run("pdfinfo", {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of one page, its runs of blanks and line ends made single blanks.
QString PageText(const QString& path, int page) {
    const QString n = QString::number(page);
    return Run("pdftotext", {"-layout", "-f", n, "-l", n, path, "-"}).simplified();
}

class DayPrinting : public ::testing::Test {
public:
    CTavView& Open(const std::array<CMeal, NUM_MEALS>& meals) {
        days.OpenDay(meals);
        return *static_cast<CTavView*>(days.ActiveView());
    }
    // File > Print of the active day into path, as the print dialog confirmed it.
    void Print(const QString& path) {
        app.GetPrinter().setOutputFileName(path);
        ui.AnswerPrint(true);
        days.Frame()->GetCommandAction(ID_FILE_PRINT)->trigger();
    }
    void ChoosePrinterFont(CTavView& view) { view.OnCmdMsg(ID_OPTIONS_PRINTER_FONT, nullptr); }

    FakeModalUi ui;
    CPrinterApp app;
    DayHarness days{app, [] { return new CCancellingView; }};
};

CMeal Entries(int count, std::uint16_t food = 12) {
    CMeal meal;
    for (int i = 0; i < count; ++i)
        meal.push_back(CFood{food, std::uint16_t(100 + i)});
    return meal;
}

// Runs first in its process (each test has one under ctest): the first job fixes the
// default font, which later jobs and printers keep until a font is chosen.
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

TEST_F(DayPrinting, ADayPrintsToPdfAndTheJobEndsWithThePageOfTheDayTotal) {
    struct Case {
        const char* name;
        int entries; // in LUNCH
        int pages;
    };
    const Case cases[] = {
        {"a day of three meals on one page", 3, 1},
        {"a day of several pages", 250, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<CMeal, NUM_MEALS> meals{};
        meals[BREAKFAST] = Entries(2);
        meals[LUNCH] = Entries(c.entries);
        meals[DINNER] = Entries(1, 30);
        Open(meals);
        const QString path = QString::fromUtf8(c.name).replace(' ', '-') + ".pdf";
        Print(path);

        ASSERT_EQ(PdfPages(path), c.pages);
        const QString first = PageText(path, 1);
        EXPECT_TRUE(first.contains(QStringLiteral("NUTRITIONAL ANALYSIS"))) << first.toStdString();
        EXPECT_TRUE(first.contains(QStringLiteral("BREAKFAST")));
        EXPECT_TRUE(first.contains(QStringLiteral("Croaker, Atlantic [100g x 1.0]")));
        // The day block ends the last page: no page follows it, not even an empty one.
        const QString last = PageText(path, c.pages);
        EXPECT_TRUE(last.contains(QStringLiteral("TOTAL FOR DAY")));
        EXPECT_TRUE(last.endsWith(CAUTION)) << last.toStdString();
    }
}

TEST_F(DayPrinting, AJobAfterACancelledOneStartsAfreshFromTheFirstMeal) {
    std::array<CMeal, NUM_MEALS> meals{};
    meals[BREAKFAST] = Entries(150);
    meals[DINNER] = Entries(100);
    Open(meals);
    Print("reference.pdf");
    const int pages = PdfPages("reference.pdf");
    ASSERT_GE(pages, 3);
    CCancellingView::cancelOnPage = 2;
    Print("cancelled.pdf");
    CCancellingView::cancelOnPage = 0;

    Print("whole.pdf");
    ASSERT_EQ(PdfPages("whole.pdf"), pages);
    EXPECT_TRUE(PageText("whole.pdf", 1).contains(QStringLiteral("BREAKFAST")));
    EXPECT_TRUE(PageText("whole.pdf", pages).endsWith(CAUTION));
}

} // namespace
