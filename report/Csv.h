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

// The header record of a table of nutrient figures: the leading fields, then every
// channel's key (g_nutrientInfo) in channel order.
std::string NutrientCsvHeader(std::vector<std::string> leading);
