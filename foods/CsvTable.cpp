/*
 * Opens one file, feeds its bytes to a CsvReader and holds each row to the header's field count.
 * The constructor takes the first record as the header; callers then look up their columns and
 * loop on Next(), reading fields by index. The first failure stored in m_error stops all further
 * reading. Next() gives false both at the end of the file and on a failure, so callers look at
 * Error() after the loop.
 */
#include "foods/CsvTable.h"

#include "platform/core/PlainFile.h"

#include <cerrno>

#include <unistd.h>

CsvTable::CsvTable(std::string path) : m_path(std::move(path)) {
    const PlainFileOpen file = OpenPlainFile(m_path);
    // ENOTDIR means that a part of the path is a file and no folder, so the table is missing just
    // the same. After this return and the next one m_reader stays null, so Field(), Line() and
    // Fail() need a table that was opened.
    if (file.err == ENOENT || file.err == ENOTDIR) {
        m_error = ImportError{.problem = ImportProblem::MissingFile, .file = m_path};
        return;
    }
    if (file.fd < 0) {
        // A folder, a pipe or a device is no table; nothing is read from it.
        const int err = file.err != 0 ? file.err : S_ISDIR(file.st.st_mode) ? EISDIR : 0;
        const FileResult result = err != 0 ? FileResult{FileErrorFromErrno(err), FileStage::Open}
                                           : FileResult{FileError::BadFormat, FileStage::Open};
        m_error =
            ImportError{.problem = ImportProblem::FileFailed, .file = m_path, .result = result};
        return;
    }
    m_fd = file.fd;
    // A read interrupted by a signal is repeated, because CsvReader takes a negative result as a
    // final read error.
    m_reader = std::make_unique<CsvReader>([fd = m_fd](char* buffer, std::size_t size) -> long {
        for (;;) {
            const ssize_t n = ::read(fd, buffer, size);
            if (n >= 0 || errno != EINTR)
                return n;
        }
    });
    // m_header is still empty here, so Next() does not compare field counts. False without an
    // error means that the file holds no record at all.
    if (!Next()) {
        if (!m_error)
            m_error = ImportError{.problem = ImportProblem::NoHeader, .file = m_path};
        return;
    }
    // Copied into strings, since the reader's views last only until its next record.
    m_header.assign(m_reader->Fields().begin(), m_reader->Fields().end());
}

CsvTable::~CsvTable() {
    if (m_fd >= 0)
        ::close(m_fd);
}

// The comparison is exact, case included, and the first of two equal names wins.
std::optional<std::size_t> CsvTable::FindColumn(std::string_view name) const {
    for (std::size_t i = 0; i < m_header.size(); ++i) {
        if (m_header[i] == name)
            return i;
    }
    return std::nullopt;
}

// An earlier failure is kept, so a caller can ask for several columns in a row and check Error()
// once: the first one missing is reported.
std::optional<std::size_t> CsvTable::Column(std::string_view name) {
    const auto column = FindColumn(name);
    if (!column && !m_error) {
        m_error = ImportError{
            .problem = ImportProblem::MissingColumn, .file = m_path, .column = std::string(name)};
    }
    return column;
}

bool CsvTable::Next() {
    if (m_error)
        return false;
    const CsvStatus status = m_reader->Next();
    if (status == CsvStatus::End)
        return false;
    if (status == CsvStatus::ReadError) {
        const FileResult result{FileErrorFromErrno(m_reader->ReadErrno()), FileStage::Read};
        m_error =
            ImportError{.problem = ImportProblem::FileFailed, .file = m_path, .result = result};
        return false;
    }
    if (status != CsvStatus::Record) {
        Fail({.problem = ImportProblem::Malformed, .csv = status});
        return false;
    }
    const std::size_t fields = m_reader->Fields().size();
    // Keeps Field() within the row for an index that was found in the header.
    if (!m_header.empty() && fields != m_header.size()) {
        Fail({.problem = ImportProblem::FieldCount, .count = fields, .expected = m_header.size()});
        return false;
    }
    return true;
}

// Replaces an error already stored. The line is the one where the record starts, also when a
// quoted field runs over several lines.
void CsvTable::Fail(ImportError error) {
    error.file = m_path;
    error.line = m_reader->Line();
    m_error = std::move(error);
}
