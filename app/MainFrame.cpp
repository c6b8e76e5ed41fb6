#include "app/MainFrame.h"

#include "app/HelpTopics.h"
#include "app/Menus.h"
#include "app/ToolbarIcons.h"
#include "res/Icons.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"

#include <QStatusBar>
#include <QToolBar>

CMainFrame::CMainFrame() {
    SetFrameTitle(res::LoadQString(IDR_MAINFRAME));
    setWindowIcon(TavProgramIcon());
    LoadMenus(NoDayMenu(), DayMenu());
    QList<QIcon> images;
    for (unsigned id : ToolbarButtons()) {
        if (id != 0)
            images.append(TavIcon(id));
    }
    CreateToolBar(ToolbarButtons(), images);
    CreateStatusBar(StatusIndicators());
    // After the menus: the keys that menu items show are theirs already.
    LoadAccelTable(MainAccelerators());
    setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_MAIN_WINDOW));
    GetToolBar()->setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_TOOLBAR));
    statusBar()->setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_STATUS_BAR));
}
