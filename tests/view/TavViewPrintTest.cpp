// Printing a day from its window: File > Print into a PDF file through the print dialog,
// the job ending with the page of the day total, and a cancelled job. Always in the
// default print font: no test here chooses one.

#include "tests/view/DayPrinting.h"

#include <QFile>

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

} // namespace
