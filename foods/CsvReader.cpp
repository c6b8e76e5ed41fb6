#include "foods/CsvReader.h"

#include <cerrno>
#include <cstring>

namespace {

// Bytes asked of the source at a time: few calls, and a small buffer.
constexpr std::size_t CHUNK = 64 * 1024;
constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

} // namespace

CsvReader::CsvReader(CsvSource source) : m_source(std::move(source)), m_buffer(CHUNK) {}

bool CsvReader::Want(std::size_t count) {
    while (m_end - m_pos < count) {
        if (m_inputEnded)
            return false;
        // The unread bytes move to the front; they are fewer than `count`, a few at most,
        // so the buffer always has room for the next chunk.
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
        const long n = m_source(m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (n <= 0) {
            m_inputEnded = true;
            if (n < 0)
                m_readErrno = errno != 0 ? errno : EIO;
            return false;
        }
        m_end += static_cast<std::size_t>(n);
    }
    return true;
}

CsvStatus CsvReader::Next() {
    if (m_final != CsvStatus::Record)
        return m_final;
    CsvStatus status = ReadRecord();
    // A record cut short by a failing source is no record, whatever it looked like.
    if (m_readErrno != 0)
        status = CsvStatus::ReadError;
    if (status != CsvStatus::Record)
        m_final = status;
    return status;
}

CsvStatus CsvReader::ReadRecord() {
    if (!m_started) {
        m_started = true;
        if (Want(3) && std::memcmp(m_buffer.data() + m_pos, BYTE_ORDER_MARK, 3) == 0)
            m_pos += 3;
    }
    for (;;) {
        if (!Want(1))
            return CsvStatus::End;
        if (m_buffer[m_pos] == '\n') {
            ++m_pos;
        } else if (m_buffer[m_pos] == '\r' && Want(2) && m_buffer[m_pos + 1] == '\n') {
            m_pos += 2;
        } else {
            break;
        }
        ++m_line;
    }
    m_recordLine = m_line;
    m_record.clear();
    m_spans.clear();
    for (;;) {
        m_fieldStart = m_record.size();
        const bool quoted = Want(1) && m_buffer[m_pos] == '"';
        const CsvStatus status = quoted ? ReadQuoted() : ReadUnquoted();
        if (status != CsvStatus::Record)
            return status;
        if (!EndField())
            return CsvStatus::TooLong;
        // The field ended at a comma, at a line end or at the end of the input.
        if (!Want(1))
            break;
        if (m_buffer[m_pos] == ',') {
            ++m_pos;
            continue;
        }
        m_pos += m_buffer[m_pos] == '\r' ? 2 : 1;
        ++m_line;
        break;
    }
    m_fields.clear();
    for (const auto& [offset, size] : m_spans)
        m_fields.emplace_back(m_record.data() + offset, size);
    return CsvStatus::Record;
}

// Reads up to the comma, line end or end of input that ends the field, and stops there.
CsvStatus CsvReader::ReadUnquoted() {
    for (;;) {
        if (!Want(1))
            return CsvStatus::Record;
        const char* begin = m_buffer.data() + m_pos;
        const char* end = m_buffer.data() + m_end;
        const char* p = begin;
        while (p != end && *p != ',' && *p != '\n' && *p != '"' && *p != '\r')
            ++p;
        m_record.append(begin, p);
        m_pos += static_cast<std::size_t>(p - begin);
        if (m_record.size() > CSV_MAX_RECORD_BYTES)
            return CsvStatus::TooLong;
        if (p == end)
            continue;
        if (*p == '"')
            return CsvStatus::QuoteInField;
        if (*p != '\r')
            return CsvStatus::Record;
        if (Want(2) && m_buffer[m_pos + 1] == '\n')
            return CsvStatus::Record;
        m_record.push_back('\r');
        ++m_pos;
    }
}

// Reads from the opening quote past the closing one, and stops at what follows it.
CsvStatus CsvReader::ReadQuoted() {
    ++m_pos;
    for (;;) {
        if (!Want(1))
            return CsvStatus::OpenQuote;
        const char* begin = m_buffer.data() + m_pos;
        const char* end = m_buffer.data() + m_end;
        const char* p = begin;
        while (p != end && *p != '"' && *p != '\n')
            ++p;
        m_record.append(begin, p);
        m_pos += static_cast<std::size_t>(p - begin);
        if (m_record.size() > CSV_MAX_RECORD_BYTES)
            return CsvStatus::TooLong;
        if (p == end)
            continue;
        if (*p == '\n') {
            m_record.push_back('\n');
            ++m_pos;
            ++m_line;
            continue;
        }
        if (Want(2) && m_buffer[m_pos + 1] == '"') {
            m_record.push_back('"');
            m_pos += 2;
            continue;
        }
        ++m_pos;
        if (!Want(1))
            return CsvStatus::Record;
        const char next = m_buffer[m_pos];
        if (next == ',' || next == '\n')
            return CsvStatus::Record;
        if (next == '\r' && Want(2) && m_buffer[m_pos + 1] == '\n')
            return CsvStatus::Record;
        return CsvStatus::AfterQuote;
    }
}

bool CsvReader::EndField() {
    m_spans.emplace_back(m_fieldStart, m_record.size() - m_fieldStart);
    return m_spans.size() <= CSV_MAX_FIELDS;
}
