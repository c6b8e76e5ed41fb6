#include "app/CommandLine.h"
#include "app/FirstPaintVariable.h"
#include "app/TavApp.h"
#include "framework/FirstPaintProbe.h"

#include <QApplication>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Arguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

} // namespace

int main(int argc, char* argv[]) {
    // Help and version are answered before Qt looks for a display, so they need none.
    if (const auto status = AnswerHelpOrVersion(Arguments(argc, argv), std::cout, std::cerr))
        return *status;
    QApplication qtApp(argc, argv);
    // Only once Qt has taken out its own options is any option left one the program does
    // not know.
    if (const auto status = RefuseUnknownOption(Arguments(argc, argv), std::cerr))
        return *status;
    // Only when the start-up benchmark asks for it.
    CFirstPaintProbe::InstallIfAsked(FIRST_PAINT_VARIABLE);
    CTavApp theApp;
    return theApp.Run(argc, argv);
}
