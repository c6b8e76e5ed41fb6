// tav-foods: adds foods of a FoodData Central CSV download to the personal food file.

#include "foods/FoodsImport.h"
#include "foods/ImportError.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Command { Import, Help, Version };

struct Request {
    // `import` is filled in only for Command::Import.
    Command command = Command::Import;
    ImportRequest import;
};

// The same status RunImport gives for a failed import; a wrong command line gets its own.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Nullopt for a command line that is not one of the usage forms.
std::optional<Request> ParseArguments(const std::vector<std::string_view>& args) {
    // Help and version count only as the sole argument; beside anything else they are refused.
    Request request;
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        request.command = Command::Help;
        return request;
    }
    if (args.size() == 1 && args[0] == "--version") {
        request.command = Command::Version;
        return request;
    }
    if (args.empty() || args[0] != "import")
        return std::nullopt;
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (auto it = args.begin() + 1; it != args.end(); ++it) {
        const std::string_view arg = *it;
        // An empty argument and a lone "-" are operands, as is everything after "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            operands.push_back(arg);
            continue;
        }
        // Must come before the look for a value, or a closing "--" would be refused for lacking
        // one.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Every option takes the next argument as its value, whatever it looks like: "--match -x"
        // looks for "-x". The increment below also moves the loop past that value.
        if (it + 1 == args.end())
            return std::nullopt;
        const std::string value(*++it);
        // --match and --category may be repeated and add up. A second --file, or an empty one,
        // falls through to the refusal, since an empty `file` already means that none was named.
        if (arg == "--match")
            request.import.filter.matches.push_back(value);
        else if (arg == "--category")
            request.import.filter.categories.push_back(value);
        else if (arg == "--file" && request.import.file.empty() && !value.empty())
            request.import.file = value;
        else
            return std::nullopt;
    }
    if (operands.size() != 1)
        return std::nullopt;
    request.import.folder = std::string(operands.front());
    return request;
}

} // namespace

int main(int argc, char** argv) {
    // The views point into argv, which outlives them; the program's own name is left out.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto request = ParseArguments(args);
    if (!request) {
        std::cerr << res::LoadString(IDS_FOODS_USAGE) << '\n';
        return kExitUsage;
    }
    int status = 0;
    if (request->command == Command::Help) {
        std::cout << res::LoadString(IDS_FOODS_USAGE) << '\n'
                  << res::LoadString(IDS_FOODS_HELP) << '\n';
    } else if (request->command == Command::Version) {
        std::cout << FoodsText(IDS_FOODS_VERSION, {TAV_VERSION}) << '\n';
    } else {
        status = RunImport(request->import, ProcessUserFoodPlaces(), std::cout, std::cerr);
    }
    // Flushed before the test, so that a failure to write buffered output is noticed. It then
    // decides the exit status, even when the import itself succeeded and the food file has been
    // replaced.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << res::LoadString(IDP_FOODS_WRITE_FAILED) << '\n';
        return kExitFailure;
    }
    return status;
}
