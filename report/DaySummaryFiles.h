#pragma once

#include "report/DaySummary.h"

#include <cstddef>
#include <string>
#include <vector>

// What the operands of a summary gave: the days read, in order, and a line for each day
// or folder that could not be read.
struct SummaryReading {
    std::vector<DaySummaryRow> rows;
    std::vector<std::string> failures;
    std::size_t dayFiles = 0; // day files found, read or not
};

// Reads the days the operands name, in the order given. A folder stands for its files
// whose names end in ".lpk", in the byte order of their names, leaving out names that
// start with a dot as the shell's *.lpk does (its subfolders too); any other operand is a
// day file. A failure is tav-report's line of a file that failed (FileFailureLine).
SummaryReading ReadSummaryDays(const std::vector<std::string>& operands);
