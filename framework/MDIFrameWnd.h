#pragma once

#include "framework/core/CmdTarget.h"
#include "framework/core/MenuTemplate.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <map>
#include <vector>

class CKeyIndicators;
class CMDIChildWnd;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QStyle;
class QToolBar;

// The multiple-document main frame: the documents' child windows in an MDI area, one of two
// menu bars (one while no document is open, one while one is), the toolbar, the status
// bar, the accelerators, and the framework's frame commands (toolbar and status bar
// toggles, window arrangement).
class CMDIFrameWnd : public QMainWindow, public CCmdTarget {
    Q_OBJECT
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    QMdiArea* GetMDIArea() const { return m_pMDIArea; }
    // The active document's child window (the last active while the frame is inactive), or null.
    CMDIChildWnd* MDIGetActive() const;
    // The open documents' child windows in the order they were opened.
    QList<CMDIChildWnd*> GetChildren() const;
    void AddChild(CMDIChildWnd* child);

    // The action of a command: its menu item, its toolbar button and its keys. Made on
    // first use with the command's prompt as status tip; triggering it routes the command.
    QAction* GetCommandAction(unsigned nID);

    // The frame's title (the program's name); the active document's title is added to it.
    void SetFrameTitle(const QString& title);
    void LoadMenus(MenuTemplate noDocMenu, MenuTemplate docMenu);
    void LoadAccelTable(AcceleratorTable table);
    // Buttons in order, 0 for a gap; images are the buttons' pictures in the same order
    // without the gaps.
    void CreateToolBar(std::span<const unsigned> buttons, const QList<QIcon>& images);
    // The message pane with the idle text, then one pane per indicator string.
    void CreateStatusBar(std::span<const unsigned> indicators);

    QToolBar* GetToolBar() const { return m_pToolBar; }
    QLabel* GetIndicator(unsigned nIDString) const;

    // Asks every command's state handler and applies the answers to menus and buttons.
    void UpdateCommandUI();
    // The menu bar for the number of open documents, the title and the command states.
    void UpdateMenus();
    // Overlaps the child windows that are not minimised, each a title bar lower and further
    // right than the one below it, the active one on top.
    void CascadeWindows();
    // Stacks the child windows that are not minimised top to bottom as strips of the MDI
    // area's full width and equal height, the active one at the top, above the row of the
    // minimised ones (which are lined up first). When the strips would get lower than a
    // window can be, as many as fit make a column and the columns share the width.
    void TileWindows();
    // Lines up the minimised child windows along the bottom of the MDI area.
    void ArrangeIconicWindows();
    // Opens each file as a document (files dropped on the frame).
    void OpenDroppedFiles(const std::vector<std::string>& paths);

signals:
    // The frame closed: the user left the program.
    void frameClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The frame has no context menu of toolbars.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // Gives the active child window's content the focus after an arrangement.
    void FocusActiveChild();
    QMenu* BuildMenu(MenuTemplate items, size_t& pos, const QString& title);
    void AddRecentFileItems(QMenu* menu);
    void UpdateRecentFileItems();
    void UpdateWindowList(QMenu* menu);
    void OnUpdateFrameTitle();
    void OnChildClosed();

    QMdiArea* m_pMDIArea;
    // The style of the frame's menus.
    QStyle* m_pMenuStyle;
    QToolBar* m_pToolBar = nullptr;
    QStatusBar* m_pStatusBar = nullptr;
    CKeyIndicators* m_pKeyIndicators = nullptr;
    std::map<unsigned, QLabel*> m_indicators;
    QString m_strTitle;
    // Menu bar 0 while no document is open, 1 while one is.
    std::vector<QMenu*> m_menuBars[2];
    int m_nMenuBar = -1;
    std::map<unsigned, QAction*> m_commandActions;
    // Keys of the accelerator table that no menu item shows, per command.
    std::map<unsigned, QAction*> m_accelActions;
    // Every action whose state the update pass sets, with its command.
    std::vector<std::pair<unsigned, QAction*>> m_updatedActions;
    std::map<QMenu*, QList<QAction*>> m_windowLists;

    friend class CMDIChildWnd;
};
