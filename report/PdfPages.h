#pragma once

#include "report/PrintedAnalysis.h"

#include <cstdint>
#include <vector>

// A PDF document being made page by page: the pages of the print dialog's PDF entry (A4 at
// 1200 dots per inch, 10 points of margin), a canvas on the current page, the job's spacings
// from the printer's default font and the page geometry of its printable area. Made by the
// PDF module (report/PdfModule.cpp), which alone links Qt.
class CPdfPages {
public:
    virtual ~CPdfPages() = default;

    virtual const PrintMetrics& Metrics() const = 0;
    virtual const PageGeometry& Geometry() const = 0;
    // Draws in the run's first-job font: "Times New Roman" at the height of the default font.
    virtual CPrintCanvas& Canvas() = 0;
    // Ends the current page and starts the next.
    virtual void NewPage() = 0;
    // Ends the document and gives its bytes; nothing may be drawn afterwards.
    virtual std::vector<std::uint8_t> Finish() = 0;
};

// The module's one entry point, a C name so it can be looked up: a new document whose
// title is title and whose creator is creator (both UTF-8), to be deleted by the caller.
extern "C" CPdfPages* TavMakePdfPages(const char* title, const char* creator);
using MakePdfPagesFunction = CPdfPages* (*)(const char* title, const char* creator);
inline constexpr char kMakePdfPagesSymbol[] = "TavMakePdfPages";
