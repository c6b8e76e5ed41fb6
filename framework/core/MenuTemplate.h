#pragma once

#include <span>

// One line of a menu as the frame's resources describe it: its command and the number of
// its text in the string table. A Popup line opens a submenu that runs to its End line.
// A command text may give the key after a tab ("&New\tCtrl+N"): the item then shows that
// key and the key carries out the command.
// The recent-file list stands where ID_FILE_MRU_FILE1 is listed, and the popup that lists
// the window arrangement commands gets the list of open windows at its end.
struct MenuItem {
    enum class Kind { Command, Separator, Popup, End };
    Kind kind;
    unsigned id = 0;
    unsigned textId = 0;
};
using MenuTemplate = std::span<const MenuItem>;

// A key of the accelerator table, in Qt's portable text ("Ctrl+N", "Shift+Del").
struct Accelerator {
    const char* key;
    unsigned id;
};
using AcceleratorTable = std::span<const Accelerator>;
