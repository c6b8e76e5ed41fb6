// The PDF module's entry point: tav-report loads this module only for --pdf, so its other
// forms never load Qt.
#include "report/PdfPagesQt.h"

extern "C" __attribute__((visibility("default"))) CPdfPages* TavMakePdfPages(const char* title,
                                                                             const char* creator) {
    return MakeQtPdfPages(title, creator).release();
}
