#pragma once

class CView;
class QPrinter;

// Prints view on printer through its printing hooks: OnPreparePrinting (the print dialog;
// false ends here), then with the printer open OnBeginPrinting, and for every page
// OnPrepareDC and, while it lets the job go on, OnPrint; then OnEndPrinting. A modeless
// dialog with Cancel stands while the pages go out; Cancel ends the job before the next
// page. The job is named after the view's document and is handed to the printer's queue,
// or written into the printer's output file, only when it ended without Cancel (CPrintJob):
// a cancelled job reaches no printer and leaves every file as it was. A failure to open the
// printer is reported and calls no further hook; a queue that refuses the job or a file
// that cannot be written is reported after the last hook. While a job runs, a second one
// does not start.
void RunPrintJob(CView& view, QPrinter& printer);

// The object name of the cancel dialog a running job shows.
inline constexpr const char* PRINTING_DIALOG_NAME = "printingDialog";
