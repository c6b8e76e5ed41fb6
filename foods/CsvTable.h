#pragma once

#include "foods/CsvReader.h"
#include "foods/ImportError.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One CSV file of a FoodData Central folder, read row by row after its header line: columns
// are found by their names in the header, and every row must have the header's number of
// fields. A failure is final and tells the file and the row's line.
class CsvTable {
public:
    // Opens the file at `path` and reads its header; Error() tells when it cannot (a file
    // that is not there is MissingFile).
    explicit CsvTable(std::string path);
    ~CsvTable();
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    // The failure that ended the reading, if any.
    const std::optional<ImportError>& Error() const { return m_error; }

    // The column named `name` in the header, if there is one.
    std::optional<std::size_t> FindColumn(std::string_view name) const;
    // The same, and a MissingColumn failure when there is none.
    std::optional<std::size_t> Column(std::string_view name);

    // Reads the next row; false at the end of the file or after a failure.
    bool Next();
    std::string_view Field(std::size_t column) const { return m_reader->Fields()[column]; }
    // Ends the reading with `error` at the current row, its file and line filled in.
    void Fail(ImportError error);

    const std::string& Path() const { return m_path; }
    std::uint64_t Line() const { return m_reader->Line(); }

private:
    std::string m_path;
    int m_fd = -1;
    std::unique_ptr<CsvReader> m_reader;
    std::vector<std::string> m_header;
    std::optional<ImportError> m_error;
};
