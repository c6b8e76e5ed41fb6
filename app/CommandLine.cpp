/*
 * Sorts the arguments into day files, an exchange flag, the first help or version request and the
 * first unknown option. Split does this in one pass without side effects; the three public
 * functions each run it afresh and read their own part of the result, so they share no state.
 * ParseCommandLine passes over help requests and unknown options, which a caller learns of only
 * from the other two.
 */
#include "app/CommandLine.h"

#include "report/TerminalText.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <string_view>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The command line taken apart.
struct Arguments {
    enum class Answer { None, Help, Version };
    Answer answer = Answer::None; // the first of --help and --version
    bool exchange = false;        // "-e" and the like
    std::optional<std::string> unknownOption;
    std::vector<std::string> files;
};

// Only the first two characters count: "-e" and "-Export" match, "--e" does not.
bool IsExchange(std::string_view arg) {
    return arg.size() >= 2 && arg[0] == '-' && (arg[1] == 'e' || arg[1] == 'E');
}

Arguments Split(const std::vector<std::string>& args) {
    Arguments split;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is too short for an option and counts as a file name, as does a second "--"
        // after the first.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (!arg.empty())
                split.files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h" || arg == "--version") {
            if (split.answer == Arguments::Answer::None)
                split.answer =
                    arg == "--version" ? Arguments::Answer::Version : Arguments::Answer::Help;
        } else if (i == 0 && IsExchange(arg)) {
            // Reached only for the first argument; in "a.lpk -e" the "-e" ends up as the unknown
            // option.
            split.exchange = true;
        } else if (!split.unknownOption) {
            split.unknownOption = arg;
        }
    }
    return split;
}

} // namespace

StartupRequest ParseCommandLine(const std::vector<std::string>& args) {
    using Kind = StartupRequest::Kind;
    // Tested before Split, which would take "/e" for a file name because it has no dash.
    if (args.size() == 1 && (args[0] == "/e" || args[0] == "/E"))
        return {Kind::Nothing, {}};
    Arguments split = Split(args);
    // The exchange wins over any files: "-e a.lpk" opens nothing.
    if (split.exchange)
        return {Kind::Nothing, {}};
    if (split.files.empty())
        return {Kind::NewDay, {}};
    return {Kind::OpenFiles, std::move(split.files)};
}

std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err) {
    switch (Split(args).answer) {
    case Arguments::Answer::None:
        return std::nullopt;
    case Arguments::Answer::Help:
        out << res::LoadString(IDS_TAV_USAGE) << '\n' << res::LoadString(IDS_TAV_HELP) << '\n';
        break;
    case Arguments::Answer::Version:
        out << res::FormatString1(IDS_TAV_VERSION, TAV_VERSION) << '\n';
        break;
    }
    out.flush();
    // The flush comes first so that a write error still hidden by buffering shows in the stream's
    // state here.
    if (!out) {
        err << res::LoadString(IDP_TAV_WRITE_FAILED) << '\n';
        return kExitFailure;
    }
    return 0;
}

std::optional<int> RefuseUnknownOption(const std::vector<std::string>& args, std::ostream& err) {
    const std::optional<std::string> option = Split(args).unknownOption;
    if (!option)
        return std::nullopt;
    // The option is echoed as a file name is, so that it cannot steer the terminal.
    err << res::FormatString1(IDP_TAV_UNKNOWN_OPTION, EscapeControls(*option)) << '\n';
    return kExitUsage;
}
