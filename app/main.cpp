#include "app/FirstPaintVariable.h"
#include "app/TavApp.h"
#include "framework/FirstPaintProbe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    // Only when the start-up benchmark asks for it.
    CFirstPaintProbe::InstallIfAsked(FIRST_PAINT_VARIABLE);
    CTavApp theApp;
    return theApp.Run(argc, argv);
}
