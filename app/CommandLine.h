#pragma once

#include <string>

// What the command line asks for at start-up.
struct StartupRequest {
    enum class Kind {
        NewDay,   // nothing given: a fresh empty day
        Nothing,  // "-e" and the like: the desktop hands the file over by other means
        OpenFile, // anything else: the whole line is the path of a day file
    };
    Kind kind;
    std::string path;
};

// cmdLine is the arguments joined by blanks. A line starting with "-" and then "e" or "E"
// opens nothing; so does exactly "/e" or "/E" (a longer line starting so is an absolute
// path on this system).
StartupRequest ParseCommandLine(const std::string& cmdLine);
