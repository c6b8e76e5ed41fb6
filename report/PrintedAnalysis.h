#pragma once

#include "model/DayFile.h"
#include "model/RunningTotals.h"
#include "report/NutrientAnalysis.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The printed nutrient analysis of a day: the page header, the six meals with their entries
// and totals, the day total and the caution line, drawn page by page in printer device units
// through a small canvas, so the same drawing serves the printer, a PDF and the tests.

// The five fonts of a printout, each made from the base print font.
enum class PrintStyle {
    Base,     // the base font unchanged: food lines and bullets, the file name, "Food Name", units
    Title,    // weight 900, height x 5/4: the page title
    Heavy,    // weight 900: the day total line
    Bold,     // weight 700: the column names and each meal's "Total" line
    Semibold, // weight 600: meal names and the caution line
};

struct PrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A text word-wrapped to a width, laid out once: measured and drawn from the same lines.
class CWrappedText {
public:
    virtual ~CWrappedText() = default;

    // The number of lines, at least one.
    virtual std::size_t LineCount() const = 0;
    // The height lines first to end (end not included) take one below the other.
    virtual int Height(std::size_t first, std::size_t end) const = 0;
    // Draws lines first to end, the top of line first at (x, y).
    virtual void Draw(int x, int y, std::size_t first, std::size_t end) = 0;
};

// Where the printout draws. Texts are UTF-8; a single-line text is drawn with its top at y.
class CPrintCanvas {
public:
    virtual ~CPrintCanvas() = default;

    // One line with its top-left corner at (x, y).
    virtual void DrawText(PrintStyle style, int x, int y, std::string_view text) = 0;
    // One line right-aligned against right, within the band from left to right at y.
    virtual void DrawTextRight(PrintStyle style, int left, int right, int y,
                               std::string_view text) = 0;
    // text word-wrapped to width: broken at blanks, and a word wider than width at the
    // width, so that no line is wider.
    virtual std::unique_ptr<CWrappedText> WrapText(PrintStyle style, int width,
                                                   std::string_view text) = 0;
    // A thin line in the default pen from x1 to x2 at y.
    virtual void DrawLine(int x1, int x2, int y) = 0;
    // A solid black bar over the rectangle.
    virtual void FillBar(const PrintRect& rect) = 0;
    // The width of text on one line in the style.
    virtual int TextWidth(PrintStyle style, std::string_view text) = 0;
};

// Spacings of a job, measured once from the printer's default font (never from the chosen
// print font): its height, its average character width and a sixth of the height.
struct PrintMetrics {
    int lineH = 0;
    int charW = 0;
    int gap = 0;
};

inline PrintMetrics MakePrintMetrics(int fontHeight, int averageCharWidth) {
    return {fontHeight, averageCharWidth, fontHeight / 6};
}

// The page's drawing area, from the device's size in device units and its resolution: half an
// inch of margin at the left, the right and the bottom, a number column per nutrient channel
// in the right half.
struct PageGeometry {
    int left = 0;   // the left margin
    int right = 0;  // the right edge of the drawing area
    int bottom = 0; // the lowest y a line may reach
    int mid = 0;    // the left edge of the number columns
    int colWidth = 0;
    int ruleStart = 0; // rules and bars run from ruleStart to ruleEnd
    int ruleEnd = 0;

    // The right edge of channel c's column, against which its numbers are aligned.
    int ColumnEdge(int c) const { return mid + (c + 1) * colWidth; }
};

inline PageGeometry MakePageGeometry(int horzRes, int vertRes, int logPixelsX, int logPixelsY,
                                     const PrintMetrics& metrics) {
    PageGeometry page;
    page.left = logPixelsX / 2;
    page.right = horzRes - page.left;
    page.bottom = vertRes - logPixelsY / 2;
    page.mid = page.right / 2;
    page.colWidth = (page.right - page.mid) / NUM_NUTRIENTS;
    page.ruleStart = page.left - metrics.charW;
    page.ruleEnd = page.right + metrics.charW;
    return page;
}

// How far a job has come; carried from page to page. A new job starts from a fresh one.
struct PrintPosition {
    int meal = 0;         // 0..6; 6 once every meal is printed
    std::size_t food = 0; // the next entry of that meal
    std::size_t line = 0; // its next line: an entry taller than a page goes on from there
    bool mealNamePrinted = false;
    bool mealTotalPrinted = false;
    bool dayPrinted = false; // the day block is on paper: no page follows

    friend bool operator==(const PrintPosition&, const PrintPosition&) = default;
};

// What a printout shows: the day's entries with their texts and values, the meal and day
// totals as the running totals hold them (not recomputed), and the document's title.
struct PrintedDay {
    NutrientAnalysis analysis;
    std::string title;
};

PrintedDay MakePrintedDay(const DayMeals& meals, const CRunningTotals& totals, std::string title);

// Draws the page header and returns the y at which the body starts.
int PrintPageHeader(CPrintCanvas& canvas, const PageGeometry& page, const PrintMetrics& metrics,
                    std::string_view title);

// Draws the body from position, starting at y, until the page is full or the day block is
// printed; position is left where the next page goes on. An entry taller than a page is
// printed as far as the page holds it and goes on at the top of the next. Every page takes
// the job further, so that every job ends: what a page takes first is printed even where
// it is taller than the page's whole body (it then runs over the page's bottom).
void PrintPageBody(CPrintCanvas& canvas, const PageGeometry& page, const PrintMetrics& metrics,
                   const PrintedDay& day, int y, PrintPosition& position);

// One whole page: the header, then the body.
void PrintPage(CPrintCanvas& canvas, const PageGeometry& page, const PrintMetrics& metrics,
               const PrintedDay& day, PrintPosition& position);
