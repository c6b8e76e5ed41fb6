// tav-report: a day file's nutrient analysis on standard output, as text or CSV, or the
// table of all foods as CSV, or several days side by side, or the printed analysis as a PDF.
// Personal foods come from userfood.txt of the current folder.

#include "model/DayFile.h"
#include "model/UserFoodFile.h"
#include "report/AnalysisCsv.h"
#include "report/DaySummaryCsv.h"
#include "report/DaySummaryFiles.h"
#include "report/DaySummaryText.h"
#include "report/FileFailureLine.h"
#include "report/NutrientAnalysis.h"
#include "report/PdfAnalysis.h"
#include "report/PrintedAnalysis.h"
#include "report/TerminalText.h"
#include "report/TextReport.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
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

// Why a command line is none of the usage forms: string `id` with the options or operands
// it names, their control characters escaped for the terminal.
std::string UsageReason(unsigned id, std::string_view arg = {}, std::string_view other = {}) {
    return res::FormatString(id, {EscapeControls(arg), EscapeControls(other)});
}

// The request, or the reason when the command line is not one of the usage forms.
std::variant<Request, std::string> ParseArguments(const std::vector<std::string_view>& args) {
    Request request;
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    std::string_view outputOption; // the option that chose the output, as given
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
                return UsageReason(IDS_REPORT_OPTION_TWICE, arg);
            request.summary = true;
            continue;
        }
        Output output;
        if (arg == "--csv")
            output = Output::Csv;
        else if (arg == "--pdf") {
            if (it + 1 == args.end())
                return UsageReason(IDS_REPORT_NO_OUT, arg);
            output = Output::Pdf;
            request.pdfPath = std::string(*++it);
        } else if (arg == "--foods")
            output = Output::Foods;
        else if (arg == "--help" || arg == "-h")
            output = Output::Help;
        else if (arg == "--version")
            output = Output::Version;
        else
            return UsageReason(IDS_REPORT_UNKNOWN_OPTION, arg);
        if (!outputOption.empty()) {
            return arg == outputOption ? UsageReason(IDS_REPORT_OPTION_TWICE, arg)
                                       : UsageReason(IDS_REPORT_OPTIONS_CLASH, arg, outputOption);
        }
        request.output = output;
        outputOption = arg;
    }
    if (request.summary) {
        if (request.output != Output::Text && request.output != Output::Csv)
            return UsageReason(IDS_REPORT_OPTIONS_CLASH, outputOption, "--summary");
        if (operands.empty())
            return UsageReason(IDS_REPORT_NO_DAYS);
        request.days.assign(operands.begin(), operands.end());
        return request;
    }
    const bool takesDay = request.output == Output::Text || request.output == Output::Csv ||
                          request.output == Output::Pdf;
    const std::size_t wanted = takesDay ? 1 : 0;
    if (operands.size() > wanted)
        return UsageReason(IDS_REPORT_EXTRA_OPERAND, operands[wanted]);
    if (operands.size() < wanted)
        return UsageReason(IDS_REPORT_NO_DAY);
    if (wanted == 1)
        request.path = std::string(operands.front());
    return request;
}

// Wrong usage said in one line on standard error; the exit status of wrong usage.
int RefuseUsage(const std::string& reason) {
    std::cerr << res::FormatString1(IDP_REPORT_USAGE_ERROR, reason) << '\n';
    return kExitUsage;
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

// The days side by side on standard output, a line on standard error for each day or
// folder that could not be read. kExitFailure after such a failure, kExitUsage when the
// operands hold no day at all.
int WriteSummary(const Request& request) {
    const SummaryReading reading = ReadSummaryDays(request.days);
    for (const std::string& failure : reading.failures)
        std::cerr << failure << '\n';
    if (reading.dayFiles == 0 && reading.failures.empty())
        return RefuseUsage(UsageReason(IDS_REPORT_NO_DAY_FILES));
    if (!reading.rows.empty()) {
        std::cout << (request.output == Output::Csv ? FormatSummaryCsv(reading.rows)
                                                    : FormatSummaryText(reading.rows));
    }
    return reading.failures.empty() ? 0 : kExitFailure;
}

// The printed analysis as a PDF, with the totals the window program's view would hold,
// titled with the day's file name as File > Print titles it.
int WritePdf(const std::string& path, const DayMeals& meals, const std::string& fileName) {
    const std::string creator = res::FormatString1(IDS_REPORT_PDF_CREATOR, TAV_VERSION);
    std::string error;
    if (!WriteAnalysisPdf(path, PrintedDay{BuildNutrientAnalysis(meals), fileName}, creator,
                          error)) {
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
            std::cerr << FileFailureLine(IDP_REPORT_FILE_FAILED, request.path, result) << '\n';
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
    const auto parsed = ParseArguments(args);
    if (const auto* reason = std::get_if<std::string>(&parsed))
        return RefuseUsage(*reason);
    const Request& request = std::get<Request>(parsed);
    // `tav-report --pdf *.lpk` would turn the first day into a PDF.
    if (request.output == Output::Pdf && OutNamesADay(request))
        return RefuseUsage(UsageReason(IDS_REPORT_OUT_NAMES_DAY, request.pdfPath));
    return Run(request);
}
