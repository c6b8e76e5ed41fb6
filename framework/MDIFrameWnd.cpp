#include "framework/MDIFrameWnd.h"

#include "framework/AccelFilter.h"
#include "framework/CommandRouter.h"
#include "framework/FileDropFilter.h"
#include "framework/HelpManual.h"
#include "framework/KeyIndicators.h"
#include "framework/LayerQStrings.h"
#include "framework/MDIChildWnd.h"
#include "framework/MenuStyle.h"
#include "framework/WinApp.h"
#include "framework/core/CommandIds.h"
#include "framework/core/StringIds.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace {

bool IsWindowCommand(unsigned id) {
    return id >= ID_WINDOW_ARRANGE && id <= ID_WINDOW_TILE_HORZ;
}

// Toolbar buttons tell what they do in the status bar while the mouse is on them, and
// pop up no tip of their own.
class CNoToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

CMDIFrameWnd::CMDIFrameWnd() : m_pMDIArea(new QMdiArea(this)), m_pMenuStyle(new CMenuStyle) {
    m_pMenuStyle->setParent(this);
    setCentralWidget(m_pMDIArea);
    connect(m_pMDIArea, &QMdiArea::subWindowActivated, this, [this] { UpdateMenus(); });
    new CFileDropFilter(this);

    // F10 opens the menu bar at its first menu, for those who work without a mouse; the
    // arrow keys then go through the menus and Enter chooses.
    auto* menuBarKey = new QAction(this);
    menuBarKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuBarKey, &QAction::triggered, this, [this] {
        const QList<QAction*> menus = menuBar()->actions();
        const auto first = std::find_if(menus.begin(), menus.end(), [](const QAction* a) {
            return a->menu() && a->isVisible() && a->isEnabled();
        });
        if (first != menus.end())
            menuBar()->setActiveAction(*first);
    });
    addAction(menuBarKey);

    OnCommand(
        ID_VIEW_TOOLBAR, [this](unsigned) { m_pToolBar->setVisible(m_pToolBar->isHidden()); },
        [this](CCmdUI& ui) {
            ui.Enable(m_pToolBar != nullptr);
            ui.SetCheck(m_pToolBar && !m_pToolBar->isHidden());
        });
    OnCommand(
        ID_VIEW_STATUS_BAR,
        [this](unsigned) { m_pStatusBar->setVisible(m_pStatusBar->isHidden()); },
        [this](CCmdUI& ui) {
            ui.Enable(m_pStatusBar != nullptr);
            ui.SetCheck(m_pStatusBar && !m_pStatusBar->isHidden());
        });
    // Also when every child window is minimised and so none is active.
    const auto anyChild = [this](CCmdUI& ui) { ui.Enable(!GetChildren().isEmpty()); };
    OnCommand(
        ID_WINDOW_CASCADE, [this](unsigned) { CascadeWindows(); }, anyChild);
    OnCommand(
        ID_WINDOW_TILE_HORZ, [this](unsigned) { TileWindows(); }, anyChild);
    OnCommand(
        ID_WINDOW_ARRANGE, [this](unsigned) { ArrangeIconicWindows(); }, anyChild);
}

CMDIFrameWnd::~CMDIFrameWnd() {
    // The child windows go first, while the frame they report to is whole, and tell it
    // nothing more.
    for (CMDIChildWnd* child : GetChildren())
        disconnect(child, nullptr, this, nullptr);
    disconnect(m_pMDIArea, nullptr, this, nullptr);
    delete m_pMDIArea;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    return qobject_cast<CMDIChildWnd*>(m_pMDIArea->currentSubWindow());
}

QList<CMDIChildWnd*> CMDIFrameWnd::GetChildren() const {
    QList<CMDIChildWnd*> children;
    for (QMdiSubWindow* sub : m_pMDIArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* child = qobject_cast<CMDIChildWnd*>(sub))
            children.append(child);
    }
    return children;
}

void CMDIFrameWnd::AddChild(CMDIChildWnd* child) {
    const qsizetype index = m_pMDIArea->subWindowList().size();
    m_pMDIArea->addSubWindow(child);
    // A child window shown maximised keeps the geometry it had as the one it is restored
    // to, and Qt gives it none: each new window gets three quarters of the area, a title
    // bar's height further down and right than the one opened before it.
    const QSize area = m_pMDIArea->viewport()->size();
    const QSize size = (area * 3 / 4).expandedTo(child->minimumSizeHint()).boundedTo(area);
    const int step =
        std::max(1, child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child));
    const int fit =
        std::max(0, std::min(area.width() - size.width(), area.height() - size.height())) / step +
        1;
    const int offset = int(index % fit) * step;
    child->setGeometry(QRect(QPoint(offset, offset), size));
    connect(child, &QMdiSubWindow::windowStateChanged, this, [this] { OnUpdateFrameTitle(); });
}

QAction* CMDIFrameWnd::GetCommandAction(unsigned nID) {
    if (auto it = m_commandActions.find(nID); it != m_commandActions.end())
        return it->second;
    auto* action = new QAction(this);
    action->setStatusTip(framework::LoadQString(nID));
    // Menus of this program show no pictures; the toolbar does.
    action->setIconVisibleInMenu(false);
    // The help names the command's topic from it.
    action->setProperty(HELP_COMMAND_PROPERTY, nID);
    connect(action, &QAction::triggered, this, [nID] { RouteCommand(nID); });
    // Part of the frame, so that its keys work whichever menu bar is showing.
    addAction(action);
    m_commandActions.emplace(nID, action);
    m_updatedActions.emplace_back(nID, action);
    return action;
}

void CMDIFrameWnd::SetFrameTitle(const QString& title) {
    m_strTitle = title;
    OnUpdateFrameTitle();
}

QMenu* CMDIFrameWnd::BuildMenu(MenuTemplate items, size_t& pos, const QString& title) {
    auto* menu = new QMenu(title, this);
    menu->setStyle(m_pMenuStyle);
    // States are asked just before a menu opens, so that no item is ever stale.
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandUI(); });
    bool isWindowMenu = false;
    while (pos < items.size()) {
        const MenuItem& item = items[pos++];
        switch (item.kind) {
        case MenuItem::Kind::End:
            if (isWindowMenu)
                connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateWindowList(menu); });
            return menu;
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup:
            menu->addMenu(BuildMenu(items, pos, framework::LoadQString(item.textId)));
            break;
        case MenuItem::Kind::Command: {
            if (item.id == ID_FILE_MRU_FILE1) {
                AddRecentFileItems(menu);
                break;
            }
            isWindowMenu = isWindowMenu || IsWindowCommand(item.id);
            QAction* action = GetCommandAction(item.id);
            const QString text = framework::LoadQString(item.textId);
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            action->setText(text.left(tab));
            if (tab >= 0)
                action->setShortcut(QKeySequence(text.mid(tab + 1), QKeySequence::PortableText));
            menu->addAction(action);
            break;
        }
        }
    }
    return menu;
}

void CMDIFrameWnd::AddRecentFileItems(QMenu* menu) {
    for (unsigned id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE4; ++id)
        menu->addAction(GetCommandAction(id));
    UpdateRecentFileItems();
}

void CMDIFrameWnd::UpdateRecentFileItems() {
    CWinApp* app = CWinApp::Instance();
    const int count = app ? app->GetRecentFileList().GetSize() : 0;
    for (int i = 0; i < CRecentFileList::kSize; ++i) {
        QAction* action = GetCommandAction(ID_FILE_MRU_FILE1 + unsigned(i));
        if (i < count) {
            action->setText(QString::fromStdString(app->GetRecentFileList().MenuText(i)));
            action->setVisible(true);
        } else {
            // An empty list shows its first item, grayed, as "Recent File".
            action->setText(framework::LoadQString(IDS_RECENT_FILE));
            action->setVisible(i == 0);
        }
    }
}

void CMDIFrameWnd::LoadMenus(MenuTemplate noDocMenu, MenuTemplate docMenu) {
    const MenuTemplate menus[2] = {noDocMenu, docMenu};
    for (int bar = 0; bar < 2; ++bar) {
        size_t pos = 0;
        while (pos < menus[bar].size()) {
            const MenuItem& item = menus[bar][pos++];
            m_menuBars[bar].push_back(
                BuildMenu(menus[bar], pos, framework::LoadQString(item.textId)));
        }
    }
    UpdateMenus();
}

void CMDIFrameWnd::LoadAccelTable(AcceleratorTable table) {
    QList<QKeySequence> keys;
    for (const auto& [nID, action] : m_commandActions) {
        if (!action->shortcut().isEmpty())
            keys.append(action->shortcut());
    }
    for (const Accelerator& accel : table) {
        const QKeySequence key(QString::fromLatin1(accel.key), QKeySequence::PortableText);
        keys.append(key);
        if (GetCommandAction(accel.id)->shortcut() == key)
            continue;
        // Keys that no menu item shows go on an action of their own.
        QAction*& hidden = m_accelActions[accel.id];
        if (!hidden) {
            hidden = new QAction(this);
            const unsigned nID = accel.id;
            hidden->setProperty(HELP_COMMAND_PROPERTY, nID);
            connect(hidden, &QAction::triggered, this, [nID] { RouteCommand(nID); });
            addAction(hidden);
            m_updatedActions.emplace_back(accel.id, hidden);
        }
        hidden->setShortcuts(hidden->shortcuts() << key);
    }
    new CAccelFilter(this, keys);
}

void CMDIFrameWnd::CreateToolBar(std::span<const unsigned> buttons, const QList<QIcon>& images) {
    m_pToolBar = addToolBar(QString());
    m_pToolBar->setObjectName(QStringLiteral("toolbar"));
    // Docked at the top for good, as the frame has always had it.
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    // Shown at once also when the frame is: a child made after its parent shows is hidden.
    m_pToolBar->show();
    auto* noToolTips = new CNoToolTips(m_pToolBar);
    qsizetype image = 0;
    for (unsigned id : buttons) {
        if (id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction* action = GetCommandAction(id);
        if (image < images.size())
            action->setIcon(images[image++]);
        m_pToolBar->addAction(action);
        m_pToolBar->widgetForAction(action)->installEventFilter(noToolTips);
    }
}

void CMDIFrameWnd::CreateStatusBar(std::span<const unsigned> indicators) {
    QStatusBar* bar = m_pStatusBar = statusBar();
    bar->show();
    // The message pane: the idle text, hidden while a prompt shows in its place.
    bar->addWidget(new QLabel(framework::LoadQString(IDS_IDLE_MESSAGE), bar), 1);
    for (unsigned id : indicators) {
        auto* pane = new QLabel(bar);
        const QString text = framework::LoadQString(id);
        pane->setAccessibleName(text);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 8);
        bar->addPermanentWidget(pane);
        m_indicators.emplace(id, pane);
    }
    if (m_indicators.count(IDS_INDICATOR_CAPS) && m_indicators.count(IDS_INDICATOR_NUM) &&
        m_indicators.count(IDS_INDICATOR_SCRL))
        m_pKeyIndicators =
            new CKeyIndicators(m_indicators[IDS_INDICATOR_CAPS], m_indicators[IDS_INDICATOR_NUM],
                               m_indicators[IDS_INDICATOR_SCRL], this);
}

QLabel* CMDIFrameWnd::GetIndicator(unsigned nIDString) const {
    const auto it = m_indicators.find(nIDString);
    return it == m_indicators.end() ? nullptr : it->second;
}

void CMDIFrameWnd::UpdateCommandUI() {
    UpdateRecentFileItems();
    for (const auto& [nID, action] : m_updatedActions) {
        CCmdUI ui(nID);
        RouteCommandUI(ui);
        action->setEnabled(ui.m_bEnabled);
        // Only a checked item shows a check mark; clicking never toggles it by itself.
        action->setCheckable(ui.m_bChecked);
        action->setChecked(ui.m_bChecked);
    }
}

void CMDIFrameWnd::UpdateMenus() {
    const int bar = GetChildren().isEmpty() ? 0 : 1;
    if (bar != m_nMenuBar && !m_menuBars[bar].empty()) {
        m_nMenuBar = bar;
        menuBar()->clear();
        for (QMenu* menu : m_menuBars[bar])
            menuBar()->addMenu(menu);
    }
    OnUpdateFrameTitle();
    RequestCommandUIUpdate();
}

void CMDIFrameWnd::OnUpdateFrameTitle() {
    QString title = m_strTitle;
    if (CMDIChildWnd* child = MDIGetActive()) {
        // A maximised child window shares the frame's caption, in brackets.
        title = framework::LoadQString(child->isMaximized() ? IDS_FRAME_TITLE_MAXIMIZED_FORMAT
                                                            : IDS_FRAME_TITLE_FORMAT)
                    .arg(title, child->windowTitle());
    }
    setWindowTitle(title);
}

void CMDIFrameWnd::UpdateWindowList(QMenu* menu) {
    QList<QAction*>& list = m_windowLists[menu];
    qDeleteAll(list);
    list.clear();
    const QList<CMDIChildWnd*> children = GetChildren();
    if (children.isEmpty())
        return;
    list.append(menu->addSeparator());
    CMDIChildWnd* active = MDIGetActive();
    for (qsizetype i = 0; i < children.size(); ++i) {
        CMDIChildWnd* child = children[i];
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        QAction* action = menu->addAction(number + QLatin1Char(' ') + child->windowTitle());
        action->setCheckable(child == active);
        action->setChecked(child == active);
        connect(action, &QAction::triggered, this, [this, child] {
            if (child->isMinimized())
                child->showNormal();
            m_pMDIArea->setActiveSubWindow(child);
        });
        list.append(action);
    }
}

void CMDIFrameWnd::CascadeWindows() {
    // Qt's own cascade sizes each window to its size hint, which a document's view, placing its
    // controls itself, does not give: every window here gets the size that leaves the last
    // one's corner at the area's corner, each one a title bar's height down and right.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_pMDIArea->subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isMinimized())
            windows.append(sub);
    }
    if (windows.isEmpty())
        return;
    const QSize area = m_pMDIArea->viewport()->size();
    const int step =
        windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first());
    const QSize smallest = windows.first()->minimumSizeHint();
    // Steps that fit before a window would get smaller than it can be; then start over.
    const int fit = std::max(
        1, std::min(area.width() - smallest.width(), area.height() - smallest.height()) / step + 1);
    const int stepsUsed = std::min<int>(int(windows.size()), fit) - 1;
    const QSize size(area.width() - stepsUsed * step, area.height() - stepsUsed * step);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        const int offset = int(i % fit) * step;
        sub->setGeometry(QRect(QPoint(offset, offset), size));
        sub->raise();
    }
    FocusActiveChild();
}

void CMDIFrameWnd::TileWindows() {
    // Qt's own tiling makes a grid of its choosing; here the strips lie one above another.
    QList<QMdiSubWindow*> windows;
    bool anyMinimised = false;
    const QList<QMdiSubWindow*> stack = m_pMDIArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->isMinimized())
            anyMinimised = true;
        else
            windows.append(*it);
    }
    if (windows.isEmpty())
        return;
    QRect area = m_pMDIArea->viewport()->rect();
    if (anyMinimised) {
        ArrangeIconicWindows();
        for (CMDIChildWnd* child : GetChildren()) {
            if (child->isMinimized())
                area.setBottom(std::min(area.bottom(), child->y() - 1));
        }
    }
    const int count = int(windows.size());
    const int lowest = windows.first()->minimumSizeHint().height();
    const int perColumn = std::clamp(area.height() / std::max(1, lowest), 1, count);
    const int columns = (count + perColumn - 1) / perColumn;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        const int inColumn = std::min(perColumn, count - column * perColumn);
        // Edges spread the pixels left over, so that the strips fill the area exactly.
        const int left = area.left() + area.width() * column / columns;
        const int right = area.left() + area.width() * (column + 1) / columns;
        const int top = area.top() + area.height() * row / inColumn;
        const int bottom = area.top() + area.height() * (row + 1) / inColumn;
        QMdiSubWindow* sub = windows[i];
        if (sub->isMaximized())
            sub->showNormal();
        sub->setGeometry(QRect(left, top, right - left, bottom - top));
    }
    FocusActiveChild();
}

void CMDIFrameWnd::FocusActiveChild() {
    // An arrangement that leaves every window where it was moves nothing, so the active
    // window would never hear of it: its content is given the focus, and handles that.
    if (QMdiSubWindow* active = m_pMDIArea->activeSubWindow(); active && active->widget())
        active->widget()->setFocus(Qt::OtherFocusReason);
}

void CMDIFrameWnd::ArrangeIconicWindows() {
    // Left to right along the bottom edge, a new row above when a row is full.
    const QRect area = m_pMDIArea->viewport()->rect();
    int x = 0;
    int y = area.bottom() + 1;
    int rowHeight = 0;
    for (CMDIChildWnd* child : GetChildren()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        child->move(x, y - size.height());
        x += size.width();
    }
}

void CMDIFrameWnd::OpenDroppedFiles(const std::vector<std::string>& paths) {
    StartUserAction();
    activateWindow();
    if (CWinApp* app = CWinApp::Instance()) {
        for (const std::string& path : paths)
            app->OpenDocumentFile(path);
    }
}

void CMDIFrameWnd::OnChildClosed() {
    UpdateMenus();
}

void CMDIFrameWnd::closeEvent(QCloseEvent* event) {
    CWinApp* app = CWinApp::Instance();
    if (app && !app->SaveAllModified()) {
        event->ignore();
        return;
    }
    // The child windows go with the frame when the application ends.
    event->accept();
    Q_EMIT frameClosed();
}
