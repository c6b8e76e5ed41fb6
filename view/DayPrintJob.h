#pragma once

#include "report/PrintedAnalysis.h"

#include <QFont>

#include <memory>
#include <optional>

class CPrintInfo;
class QPainter;
class QWidget;

// The print job of a day's nutrient analysis, which the day window's printing hooks carry
// out. A job starts from the first meal, measures its spacings from the printer's default
// font, prints page after page each going on where the last stopped, and ends after the
// page with the day total.
class CDayPrintJob {
public:
    // Before the print dialog: every job starts at the first meal, also after a cancelled one.
    static void Prepare();
    // The job begins on the printer's painter, before the job's font is set; day is nullopt
    // when the window shows no day, and then no page is printed.
    void Begin(QPainter& dc, std::optional<PrintedDay> day);
    // Whether the job goes on to another page: not after the page with the day total.
    bool HasPage() const;
    // Sets the job's font and prints the page's header in the page area of info.
    void BeginPage(QPainter& dc, const CPrintInfo& info);
    // Prints the page's body below its header, going on where the last page stopped.
    void PrintBody();
    // Gives the painter back the font it had before the job's and lets go of the day.
    void End(QPainter& dc);

    // The base font of every printout, for the rest of the run: the one chosen with
    // Choose Printer Font in printer device units, else the default the first job made.
    static const QFont& PrintFont();
    // Options > Choose Printer Font: the font dialog over owner, the height chosen for the
    // screen kept as the same height on the default printer's paper.
    static void ChoosePrinterFont(QWidget& owner);

private:
    // The job's spacings, the page, the day as it prints, the canvas its pages are drawn on,
    // where the page's body starts, and the painter's font before the job's.
    PrintMetrics m_metrics;
    PageGeometry m_page;
    std::optional<PrintedDay> m_day;
    std::unique_ptr<CPrintCanvas> m_canvas;
    int m_nBodyTop = 0;
    QFont m_oldFont;
};
