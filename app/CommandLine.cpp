#include "app/CommandLine.h"

StartupRequest ParseCommandLine(const std::string& cmdLine) {
    using Kind = StartupRequest::Kind;
    if (cmdLine.empty())
        return {Kind::NewDay, {}};
    const bool e = cmdLine.size() >= 2 && (cmdLine[1] == 'e' || cmdLine[1] == 'E');
    if (e && (cmdLine[0] == '-' || (cmdLine[0] == '/' && cmdLine.size() == 2)))
        return {Kind::Nothing, {}};
    return {Kind::OpenFile, cmdLine};
}
