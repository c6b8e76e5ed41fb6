/*
 * Quotes single fields, joins them into records and builds the header shared by the nutrient
 * tables. CsvRecord does the quoting, so callers pass raw text; a field quoted beforehand would be
 * quoted twice.
 */
#include "report/Csv.h"

#include "model/NutrientInfo.h"

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    // The text a"b becomes "a""b" with its outer quotes.
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        record += CsvField(fields[i]);
    }
    record += '\n';
    return record;
}

// leading is a copy, so the keys are appended without touching the caller's list.
std::string NutrientCsvHeader(std::vector<std::string> leading) {
    for (const NutrientInfo& nutrient : g_nutrientInfo)
        leading.emplace_back(nutrient.csvKey);
    return CsvRecord(leading);
}
