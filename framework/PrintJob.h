#pragma once

#include "platform/core/MemoryFile.h"

#include <QString>

class QPainter;
class QPrinter;
class QWidget;

// One job on a printer, drawn into memory and handed on only when it has ended well: to the
// printer's queue, or to the file the printer prints into, which a new file beside it then
// replaces whole, as a saved document does. A job given up before Finish sends nothing to
// any queue and leaves every file as it was. While the job lives the printer prints into
// memory; the printer's own output file is put back when the job ends.
class CPrintJob {
public:
    // title names the job: the document's title in the PDF and the job's name in the queue.
    // The PDF names the program (IDS_PRINT_CREATOR) as its creator.
    CPrintJob(QPrinter& printer, const QString& title);
    ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // Opens the printer for painter; false when the job cannot start.
    bool Begin(QPainter& painter);
    // Hands the pages on, once painter has ended. A failure is said in a message box over
    // owner: the save message for the file, or the print service's reason for the queue
    // ("Failed to start print job." when it gives none); false then.
    bool Finish(QWidget* owner);

private:
    QPrinter& m_printer;
    QString m_strTitle;
    // The file the printer prints into; empty when it prints to its queue.
    QString m_strTarget;
    CMemoryFile m_pages;
};
