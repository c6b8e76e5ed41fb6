/*
 * Holds the main frame's menus, keys, toolbar and status panes as constant tables and hands them
 * out; no widget is made here. A menu is a flat list in which Popup opens a level and End closes
 * the innermost open one, so the order of the entries alone expresses the nesting. The same
 * command number ties together a menu item, its keys and its toolbar button.
 */
#include "app/Menus.h"

#include "framework/core/CommandIds.h"
#include "framework/core/StringIds.h"
#include "res/ResourceIds.h"

namespace {

using K = MenuItem::Kind;

// A popup carries no command, hence the 0, and needs an End of its own further down.
constexpr MenuItem Popup(unsigned textId) {
    return {K::Popup, 0, textId};
}
constexpr MenuItem Item(unsigned id, unsigned textId) {
    return {K::Command, id, textId};
}
// Only the kind is given; the other fields keep their defaults, as they do for End.
constexpr MenuItem Separator() {
    return {K::Separator};
}
constexpr MenuItem End() {
    return {K::End};
}
// The recent-file list stands here; its texts are the files' names.
constexpr MenuItem RecentFiles() {
    // Only the first number of the list is given, and the text number is 0 because no numbered
    // string belongs to it.
    return {K::Command, ID_FILE_MRU_FILE1, 0};
}

// Commands that work on an open day, such as save, print and the edit commands, are left out here.
// Items found in both bars are written out in both tables, so a change to one usually has to be
// made in the other.
constexpr MenuItem kNoDayMenu[] = {
    Popup(IDS_MENU_FILE),
    Item(ID_FILE_NEW, IDS_MENU_FILE_NEW),
    Item(ID_FILE_OPEN, IDS_MENU_FILE_OPEN),
    Separator(),
    Item(ID_FILE_PRINT_SETUP, IDS_MENU_FILE_PRINT_SETUP),
    Separator(),
    RecentFiles(),
    Separator(),
    Item(ID_APP_EXIT, IDS_MENU_FILE_EXIT),
    End(),
    Popup(IDS_MENU_VIEW),
    Item(ID_VIEW_TOOLBAR, IDS_MENU_VIEW_TOOLBAR),
    Item(ID_VIEW_STATUS_BAR, IDS_MENU_VIEW_STATUS_BAR),
    End(),
    Popup(IDS_MENU_HELP),
    Item(ID_HELP_INDEX, IDS_MENU_HELP_INDEX),
    Item(ID_HELP_USING, IDS_MENU_HELP_USING),
    Separator(),
    Item(ID_APP_ABOUT, IDS_MENU_HELP_ABOUT),
    End(),
};

// The popup of right-button units lies inside Options, so two End entries stand in a row after it:
// the first closes the units, the second closes Options. With one of them missing, the Window
// popup would become part of Options.
constexpr MenuItem kDayMenu[] = {
    Popup(IDS_MENU_FILE),
    Item(ID_FILE_NEW, IDS_MENU_FILE_NEW),
    Item(ID_FILE_OPEN, IDS_MENU_FILE_OPEN),
    Item(ID_FILE_CLOSE, IDS_MENU_FILE_CLOSE),
    Item(ID_FILE_SAVE, IDS_MENU_FILE_SAVE),
    Item(ID_FILE_SAVE_AS, IDS_MENU_FILE_SAVE_AS),
    Separator(),
    Item(ID_FILE_PRINT, IDS_MENU_FILE_PRINT),
    Item(ID_FILE_PRINT_SETUP, IDS_MENU_FILE_PRINT_SETUP),
    Separator(),
    RecentFiles(),
    Separator(),
    Item(ID_APP_EXIT, IDS_MENU_FILE_EXIT),
    End(),
    Popup(IDS_MENU_EDIT),
    Item(ID_EDIT_UNDO, IDS_MENU_EDIT_UNDO),
    Separator(),
    Item(ID_EDIT_CUT, IDS_MENU_EDIT_CUT),
    Item(ID_EDIT_COPY, IDS_MENU_EDIT_COPY),
    Item(ID_EDIT_PASTE, IDS_MENU_EDIT_PASTE),
    Item(ID_EDIT_CLEAR, IDS_MENU_EDIT_CLEAR),
    End(),
    Popup(IDS_MENU_VIEW),
    Item(ID_VIEW_NUTRIENT_CHART, IDS_MENU_VIEW_CHART),
    Separator(),
    Item(ID_VIEW_TOOLBAR, IDS_MENU_VIEW_TOOLBAR),
    Item(ID_VIEW_STATUS_BAR, IDS_MENU_VIEW_STATUS_BAR),
    // The find and sort menus of the toolbar and the sort buttons, for the keyboard.
    Separator(),
    Item(ID_FIND_LOWEST, IDS_MENU_VIEW_FIND_LOWEST),
    Item(ID_FIND_HIGHEST, IDS_MENU_VIEW_FIND_HIGHEST),
    Item(ID_SORT_ASCENDING, IDS_MENU_VIEW_SORT_ASCENDING),
    Item(ID_SORT_DESCENDING, IDS_MENU_VIEW_SORT_DESCENDING),
    End(),
    Popup(IDS_MENU_OPTIONS),
    Item(ID_OPTIONS_SEARCH_MODE, IDS_MENU_SEARCH_MODE),
    Item(ID_OPTIONS_GROUPS_MODE, IDS_MENU_GROUPS_MODE),
    Separator(),
    Item(ID_OPTIONS_REVERSE_GROUPS, IDS_MENU_REVERSE_GROUPS),
    Separator(),
    Item(ID_OPTIONS_PRINTER_FONT, IDS_MENU_PRINTER_FONT),
    Item(ID_OPTIONS_SCREEN_COLOR, IDS_MENU_SCREEN_COLOR),
    Separator(),
    Item(ID_OPTIONS_LEFT_QUICK_INPUT, IDS_MENU_LEFT_QUICK),
    Popup(IDS_MENU_RIGHT_OPTIONS),
    Item(ID_OPTIONS_GRAM_QUICK_INPUT, IDS_MENU_GRAM_QUICK),
    Item(ID_OPTIONS_OUNCE_QUICK_INPUT, IDS_MENU_OUNCE_QUICK),
    Item(ID_OPTIONS_SERVING_QUICK_INPUT, IDS_MENU_SERVING_QUICK),
    End(),
    End(),
    Popup(IDS_MENU_WINDOW),
    Item(ID_WINDOW_CASCADE, IDS_MENU_WINDOW_CASCADE),
    Item(ID_WINDOW_TILE_HORZ, IDS_MENU_WINDOW_TILE),
    Item(ID_WINDOW_ARRANGE, IDS_MENU_WINDOW_ARRANGE),
    End(),
    Popup(IDS_MENU_HELP),
    Item(ID_HELP_INDEX, IDS_MENU_HELP_INDEX),
    Item(ID_HELP_USING, IDS_MENU_HELP_USING),
    Separator(),
    Item(ID_APP_ABOUT, IDS_MENU_HELP_ABOUT),
    End(),
};

// A command may have several keys: undo, cut, copy and paste have two each. The commands behind
// F6, Shift+F6, F1 and Shift+F1 stand in neither menu bar, so no menu item shows those keys.
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},       {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},      {"Ctrl+P", ID_FILE_PRINT},
    {"Ctrl+Z", ID_EDIT_UNDO},      {"Alt+Backspace", ID_EDIT_UNDO},
    {"Ctrl+X", ID_EDIT_CUT},       {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+C", ID_EDIT_COPY},      {"Ctrl+Ins", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},     {"Shift+Ins", ID_EDIT_PASTE},
    {"F6", ID_NEXT_PANE},          {"Shift+F6", ID_PREV_PANE},
    {"Shift+F1", ID_CONTEXT_HELP}, {"F1", ID_HELP},
    {"F4", ID_FILE_CLOSE},
};

// CMainFrame collects one icon for each number other than 0, in this order, so gaps take no
// picture: print is the fifth entry but has the fourth image. A button added here needs an icon
// under its command number.
constexpr unsigned kToolbarButtons[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    0,
    ID_FILE_PRINT,
    ID_APP_ABOUT,
    0,
    ID_FIND_LOWEST,
    ID_FIND_HIGHEST,
    0,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_CLEAR,
    0,
    ID_OPTIONS_SCREEN_COLOR,
    0,
    ID_OPTIONS_SEARCH_MODE,
    ID_OPTIONS_GROUPS_MODE,
    0,
    ID_CONTEXT_HELP,
};

// These are numbers of strings, unlike the command numbers of the toolbar, though both are handed
// out as plain unsigned values.
constexpr unsigned kIndicators[] = {IDS_INDICATOR_CAPS, IDS_INDICATOR_NUM, IDS_INDICATOR_SCRL};

} // namespace

MenuTemplate NoDayMenu() {
    return kNoDayMenu;
}
MenuTemplate DayMenu() {
    return kDayMenu;
}
AcceleratorTable MainAccelerators() {
    return kAccelerators;
}
// The span refers to the constant table, which lasts as long as the program, so a caller may keep
// it.
std::span<const unsigned> ToolbarButtons() {
    return kToolbarButtons;
}
std::span<const unsigned> StatusIndicators() {
    return kIndicators;
}
