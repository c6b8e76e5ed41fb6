#pragma once

#include "framework/core/FileError.h"
#include "report/PrintedAnalysis.h"

#include <string>

// The printed analysis of day as a PDF at path: A4 pages at 1200 dots per inch, drawn as a
// printer's pages are, in the run's first-job font ("Times New Roman" at the height of the
// device's default font), page after page until the day block is printed. The document is
// made whole in memory and then written, so a failure leaves no part of a file behind.
// Starts Qt's GUI on the offscreen platform (unless a platform is named in QT_QPA_PLATFORM)
// when no application object exists yet. pageCount, when given, receives the number of pages.
FileResult WriteAnalysisPdf(const std::string& path, const PrintedDay& day,
                            int* pageCount = nullptr);
