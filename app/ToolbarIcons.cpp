/*
 * Maps toolbar command numbers to picture names in one constant table, and picture names to a
 * resource path or an icon. Both public functions go through the same lookup, so the path and the
 * icon of a command cannot name different pictures.
 */
#include "app/ToolbarIcons.h"

#include "framework/core/CommandIds.h"
#include "res/Icons.h"
#include "res/ResourceIds.h"

namespace {

struct CommandPicture {
    unsigned commandId;
    const char* picture;
};

// In the toolbar's order.
constexpr CommandPicture kCommandPictures[] = {
    {ID_FILE_NEW, "file-new"},
    {ID_FILE_OPEN, "file-open"},
    {ID_FILE_SAVE, "file-save"},
    {ID_FILE_PRINT, "file-print"},
    {ID_APP_ABOUT, "help-about"},
    {ID_FIND_LOWEST, "find-lowest"},
    {ID_FIND_HIGHEST, "find-highest"},
    {ID_EDIT_CUT, "meal-cut"},
    {ID_EDIT_COPY, "meal-copy"},
    {ID_EDIT_PASTE, "meal-paste"},
    {ID_EDIT_CLEAR, "meal-clear"},
    {ID_OPTIONS_SCREEN_COLOR, "screen-color"},
    {ID_OPTIONS_SEARCH_MODE, "mode-search"},
    {ID_OPTIONS_GROUPS_MODE, "mode-food-groups"},
    {ID_CONTEXT_HELP, "help-context"},
};

// The name of the picture of a toolbar command, or null.
const char* PictureOf(unsigned commandId) {
    // A linear search in which the first match wins, so a second entry for the same command would
    // never be reached.
    for (const CommandPicture& entry : kCommandPictures) {
        if (entry.commandId == commandId)
            return entry.picture;
    }
    return nullptr;
}

} // namespace

QString TavIconPath(unsigned commandId) {
    const char* picture = PictureOf(commandId);
    return picture ? ToolbarPicturePath(picture) : QString();
}

QIcon TavIcon(unsigned commandId) {
    // Null marks a command outside the table and must be caught before the name is passed on.
    const char* picture = PictureOf(commandId);
    return picture ? ToolbarPicture(picture) : QIcon();
}
