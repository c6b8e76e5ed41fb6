#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The command line is the arguments after the program's name, as the bytes the system gave.
// Before "--", an argument of two or more characters that starts with "-" is an option:
// --help (or -h), --version, and as the first argument "-e" followed by anything, in either
// case (the desktop's exchange); any other option is unknown. Every other argument, and
// every one after "--", is a day file ("./-x.lpk" or "-- -x.lpk" for a name starting with a
// dash); an empty argument names none.

// What the command line asks of a start that opens the window.
struct StartupRequest {
    enum class Kind {
        NewDay,    // no day file given: a fresh empty day
        Nothing,   // "-e" and the like: the desktop hands the file over by other means
        OpenFiles, // the day files given, each a day of its own
    };
    Kind kind;
    std::vector<std::string> paths; // OpenFiles: the day files in the order given
};

// The start a command line asks for; its options other than "-e" leave the days alone. A
// lone "/e" or "/E" opens nothing too (a longer argument starting so is an absolute path on
// this system).
StartupRequest ParseCommandLine(const std::vector<std::string>& args);

// --help or --version, wherever it stands before "--" (the first of them counts): writes the
// usage and options, or the program's name and version, to out, and gives the exit status: 0,
// or 1 with a message on err when out could not take the text. Nullopt for any other command
// line. Needs no display, so it is asked before Qt looks for one, with Qt's own options still
// among args.
std::optional<int> AnswerHelpOrVersion(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err);

// The first unknown option, said on err with a pointer to --help; the exit status 2 of wrong
// usage. Nullopt when every option is known. args are what Qt left once it took out its own
// options (-platform, -display, -style, ...).
std::optional<int> RefuseUnknownOption(const std::vector<std::string>& args, std::ostream& err);
