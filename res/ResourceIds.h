#pragma once

// Numbers of strings, menus, commands and controls shared by the whole program.
// Command numbers of the framework itself (57600 and up) are in framework/CommandIds.h.

// Document string of the day template, and the main frame's title.
inline constexpr unsigned IDR_TAVTYPE = 3;
inline constexpr unsigned IDR_MAINFRAME = 2;

inline constexpr unsigned IDS_MEAL_BASE = 700;          // 700..705
inline constexpr unsigned IDS_GROUP_BASE = 706;         // 706..720
inline constexpr unsigned IDS_HEADER_BASE = 770;        // 770..774
inline constexpr unsigned IDS_NUTRIENT_NAME_BASE = 800; // 800..804
inline constexpr unsigned IDS_NUTRIENT_ABBR_BASE = 860; // 860..864
inline constexpr unsigned IDS_UNIT_NAME_BASE = 900;     // 900..904
inline constexpr unsigned IDS_UNIT_ABBR_BASE = 950;     // 950..954
inline constexpr unsigned IDS_FOOD_BASE = 1000;         // 1000..1233

inline constexpr unsigned IDS_NAME_MISSING = 20045;
inline constexpr unsigned IDS_FOOD_DELETED = 20046;
inline constexpr unsigned IDS_ONE_UNIT = 20050; // "1 unit"
inline constexpr unsigned IDS_UNITS = 20052;    // " units"

// The framework's own texts (file messages, prompts of the document commands, status bar).
inline constexpr unsigned IDP_FILE_NOT_FOUND = 61701;     // "%1\nCannot find this file.\n..."
inline constexpr unsigned IDP_FILE_ACCESS_READ = 61702;   // "Unable to read from %1, ..."
inline constexpr unsigned IDP_FILE_ACCESS_WRITE = 61703;  // "Unable to write to %1, ..."
inline constexpr unsigned IDP_FILE_DISK_FULL = 61704;     // "Destination disk drive is full."
inline constexpr unsigned IDP_FILE_GENERIC_READ = 61705;  // "An unexpected error occured while reading %1."
inline constexpr unsigned IDP_FILE_GENERIC_WRITE = 61706; // "An unexpected error occured while writing %1."
inline constexpr unsigned IDP_FILE_BAD_FORMAT = 61707;    // "Unexpected file format."
inline constexpr unsigned IDP_FAILED_TO_OPEN_DOC = 61708; // "Failed to open document."
inline constexpr unsigned IDP_INVALID_FILENAME = 61709;   // "Invalid filename."
inline constexpr unsigned IDP_FAILED_TO_SAVE_DOC = 61710; // "Failed to save document."
inline constexpr unsigned IDP_ASK_TO_SAVE = 61711;        // "Save Changes to %1?"
inline constexpr unsigned IDS_UNTITLED = 61712;           // "Untitled"
inline constexpr unsigned IDS_ALL_FILTER = 61713;         // "All Files (*.*)"
inline constexpr unsigned IDS_OPEN_FILE_TITLE = 61714;    // "File Open"
inline constexpr unsigned IDS_SAVE_AS_TITLE = 61715;      // "File Save As"
inline constexpr unsigned IDP_COMMAND_FAILURE = 61716;    // "Command failed."
inline constexpr unsigned IDP_INTERNAL_FAILURE = 61717;   // "Internal application error."
inline constexpr unsigned IDS_RECENT_FILE = 61718;        // "Recent File"
inline constexpr unsigned IDS_IDLE_MESSAGE = 61719;       // "For Help, press F1"
inline constexpr unsigned IDS_INDICATOR_CAPS = 61720;     // "CAP"
inline constexpr unsigned IDS_INDICATOR_NUM = 61721;      // "NUM"
inline constexpr unsigned IDS_INDICATOR_SCRL = 61722;     // "SCRL"
inline constexpr unsigned IDS_APP_TITLE = 57344;          // "Calvorin Lipomark", message box title
