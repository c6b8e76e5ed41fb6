#pragma once

#include "framework/core/FileError.h"

#include <string>

// The line a command-line program writes on standard error for a file that failed,
// "program: path: reason", as string `lineId` words it (%1 the path, %2 FileErrorReason).
// The path's control characters are escaped (EscapeControls), so that the failure of any
// name is one line that cannot steer the terminal.
std::string FileFailureLine(unsigned lineId, const std::string& path, const FileResult& result);
