#pragma once

#include <functional>

class CCmdUI;
class QWidget;

// Sets what runs first in every user action: each routed command (RouteCommand), each
// control's notification (RunGuarded), each dropped file and each press a window takes
// itself (StartUserAction). The program brings what it reads from files that the user may
// edit while it runs up to date there, so that a change shows at the next action and one
// action sees one version of it. Nothing runs until it is set.
void SetUserActionStart(std::function<void()> start);

// Runs what SetUserActionStart set: called at the start of an action that no command or
// control notification starts (a press on a window's own surface, a drop).
void StartUserAction();

// Asks every menu item and toolbar button's command-state handler again, soon (once
// per turn of the event loop however often it is called). Call it after any change that
// can alter a command's state (a document emptied, the clipboard filled, a window
// activated).
void RequestCommandUIUpdate();

// Offers the command to the active child window's view, its document, the main frame and the
// application, in that order; the first whose table lists it carries it out, unless its
// state handler disables it. True when a handler ran. A handler that throws is reported
// with "Command failed.".
bool RouteCommand(unsigned nID);

// Fills in the state of cmdUI's command from the first target that lists it; a command
// that no target lists is disabled.
void RouteCommandUI(CCmdUI& cmdUI);

// Runs a handler that a control of a window or dialog triggered (a click, a selection, a
// double click, a choice in a drop-down list). A failure that escapes it is reported with
// "Internal application error." in a box over owner, and the program goes on.
void RunGuarded(QWidget* owner, const std::function<void()>& fn);
