/*
 * Checks the CSV reader on text held in memory. A source function deals the text out in small
 * pieces and can fail partway, while the tests call Next until it returns something other than
 * Record. That last status tells a clean end from a malformed record or a read error, and the
 * error statuses must stay the same when Next is called again. Fields and line number belong to
 * the record just read, so they are collected after each successful call.
 */
#include "foods/CsvReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// A source that hands out `text` at most `chunk` bytes at a time, then fails with EIO
// when `failAt` bytes were given (never by default).
CsvSource TextSource(std::string text, std::size_t chunk, std::size_t failAt = std::string::npos) {
    // The position lives behind a shared pointer, so the lambda can advance it without being
    // mutable, and copies of the source share one position.
    auto given = std::make_shared<std::size_t>(0);
    return [text = std::move(text), chunk, failAt, given](char* buffer, std::size_t size) -> long {
        if (*given >= failAt) {
            // The reader must take errno over at the failure; the test compares its ReadErrno with
            // EIO.
            errno = EIO;
            return -1;
        }
        // The smallest limit wins. With chunk 4 and failAt 9 the calls give 4, 4 and 1 bytes, and
        // the next one fails. Once the text is used up this is 0, which marks the end of the
        // source.
        const std::size_t n = std::min({size, chunk, text.size() - *given, failAt - *given});
        std::memcpy(buffer, text.data() + *given, n);
        *given += n;
        return static_cast<long>(n);
    };
}

// records and lines run in parallel: lines[i] is the line on which records[i] starts. last is the
// status that ended the reading.
struct Reading {
    Records records;
    std::vector<std::uint64_t> lines;
    CsvStatus last = CsvStatus::Record;
    std::uint64_t lastLine = 0;
};

Reading ReadAll(const std::string& text, std::size_t chunk) {
    CsvReader reader(TextSource(text, chunk));
    Reading reading;
    while ((reading.last = reader.Next()) == CsvStatus::Record) {
        // The fields are copied into strings, so earlier records stay as they were when the reader
        // moves on.
        reading.records.emplace_back(reader.Fields().begin(), reader.Fields().end());
        reading.lines.push_back(reader.Line());
    }
    reading.lastLine = reader.Line();
    return reading;
}

TEST(CsvReader, ReadsRecordsAsRfc4180HasThem) {
    struct Case {
        const char* name;
        std::string text;
        Records records;
        std::vector<std::uint64_t> lines;
    };
    const Case cases[] = {
        {"plain fields", "a,b,c\n1,2,3\n", {{"a", "b", "c"}, {"1", "2", "3"}}, {1, 2}},
        {"CR LF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"no line end after the last record", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        {"quoted comma and quotes", "\"x, \"\"y\"\"\",z\n", {{"x, \"y\"", "z"}}, {1}},
        {"line ends inside quotes count as lines",
         "\"a\nb\r\nc\",d\ne,f\n",
         {{"a\nb\r\nc", "d"}, {"e", "f"}},
         {1, 4}},
        {"empty fields", ",\"\",\n", {{"", "", ""}}, {1}},
        {"blanks belong to the field", " a , b \n", {{" a ", " b "}}, {1}},
        {"empty lines between records are skipped", "a\n\n\r\nb\n\n", {{"a"}, {"b"}}, {1, 4}},
        {"byte order mark before the header",
         "\xEF\xBB\xBFid,x\n1,2\n",
         {{"id", "x"}, {"1", "2"}},
         {1, 2}},
        {"a lone carriage return is text", "a\rb,c\n", {{"a\rb", "c"}}, {1}},
        {"quoted field at the very end", "a,\"b\"", {{"a", "b"}}, {1}},
        {"quoted field before CR LF", "\"a\"\r\n\"b\"\r\n", {{"a"}, {"b"}}, {1, 2}},
        {"nothing at all", "", {}, {}},
    };
    for (const auto& c : cases) {
        // Every chunk size reads alike: a record, a quote or a line end split between two
        // reads of the source is still whole.
        for (const std::size_t chunk :
             {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{65536}}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            // With chunks of one byte, the three bytes of the byte order mark, a CR and its LF,
            // and a doubled quote all arrive in separate reads.
            const Reading reading = ReadAll(c.text, chunk);
            EXPECT_EQ(reading.last, CsvStatus::End);
            EXPECT_EQ(reading.records, c.records);
            EXPECT_EQ(reading.lines, c.lines);
        }
    }
}

TEST(CsvReader, MalformedRecordIsFinalAndTellsItsLine) {
    struct Case {
        const char* name;
        std::string text;
        CsvStatus status;
        std::uint64_t line;
    };
    const Case cases[] = {
        {"quote inside an unquoted field", "a,b\nx,1\"2\n", CsvStatus::QuoteInField, 2},
        {"text after a closing quote", "a\n\"x\"y,1\n", CsvStatus::AfterQuote, 2},
        {"blank after a closing quote", "a\n\"x\" ,1\n", CsvStatus::AfterQuote, 2},
        {"quote never closed", "a\n\"x,1\nmore\nlines\n", CsvStatus::OpenQuote, 2},
        {"the line of a record after a multi-line field", "\"a\n\nb\"\nq\"\n",
         CsvStatus::QuoteInField, 4},
        {"record too large", "a\n\"" + std::string(CSV_MAX_RECORD_BYTES + 1, 'x') + "\"\n",
         CsvStatus::TooLong, 2},
        {"unquoted field too large", std::string(CSV_MAX_RECORD_BYTES + 1, 'x'), CsvStatus::TooLong,
         1},
        {"too many fields", std::string(CSV_MAX_FIELDS, ','), CsvStatus::TooLong, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CsvReader reader(TextSource(c.text, 7));
        CsvStatus status;
        // Passes over the good records before the bad one.
        while ((status = reader.Next()) == CsvStatus::Record) {
        }
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(reader.Line(), c.line);
        // The reader does not resume after an error; a further call repeats the status.
        EXPECT_EQ(reader.Next(), c.status);
    }
}

TEST(CsvReader, AtMostAsManyFieldsAsAllowedAreARecord) {
    // One comma fewer than the limit gives exactly CSV_MAX_FIELDS empty fields, the largest record
    // allowed.
    const Reading reading = ReadAll(std::string(CSV_MAX_FIELDS - 1, ','), 4096);
    ASSERT_EQ(reading.records.size(), 1u);
    EXPECT_EQ(reading.records[0].size(), CSV_MAX_FIELDS);
}

TEST(CsvReader, FailingSourceEndsWithItsError) {
    // Nine bytes are "a,b", "1,2" and their line feeds, plus the "3" of the third record.
    CsvReader reader(TextSource("a,b\n1,2\n3,4\n", 4, 9));
    ASSERT_EQ(reader.Next(), CsvStatus::Record);
    // The second record was read whole before the failure; the third was cut by it.
    ASSERT_EQ(reader.Next(), CsvStatus::Record);
    // The lone "3" must not come out as a record, as it would at a normal end of text.
    EXPECT_EQ(reader.Next(), CsvStatus::ReadError);
    EXPECT_EQ(reader.ReadErrno(), EIO);
    EXPECT_EQ(reader.Next(), CsvStatus::ReadError);
}

} // namespace
