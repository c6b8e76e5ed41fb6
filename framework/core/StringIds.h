#pragma once

// Numbers of the layer's own strings; their texts are in framework/core/LayerStrings.cpp.
// The layer's command numbers are in framework/core/CommandIds.h (each command's status-bar
// prompt is the string of its number); a program numbers its own strings outside these.

// The program's name, the title of message boxes and of the manual's window. The layer
// knows the number; the text is the program's.
inline constexpr unsigned IDS_APP_TITLE = 57344;
// The program's name and version, which the documents it prints carry as their creator. The
// layer knows the number; the text is the program's.
inline constexpr unsigned IDS_PRINT_CREATOR = 21714;

// The profile section and keys the layer keeps the recently used files in, "File1" to "File4".
inline constexpr unsigned IDS_RECENT_SECTION = 21410;
inline constexpr unsigned IDS_RECENT_KEY_FORMAT = 21411;

// Window titles: the main frame's with the active document, normal and maximised; the
// manual's window and its buttons.
inline constexpr unsigned IDS_FRAME_TITLE_FORMAT = 21700;
inline constexpr unsigned IDS_FRAME_TITLE_MAXIMIZED_FORMAT = 21701;
inline constexpr unsigned IDS_HELP_TITLE_FORMAT = 21710;
inline constexpr unsigned IDS_HELP_BACK = 21711;
inline constexpr unsigned IDS_HELP_FORWARD = 21712;
inline constexpr unsigned IDS_HELP_INDEX = 21713;

// The line a message box gets for the messages of its kind counted into it while it was
// shown (%1 their number when more than one).
inline constexpr unsigned IDS_ONE_MORE_MESSAGE = 21810;
inline constexpr unsigned IDS_MORE_MESSAGES = 21811;

// File messages (%1 the path), dialog titles and the status bar.
inline constexpr unsigned IDP_FILE_FOLDER_READ_ONLY = 21800;
inline constexpr unsigned IDP_FILE_FOLDER_UNREADABLE = 21801;
inline constexpr unsigned IDP_FILE_IS_FOLDER_READ = 21802;
inline constexpr unsigned IDP_FILE_IS_FOLDER_WRITE = 21803;
inline constexpr unsigned IDP_FILE_NOT_FOUND = 61701;
inline constexpr unsigned IDP_FILE_ACCESS_READ = 61702;
inline constexpr unsigned IDP_FILE_ACCESS_WRITE = 61703;
inline constexpr unsigned IDP_FILE_DISK_FULL = 61704;
inline constexpr unsigned IDP_FILE_GENERIC_READ = 61705;
inline constexpr unsigned IDP_FILE_GENERIC_WRITE = 61706;
inline constexpr unsigned IDP_FILE_BAD_FORMAT = 61707;
inline constexpr unsigned IDP_FAILED_TO_OPEN_DOC = 61708;
inline constexpr unsigned IDP_INVALID_FILENAME = 61709;
inline constexpr unsigned IDP_FAILED_TO_SAVE_DOC = 61710;
inline constexpr unsigned IDP_ASK_TO_SAVE = 61711;
inline constexpr unsigned IDS_UNTITLED = 61712;
inline constexpr unsigned IDS_ALL_FILTER = 61713;
inline constexpr unsigned IDS_OPEN_FILE_TITLE = 61714;
inline constexpr unsigned IDS_SAVE_AS_TITLE = 61715;
inline constexpr unsigned IDP_COMMAND_FAILURE = 61716;
inline constexpr unsigned IDP_INTERNAL_FAILURE = 61717;
inline constexpr unsigned IDS_RECENT_FILE = 61718;
inline constexpr unsigned IDS_IDLE_MESSAGE = 61719;
inline constexpr unsigned IDS_INDICATOR_CAPS = 61720;
inline constexpr unsigned IDS_INDICATOR_NUM = 61721;
inline constexpr unsigned IDS_INDICATOR_SCRL = 61722;

// The reasons of file failures as command-line programs give them after the path, one line
// each (FileErrorReason); the other causes' messages serve as they stand.
inline constexpr unsigned IDS_FILE_REASON_NOT_FOUND = 21820;
inline constexpr unsigned IDS_FILE_REASON_NO_FOLDER = 21821;
inline constexpr unsigned IDS_FILE_REASON_NO_READ = 21822;
inline constexpr unsigned IDS_FILE_REASON_NO_WRITE = 21823;
inline constexpr unsigned IDS_FILE_REASON_IS_FOLDER = 21824;
inline constexpr unsigned IDS_FILE_REASON_FOLDER_READ_ONLY = 21825;
inline constexpr unsigned IDS_FILE_REASON_FOLDER_UNREADABLE = 21826;
inline constexpr unsigned IDS_FILE_REASON_READ_ERROR = 21827;
inline constexpr unsigned IDS_FILE_REASON_WRITE_ERROR = 21828;

// Printing: the job could not start; the cancel dialog's line while a page goes out (%1 the
// document, %2 the page); the print setup dialog's title and its button that keeps the choice.
inline constexpr unsigned IDP_FAILED_TO_START_PRINT = 61723;
inline constexpr unsigned IDS_PRINTING_PAGE = 61724;
inline constexpr unsigned IDS_PRINT_SETUP_TITLE = 61725;
inline constexpr unsigned IDS_PRINT_SETUP_OK = 61726;
