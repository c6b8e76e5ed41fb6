/*
 * Escapes only the path; the reason goes into the string as FileErrorReason gives it.
 */
#include "report/FileFailureLine.h"

#include "report/TerminalText.h"
#include "res/StringTable.h"

std::string FileFailureLine(unsigned lineId, const std::string& path, const FileResult& result) {
    return res::FormatString(lineId, {EscapeControls(path), FileErrorReason(result)});
}
