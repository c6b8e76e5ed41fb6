#pragma once

// Asks every menu item and toolbar button's command-state handler again, soon (once
// per turn of the event loop however often it is called). Call it after any change that
// can alter a command's state (a meal emptied, the clipboard filled, a window activated).
void RequestCommandUIUpdate();
