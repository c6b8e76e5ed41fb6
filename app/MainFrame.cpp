#include "app/MainFrame.h"

#include "app/HelpTopics.h"
#include "app/Menus.h"
#include "app/ToolbarIcons.h"
#include "res/Icons.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QStatusBar>
#include <QToolBar>

namespace {

// What assistive technology reads of a toolbar button: the command's menu text without its
// mnemonic and key, or its status prompt for a command no menu holds; the prompt says
// what it does.
void NameToolbarButtons(QToolBar& toolbar) {
    for (QAction* action : toolbar.actions()) {
        QWidget* button = toolbar.widgetForAction(action);
        if (!button || action->isSeparator())
            continue;
        const QString prompt = action->statusTip();
        button->setAccessibleName(action->text().isEmpty() ? prompt : action->iconText());
        button->setAccessibleDescription(prompt);
    }
}

} // namespace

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
    NameToolbarButtons(*GetToolBar());
    CreateStatusBar(StatusIndicators());
    // After the menus: the keys that menu items show are theirs already.
    LoadAccelTable(MainAccelerators());
    setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_MAIN_WINDOW));
    GetToolBar()->setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_TOOLBAR));
    statusBar()->setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_STATUS_BAR));
}
