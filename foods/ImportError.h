#pragma once

#include "foods/CsvReader.h"
#include "framework/core/FileError.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Why an import adds nothing. Each kind names what its message shows.
enum class ImportProblem {
    FileFailed,      // `file` could not be opened, read or written: `result`
    MissingFile,     // the data set has no `file`
    NoHeader,        // `file` is empty
    MissingColumn,   // `file` has no column `column`
    Malformed,       // `file`, `line`: `csv` tells how the row breaks the CSV rules
    FieldCount,      // `file`, `line`: `count` fields where the header has `expected`
    BadNumber,       // `file`, `line`: column `column` holds `text`, no number
    BadUnit,         // `file`, `line`: nutrient `text` is given in the unit `column`
    NoDescription,   // `file`, `line`: a food chosen has no description
    RepeatedFood,    // `file`, `line`: the food `text` was given before
    NoCategoryFile,  // --category without the data set's `file`
    UnknownCategory, // `file` has no category `text`
    TooManyFoods,    // `count` foods would be added to `file`, which has room for `expected`
    NoDataFolder,    // no file named, and no folder for the personal food file
    FileTooLarge,    // the personal food file `file` is larger than any can be
};

struct ImportError {
    ImportProblem problem = ImportProblem::FileFailed;
    std::string file{};
    std::uint64_t line = 0;
    std::string column{};
    std::string text{};
    CsvStatus csv = CsvStatus::Record;
    FileResult result{};
    std::size_t count = 0;
    std::size_t expected = 0;
};

// The message tav-foods writes for the error, file names shown with their control
// characters escaped.
std::string ImportErrorMessage(const ImportError& error);

// String `id` of the string table with "%1", "%2", ... replaced by `args` in order.
std::string FoodsText(unsigned id, std::initializer_list<std::string_view> args = {});
