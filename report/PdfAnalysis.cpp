#include "report/PdfAnalysis.h"

#include "framework/core/FileBytes.h"
#include "platform/core/ProgramModule.h"
#include "report/FileFailureLine.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <memory>

int PrintAnalysisPages(CPdfPages& pages, const PrintedDay& day) {
    PrintPosition position;
    for (int count = 1;; ++count) {
        PrintPage(pages.Canvas(), pages.Geometry(), pages.Metrics(), day, position);
        if (position.dayPrinted)
            return count;
        pages.NewPage();
    }
}

bool WriteAnalysisPdf(const std::string& path, const PrintedDay& day, const std::string& creator,
                      std::string& error) {
    std::string reason;
    const auto make = reinterpret_cast<MakePdfPagesFunction>(
        LoadProgramModuleSymbol(TAV_PDF_MODULE, TAV_PDF_MODULE_DIR, kMakePdfPagesSymbol, reason));
    if (make == nullptr) {
        error = res::FormatString1(IDP_REPORT_PDF_UNAVAILABLE, reason);
        return false;
    }
    const std::unique_ptr<CPdfPages> pages(make(day.title.c_str(), creator.c_str()));
    PrintAnalysisPages(*pages, day);
    const std::vector<std::uint8_t> bytes = pages->Finish();
    // A PDF is never written in place: unlike a day, it can be made again, so a folder that
    // takes no new file fails the save rather than the old file.
    const FileResult written = WriteFileBytes(path, bytes, InPlaceFallback::Refused);
    if (!written.ok()) {
        error = FileFailureLine(IDP_REPORT_FILE_FAILED, path, written);
        return false;
    }
    return true;
}
