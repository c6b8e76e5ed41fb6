/*
 * Gives the layer and the program one lookup of texts by number. The layer's own texts sit in a
 * constant table sorted by number; FindString searches it first and passes a number it does not
 * hold to the function last given to SetProgramStrings, the only state here that changes.
 * LoadString and FormatString1 build on FindString and turn a missing text into an empty one, so a
 * caller that must tell the two apart uses FindString itself.
 */
#include "framework/core/LayerStrings.h"

#include "framework/core/CommandIds.h"
#include "framework/core/StringIds.h"

namespace framework {
namespace {

// Rows stand in order of number, not of subject, so file messages come in two places: 21800 to
// 21803 near the top, 61701 onwards after the command prompts. A new row goes where its number
// falls. The first two texts name the profile's section and keys, so changing either would leave
// recent-file lists already saved unfound. The four recent-file commands have a number each, hence
// four rows with one text.
constexpr StringEntry kStrings[] = {
    // The profile's section and keys of the recently used files.
    {IDS_RECENT_SECTION, "Recent File List"},
    {IDS_RECENT_KEY_FORMAT, "File%d"},

    // Window titles: the main frame's and the manual's window, and its buttons.
    {IDS_FRAME_TITLE_FORMAT, "%1 - %2"},
    {IDS_FRAME_TITLE_MAXIMIZED_FORMAT, "%1 - [%2]"},
    {IDS_HELP_TITLE_FORMAT, "%1 - %2"},
    {IDS_HELP_BACK, "Back"},
    {IDS_HELP_FORWARD, "Forward"},
    {IDS_HELP_INDEX, "Index"},

    // File messages of the layer's beyond the standard ones below.
    {IDP_FILE_FOLDER_READ_ONLY, "Unable to write to %1, its folder is read-only."},
    {IDP_FILE_FOLDER_UNREADABLE, "Unable to read the folder %1."},
    {IDP_FILE_IS_FOLDER_READ, "Unable to read from %1, it is a folder."},
    {IDP_FILE_IS_FOLDER_WRITE, "Unable to write to %1, it is a folder."},

    // Messages counted into a message box of their kind while it was shown.
    {IDS_ONE_MORE_MESSAGE, "One more message like this one came while it was shown."},
    {IDS_MORE_MESSAGES, "%1 more messages like this one came while it was shown."},

    // The reasons of file failures on a command line, after the path.
    {IDS_FILE_REASON_NOT_FOUND, "Cannot find this file."},
    {IDS_FILE_REASON_NO_FOLDER, "Cannot find the folder to write it in."},
    {IDS_FILE_REASON_NO_READ, "No permission to read this file."},
    {IDS_FILE_REASON_NO_WRITE, "No permission to write this file."},
    {IDS_FILE_REASON_IS_FOLDER, "This is a folder, not a file."},
    {IDS_FILE_REASON_FOLDER_READ_ONLY, "Its folder is read-only."},
    {IDS_FILE_REASON_FOLDER_UNREADABLE, "No permission to read this folder."},
    {IDS_FILE_REASON_READ_ERROR, "An unexpected error occurred while reading this file."},
    {IDS_FILE_REASON_WRITE_ERROR, "An unexpected error occurred while writing this file."},

    // Status-bar prompts of the standard commands that every program words the same.
    {ID_FILE_NEW, "Create a new document"},
    {ID_FILE_OPEN, "Open an existing document"},
    {ID_FILE_CLOSE, "Close the active document"},
    {ID_FILE_SAVE, "Save the active document"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options"},
    {ID_FILE_PRINT, "Print the active document"},
    {ID_FILE_MRU_FILE1, "Open this document"},
    {ID_FILE_MRU_FILE1 + 1, "Open this document"},
    {ID_FILE_MRU_FILE1 + 2, "Open this document"},
    {ID_FILE_MRU_FILE4, "Open this document"},
    {ID_EDIT_UNDO, "Undo the last action"},
    {ID_WINDOW_NEW, "Open another window for the active document"},
    {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window"},
    {ID_WINDOW_CASCADE, "Arrange windows so they overlap"},
    {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles"},
    {ID_WINDOW_TILE_VERT, "Arrange windows side by side"},
    {ID_WINDOW_SPLIT, "Split the active window into panes"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents"},
    {ID_HELP_INDEX, "List Help topics"},
    {ID_HELP_USING, "Display instructions about how to use help"},
    {ID_CONTEXT_HELP,
     "Context sensitive help: Display help for clicked on buttons, menus and windows"},
    {ID_HELP, "Display help for current task or command"},
    {ID_DEFAULT_HELP, "Display the help overview"},
    {ID_NEXT_PANE, "Switch to the next window pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},

    // File messages, dialog titles and the status bar.
    {IDP_FILE_NOT_FOUND,
     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {IDP_FILE_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {IDP_FILE_ACCESS_WRITE, "Unable to write to %1, it is read-only or opened by someone else."},
    {IDP_FILE_DISK_FULL, "Destination disk drive is full."},
    {IDP_FILE_GENERIC_READ, "An unexpected error occured while reading %1."},
    {IDP_FILE_GENERIC_WRITE, "An unexpected error occured while writing %1."},
    {IDP_FILE_BAD_FORMAT, "Unexpected file format."},
    {IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {IDP_INVALID_FILENAME, "Invalid filename."},
    {IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {IDP_ASK_TO_SAVE, "Save Changes to %1?"},
    {IDS_UNTITLED, "Untitled"},
    {IDS_ALL_FILTER, "All Files (*.*)"},
    {IDS_OPEN_FILE_TITLE, "File Open"},
    {IDS_SAVE_AS_TITLE, "File Save As"},
    {IDP_COMMAND_FAILURE, "Command failed."},
    {IDP_INTERNAL_FAILURE, "Internal application error."},
    {IDS_RECENT_FILE, "Recent File"},
    {IDS_IDLE_MESSAGE, "For Help, press F1"},
    {IDS_INDICATOR_CAPS, "CAP"},
    {IDS_INDICATOR_NUM, "NUM"},
    {IDS_INDICATOR_SCRL, "SCRL"},

    // Printing.
    {IDP_FAILED_TO_START_PRINT, "Failed to start print job."},
    {IDS_PRINTING_PAGE, "Printing %1\nPage %2"},
    {IDS_PRINT_SETUP_TITLE, "Print Setup"},
    {IDS_PRINT_SETUP_OK, "OK"},
};
// Checked while compiling, so a misplaced row stops the build instead of making a search miss a
// text.
static_assert(StrictlyIncreasing(kStrings),
              "string numbers must be in increasing order for the search");

// Null until a program hands over its texts. No lock guards it, so it has to be set before other
// threads look up strings.
StringSource g_programStrings = nullptr;

} // namespace

// Replaces the earlier source rather than adding to it. The views a source returns must stay valid
// for as long as callers of FindString use them.
void SetProgramStrings(StringSource source) {
    g_programStrings = source;
}

std::optional<std::string_view> FindString(unsigned id) {
    // The layer's text wins over a program's text of the same number: IDS_UNTITLED (61712) is
    // answered here, while IDS_APP_TITLE (57344) has no row and goes on to the program.
    if (const auto text = FindIn(kStrings, id))
        return text;
    // A null function pointer must not be called; without a source the number counts as not found.
    return g_programStrings ? g_programStrings(id) : std::nullopt;
}

// Copies the text, so the result does not depend on the source's storage.
std::string LoadString(unsigned id) {
    return std::string(FindString(id).value_or(""));
}

// Fills "%1" only; a text that also holds "%2", such as IDS_PRINTING_PAGE, needs its second
// argument filled by other means.
std::string FormatString1(unsigned id, std::string_view arg) {
    return Format1(FindString(id).value_or(""), arg);
}

// Views the static table itself, so the span stays valid for the whole run; the program's texts
// are not in it.
std::span<const StringEntry> LayerStrings() {
    return kStrings;
}

} // namespace framework
