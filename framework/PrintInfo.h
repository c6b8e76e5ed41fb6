#pragma once

#include <QRect>

class QPrinter;

// One print job's state, handed to the view's printing hooks and carried from page to page.
// A job has no fixed page count: it goes on until OnPrepareDC clears m_bContinuePrinting.
struct CPrintInfo {
    // The printer the job goes to; the print dialog in OnPreparePrinting sets it up.
    QPrinter* m_pPrinter = nullptr;
    // The page about to be printed, counted from 1.
    unsigned m_nCurPage = 1;
    // Cleared by OnPrepareDC to end the job before the current page.
    bool m_bContinuePrinting = true;
    // The page's drawing area in device units, (0, 0) to the printable width and height;
    // set before each OnPrint.
    QRect m_rectDraw;
};
