#include "TavApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    CTavApp theApp;
    return theApp.Run();
}
