// Printing a day from its window: File > Print into a PDF file through the print dialog,
// the job ending with the page of the day total, and a cancelled job. Always in the
// default print font: no test here chooses one.

#include "tests/support/TestFiles.h"
#include "tests/view/DayPrinting.h"

#include "app/TavApp.h"
#include "framework/core/Document.h"
#include "model/DayFile.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

namespace {

TEST_F(DayPrinting, ADayPrintsToPdfAndTheJobEndsWithThePageOfTheDayTotal) {
    struct Case {
        const char* name;
        int entries; // in LUNCH
        int pages;
    };
    const Case cases[] = {
        {"a day of three meals on one page", 3, 1},
        {"a day of several pages", 150, 3},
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
    CCancellingView::cancelled = false;
    Print("cancelled.pdf");
    CCancellingView::cancelOnPage = 0;
    EXPECT_TRUE(CCancellingView::cancelled);
    // A cancelled PDF job leaves no file behind.
    EXPECT_FALSE(QFile::exists("cancelled.pdf"));

    Print("whole.pdf");
    ASSERT_EQ(PdfPages("whole.pdf"), pages);
    EXPECT_TRUE(PageText("whole.pdf", 1).contains(QStringLiteral("BREAKFAST")));
    EXPECT_TRUE(PageText("whole.pdf", pages).endsWith(CAUTION));
}

// File > Print into the print dialog's PDF entry as it stands and tav-report --pdf print a
// day alike: as many pages of the same paper, every word at the same place. The window
// program sets its screen font up for the screen; the printout takes none of that.
TEST_F(DayPrinting, FilePrintAndTavReportPrintTheSamePages) {
    const QFont screenFont = QApplication::font();
    CTavApp::UsePlainText();
    std::array<CMeal, NUM_MEALS> meals{};
    meals[BREAKFAST] = Entries(150);
    meals[LUNCH] = Entries(120, 120);
    meals[DINNER] = Entries(90, 40);
    meals[5] = Entries(30, 200);
    const auto bytes = WriteDayBytes(meals);
    ASSERT_TRUE(bytes.has_value());
    testfiles::WriteFile("same.lpk", *bytes);
    Open(meals).GetDocument()->SetTitle("same.lpk");
    Print("window.pdf");
    QApplication::setFont(screenFont);

    QProcess report;
    report.start(TAV_REPORT_EXE, {"--pdf", "report.pdf", "same.lpk"});
    ASSERT_TRUE(report.waitForFinished(60000));
    ASSERT_EQ(report.exitCode(), 0) << report.readAllStandardError().toStdString();

    ASSERT_GT(PdfPages("window.pdf"), 3);
    EXPECT_EQ(PdfPages("report.pdf"), PdfPages("window.pdf"));
    const QStringList window = PageWords("window.pdf").split(QStringLiteral("<page "));
    const QStringList printed = PageWords("report.pdf").split(QStringLiteral("<page "));
    ASSERT_EQ(printed.size(), window.size());
    for (qsizetype p = 0; p < window.size(); ++p) {
        if (printed[p] == window[p])
            continue;
        const QStringList a = window[p].split('\n');
        const QStringList b = printed[p].split('\n');
        qsizetype line = 0;
        while (line < a.size() && line < b.size() && a[line] == b[line])
            ++line;
        ADD_FAILURE() << "page " << p
                      << " differs first at\n  window: " << a.value(line).toStdString()
                      << "\n  report: " << b.value(line).toStdString();
        break;
    }
}

} // namespace
