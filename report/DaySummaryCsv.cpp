/*
 * Writes one record per day, then the sums and averages, both taken from a single SumRows result
 * so that they agree.
 */
#include "report/DaySummaryCsv.h"

#include "report/Csv.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

namespace {

// The values begin with the entry count, so a label in front lines them up with the header's day
// and entries columns.
std::string Record(std::string label, const SummaryValues& values) {
    std::vector<std::string> fields = SummaryFigures(values);
    fields.insert(fields.begin(), std::move(label));
    return CsvRecord(fields);
}

} // namespace

std::string FormatSummaryCsv(const std::vector<DaySummaryRow>& rows) {
    std::string csv = NutrientCsvHeader({"day", "entries"});
    for (const DaySummaryRow& row : rows)
        csv += Record(row.day, row.values);
    const SummaryValues sums = SumRows(rows);
    csv += Record(res::LoadString(IDS_SUMMARY_TOTAL_LABEL), sums);
    std::vector<std::string> average = {res::LoadString(IDS_SUMMARY_AVERAGE_LABEL)};
    // The row count is the divisor, hence the need for at least one row.
    for (std::string& text : AverageTexts(sums, static_cast<std::int64_t>(rows.size())))
        average.push_back(std::move(text));
    csv += CsvRecord(average);
    return csv;
}
