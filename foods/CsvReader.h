#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Where a reader's bytes come from: fills `buffer` with up to `size` bytes and gives how
// many, 0 at the end of the input, or -1 after a read error (errno tells which).
using CsvSource = std::function<long(char* buffer, std::size_t size)>;

// What the reader found at the next record.
enum class CsvStatus {
    Record,       // Fields() holds the next record
    End,          // the input ended after the last record
    QuoteInField, // a double quote inside a field that did not start with one
    AfterQuote,   // something other than a comma or a line end after a closing quote
    OpenQuote,    // the input ended inside a quoted field
    TooLong,      // a record of more than CSV_MAX_RECORD_BYTES or CSV_MAX_FIELDS
    ReadError,    // the source failed; ReadErrno() tells why
};

// Bounds on one record, so that a damaged file (a quote never closed) costs no more memory
// than this however large it is.
inline constexpr std::size_t CSV_MAX_RECORD_BYTES = 1 << 20;
inline constexpr std::size_t CSV_MAX_FIELDS = 4096;

// Reads CSV text as RFC 4180 has it, one record at a time, holding only the record being
// read: fields separated by commas, records ended by CR LF or LF (the last one may lack
// it), a field in double quotes may hold commas, line ends and quotes written twice.
// Beyond the RFC: a UTF-8 byte order mark before the first record is skipped, and so are
// empty lines between records (an editor's last line end); a carriage return that no line
// feed follows is part of its field.
class CsvReader {
public:
    explicit CsvReader(CsvSource source);

    // Reads the next record. After anything but Record, every later call gives the same.
    CsvStatus Next();
    // The fields of the record Next() read, valid until the next call.
    const std::vector<std::string_view>& Fields() const { return m_fields; }
    // The line (from 1) on which the record that Next() read, or failed to read, starts.
    std::uint64_t Line() const { return m_recordLine; }
    // The errno of a ReadError.
    int ReadErrno() const { return m_readErrno; }

private:
    // Makes at least `count` unread bytes available, unless the input ends first; false
    // when fewer are left (a read error then sets m_readErrno).
    bool Want(std::size_t count);
    CsvStatus ReadRecord();
    CsvStatus ReadQuoted();
    CsvStatus ReadUnquoted();
    // Ends the field begun at m_fieldStart; false when the record grows too large.
    bool EndField();

    CsvSource m_source;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0; // next unread byte of m_buffer
    std::size_t m_end = 0; // end of the bytes read into m_buffer
    bool m_inputEnded = false;
    int m_readErrno = 0;
    bool m_started = false;
    CsvStatus m_final = CsvStatus::Record;
    std::uint64_t m_line = 1;
    std::uint64_t m_recordLine = 0;
    std::string m_record; // the fields' bytes, one after the other
    std::size_t m_fieldStart = 0;
    std::vector<std::pair<std::size_t, std::size_t>> m_spans; // offset and size in m_record
    std::vector<std::string_view> m_fields;
};
