// Reads arbitrary bytes as CSV, handed over in chunks of a size the first byte picks, and
// again all at once. Both readings must give the same records, lines and outcome, every
// record must keep to the reader's bounds, and lines must only grow and stay within the text.
#include "foods/CsvReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Reading {
    std::vector<std::vector<std::string>> records;
    std::vector<std::uint64_t> lines;
    CsvStatus last;
    std::uint64_t lastLine;
};

Reading Read(std::string_view text, std::size_t chunk) {
    std::size_t given = 0;
    CsvReader reader([&](char* buffer, std::size_t size) -> long {
        const std::size_t n = std::min({size, chunk, text.size() - given});
        std::memcpy(buffer, text.data() + given, n);
        given += n;
        return static_cast<long>(n);
    });
    Reading reading;
    while ((reading.last = reader.Next()) == CsvStatus::Record) {
        std::size_t bytes = 0;
        for (const std::string_view field : reader.Fields())
            bytes += field.size();
        if (reader.Fields().empty() || reader.Fields().size() > CSV_MAX_FIELDS ||
            bytes > CSV_MAX_RECORD_BYTES)
            std::abort();
        reading.records.emplace_back(reader.Fields().begin(), reader.Fields().end());
        reading.lines.push_back(reader.Line());
    }
    reading.lastLine = reader.Line();
    if (reader.Next() != reading.last)
        std::abort();
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t chunk = data[0] % 16 + 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const Reading chunked = Read(text, chunk);
    const Reading whole = Read(text, text.size() + 1);
    if (chunked.records != whole.records || chunked.lines != whole.lines ||
        chunked.last != whole.last || chunked.lastLine != whole.lastLine)
        std::abort();
    if (whole.last == CsvStatus::ReadError)
        std::abort();
    const auto lineEnds = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
    for (std::size_t i = 0; i < whole.lines.size(); ++i) {
        if (whole.lines[i] < 1 || whole.lines[i] > lineEnds + 1 ||
            (i > 0 && whole.lines[i] <= whole.lines[i - 1]))
            std::abort();
    }
    return 0;
}
