// The yardstick for the program's start-up: the least a Qt program of its shape does
// before its first picture, a main window with an MDI area holding one window, five menus
// and a toolbar, shown maximised. It reports its first paint as the program does.
#include "app/FirstPaintVariable.h"
#include "framework/FirstPaintProbe.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    CFirstPaintProbe::InstallIfAsked(FIRST_PAINT_VARIABLE);

    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    area->addSubWindow(new QWidget)->showMaximized();

    const char* const menus[][5] = {
        {"&File", "&New", "&Open...", "&Save", "E&xit"},
        {"&Edit", "Cu&t", "&Copy", "&Paste", "C&lear"},
        {"&View", "&Toolbar", "&Status Bar", nullptr, nullptr},
        {"&Window", "&Cascade", "&Tile", "&Arrange Icons", nullptr},
        {"&Help", "&Index", "&Using Help", "&About...", nullptr},
    };
    auto* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    for (const auto& items : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(items[0]));
        for (int i = 1; i < 5 && items[i]; ++i)
            toolbar->addAction(menu->addAction(QString::fromLatin1(items[i])));
    }

    // The whole screen also where no window manager carries out the maximising (Xvfb), as
    // the program does: the comparison is of windows of the same size.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
