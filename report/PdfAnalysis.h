#pragma once

#include "report/PdfPages.h"
#include "report/PrintedAnalysis.h"

#include <string>

// The printed analysis of day drawn on pages, page after page until the day block is
// printed; gives the number of pages.
int PrintAnalysisPages(CPdfPages& pages, const PrintedDay& day);

// The printed analysis of day as a PDF at path, made by the PDF module, with the day's title
// and creator as the program that made it (its name and version). The document is made
// whole in memory and then written, so a failure leaves no part of a file behind, and an old
// file at path is replaced whole or not at all (never written in place). False with
// the message in error when the module cannot be loaded or the file cannot be written, a
// line for the terminal (FileFailureLine).
bool WriteAnalysisPdf(const std::string& path, const PrintedDay& day, const std::string& creator,
                      std::string& error);
