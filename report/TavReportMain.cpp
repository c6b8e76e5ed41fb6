// tav-report: a day file's nutrient analysis on standard output, as text or CSV, or the
// table of all foods as CSV, or several days side by side, or the printed analysis as a PDF.
// Personal foods come from userfood.txt of the current folder.

#include "framework/core/FileError.h"
#include "model/DayFile.h"
#include "model/UserFoodFile.h"
#include "report/AnalysisCsv.h"
#include "report/DaySummaryCsv.h"
#include "report/DaySummaryFiles.h"
#include "report/DaySummaryText.h"
#include "report/NutrientAnalysis.h"
#include "report/PdfAnalysis.h"
#include "report/PrintedAnalysis.h"
#include "report/TerminalText.h"
#include "report/TextReport.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

enum class Output { Text, Csv, Foods, Help, Version, Pdf };

struct Request {
    Output output = Output::Text;
    std::string path;
    std::string pdfPath;           // the PDF to write, with Output::Pdf
    bool summary = false;          // --summary: the days side by side, as text or CSV
    std::vector<std::string> days; // its day files and folders
};

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Nullopt for a command line that is not one of the usage forms.
std::optional<Request> ParseArguments(const std::vector<std::string_view>& args) {
    Request request;
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    bool outputChosen = false;
    for (auto it = args.begin(); it != args.end(); ++it) {
        const std::string_view arg = *it;
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--summary") {
            if (request.summary)
                return std::nullopt;
            request.summary = true;
            continue;
        }
        Output output;
        if (arg == "--csv")
            output = Output::Csv;
        else if (arg == "--pdf" && it + 1 != args.end()) {
            output = Output::Pdf;
            request.pdfPath = std::string(*++it);
        } else if (arg == "--foods")
            output = Output::Foods;
        else if (arg == "--help" || arg == "-h")
            output = Output::Help;
        else if (arg == "--version")
            output = Output::Version;
        else
            return std::nullopt;
        if (outputChosen)
            return std::nullopt;
        request.output = output;
        outputChosen = true;
    }
    if (request.summary) {
        if ((request.output != Output::Text && request.output != Output::Csv) || operands.empty())
            return std::nullopt;
        request.days.assign(operands.begin(), operands.end());
        return request;
    }
    const bool takesDay = request.output == Output::Text || request.output == Output::Csv ||
                          request.output == Output::Pdf;
    const std::size_t wanted = takesDay ? 1 : 0;
    if (operands.size() != wanted)
        return std::nullopt;
    if (wanted == 1)
        request.path = std::string(operands.front());
    return request;
}

// Whether the OUT of --pdf names a day file, which the PDF would replace: the day being
// printed (by any of its names), a name ending in ".lpk", or any file that reads as a day.
bool OutNamesADay(const Request& request) {
    const std::string& out = request.pdfPath;
    if (out.ends_with(".lpk"))
        return true;
    std::error_code ec;
    if (std::filesystem::equivalent(out, request.path, ec))
        return true;
    DayMeals meals;
    return LoadDayFile(out, meals).ok();
}

// The days side by side on standard output, a message on standard error for each day or
// folder that could not be read. kExitFailure after such a failure, kExitUsage when the
// operands hold no day at all.
int WriteSummary(const Request& request) {
    const SummaryReading reading = ReadSummaryDays(request.days);
    for (const std::string& failure : reading.failures)
        std::cerr << failure << '\n';
    if (reading.dayFiles == 0 && reading.failures.empty()) {
        std::cerr << res::LoadString(IDS_REPORT_USAGE) << '\n';
        return kExitUsage;
    }
    if (!reading.rows.empty()) {
        std::cout << (request.output == Output::Csv ? FormatSummaryCsv(reading.rows)
                                                    : FormatSummaryText(reading.rows));
    }
    return reading.failures.empty() ? 0 : kExitFailure;
}

// The printed analysis as a PDF, with the totals the window program's view would hold.
int WritePdf(const std::string& path, const DayMeals& meals, const std::string& fileName) {
    std::string error;
    if (!WriteAnalysisPdf(path, PrintedDay{BuildNutrientAnalysis(meals), fileName}, error)) {
        std::cerr << error << '\n';
        return kExitFailure;
    }
    return 0;
}

int Run(const Request& request) {
    // A run is one action: it reads the personal foods as the file holds them now, once.
    theUserFoodFile.CheckForChanges();
    int status = 0;
    if (request.output == Output::Help) {
        std::cout << res::LoadString(IDS_REPORT_USAGE) << '\n'
                  << res::LoadString(IDS_REPORT_HELP) << '\n';
    } else if (request.output == Output::Version) {
        std::cout << res::FormatString1(IDS_REPORT_VERSION, TAV_VERSION) << '\n';
    } else if (request.output == Output::Foods) {
        std::cout << FormatFoodsCsv();
    } else if (request.summary) {
        status = WriteSummary(request);
        if (status == kExitUsage)
            return status;
    } else {
        DayMeals meals;
        const FileResult result = LoadDayFile(request.path, meals);
        if (!result.ok()) {
            std::cerr << FileErrorMessage(result, EscapeControls(request.path)) << '\n';
            return kExitFailure;
        }
        const std::string fileName = std::filesystem::path(request.path).filename().string();
        if (request.output == Output::Pdf)
            return WritePdf(request.pdfPath, meals, fileName);
        const NutrientAnalysis analysis = BuildNutrientAnalysis(meals);
        if (request.output == Output::Csv)
            std::cout << FormatAnalysisCsv(analysis);
        else
            std::cout << FormatTextReport(analysis, fileName);
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << res::LoadString(IDP_REPORT_WRITE_FAILED) << '\n';
        return kExitFailure;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto request = ParseArguments(args);
    // `tav-report --pdf *.lpk` would turn the first day into a PDF.
    if (!request || (request->output == Output::Pdf && OutNamesADay(*request))) {
        std::cerr << res::LoadString(IDS_REPORT_USAGE) << '\n';
        return kExitUsage;
    }
    return Run(*request);
}
