#pragma once

class CView;
class QPrinter;

// Prints view on printer through its printing hooks: OnPreparePrinting (the print dialog;
// false ends here), then with the printer open OnBeginPrinting, and for every page
// OnPrepareDC and, while it lets the job go on, OnPrint; then OnEndPrinting. A modeless
// dialog with Cancel stands while the pages go out; Cancel ends the job before the next
// page and the printer discards it (an output file is removed). A failure to open the printer is
// reported and calls no further hook. While a job runs, a second one does not start.
void RunPrintJob(CView& view, QPrinter& printer);

// The object name of the cancel dialog a running job shows.
inline constexpr const char* PRINTING_DIALOG_NAME = "printingDialog";
