#pragma once

// Running a program through the shell in the test's own folder and reading back what it
// wrote.

#include "tests/support/TestFiles.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A shell command line, its output and errors caught in files of the working folder. A
// command that must write elsewhere redirects inside braces: "{ cmd >/dev/full; }".
inline RunResult RunCommand(const std::string& command) {
    const int raw = std::system((command + " >run.out 2>run.err").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testfiles::ReadFile("run.out"),
            testfiles::ReadFile("run.err")};
}
