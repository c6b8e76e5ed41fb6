#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as RFC 4180 has them, with LF line ends.

// The field as it stands, or in double quotes with its quotes doubled when it holds a
// comma, a double quote, a carriage return or a line feed.
std::string CsvField(std::string_view text);

// The fields joined by commas, ended by a line feed.
std::string CsvRecord(const std::vector<std::string>& fields);
