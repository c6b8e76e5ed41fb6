#pragma once

#include "report/PdfPages.h"

#include <memory>
#include <string>

// The PDF document on Qt's PDF writer. Starts Qt's GUI on the offscreen platform (unless a
// platform is named in QT_QPA_PLATFORM) when no application object exists yet, and ends it
// with the document. The document's information names its title and the program that
// made it, its creator.
std::unique_ptr<CPdfPages> MakeQtPdfPages(const std::string& title,
                                          const std::string& creator = {});
