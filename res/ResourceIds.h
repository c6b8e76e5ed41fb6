#pragma once

// Numbers of strings, menus, commands and controls shared by the whole program.
// Command numbers of the framework itself (57600 and up) are in framework/CommandIds.h;
// the status-bar prompt of a command is the string with the command's number.

// Document string of the day template, and the main frame's title.
inline constexpr unsigned IDR_TAVTYPE = 3;
inline constexpr unsigned IDR_MAINFRAME = 2;

// Printer font choice.
inline constexpr unsigned IDP_NO_PRINTER_DC = 16;       // "Cannot get printer device context."
inline constexpr unsigned IDP_NO_PRINTER_DEFAULTS = 17; // "Cannot get printer device defaults."

// About box.
inline constexpr unsigned IDS_DISK_UNAVAILABLE = 18;    // "Unavailable"
inline constexpr unsigned IDS_DISK_FREE_FORMAT = 19;    // "%lu KB Free"
inline constexpr unsigned IDS_COPROCESSOR_ABSENT = 20;  // "Not present"
inline constexpr unsigned IDS_COPROCESSOR_PRESENT = 21; // "Present"
inline constexpr unsigned IDS_MEMORY_FREE_FORMAT = 22;  // "%lu KB Free"
inline constexpr unsigned IDS_ABOUT_CAPTION = 401;      // "About Calvorin Lipomark"

inline constexpr unsigned IDS_MEAL_BASE = 700;          // 700..705
inline constexpr unsigned IDS_GROUP_BASE = 706;         // 706..720
inline constexpr unsigned IDS_HEADER_BASE = 770;        // 770..774
inline constexpr unsigned IDS_NUTRIENT_NAME_BASE = 800; // 800..804
inline constexpr unsigned IDS_NUTRIENT_ABBR_BASE = 860; // 860..864
inline constexpr unsigned IDS_UNIT_NAME_BASE = 900;     // 900..904
inline constexpr unsigned IDS_UNIT_ABBR_BASE = 950;     // 950..954
inline constexpr unsigned IDS_FOOD_BASE = 1000;         // 1000..1233

// Messages, menu titles and profile names.
inline constexpr unsigned IDS_SEARCH_PROMPT = 20010;      // "Enter text to be searched"
inline constexpr unsigned IDS_SORT_ASCENDING = 20011;     // "Sort ASCENDING:"
inline constexpr unsigned IDS_SORT_DESCENDING = 20012;    // "Sort DESCENDING:"
inline constexpr unsigned IDS_CHART_TITLE_SUFFIX = 20017; // " Percentage from Each Meal"
inline constexpr unsigned IDP_LIST_FULL = 20044;    // "Not enough memory to display all items!"
inline constexpr unsigned IDS_NAME_MISSING = 20045; // "9999;Name missing from database!"
inline constexpr unsigned IDS_FOOD_DELETED = 20046; // "9999;Food has been deleted from ..."
inline constexpr unsigned IDS_PER_100G = 20047;     // "(per 100g of food)"
inline constexpr unsigned IDS_ONE_UNIT = 20050;     // "1 unit"
inline constexpr unsigned IDS_UNITS = 20052;        // " units"
inline constexpr unsigned IDS_FIND_LOWEST_TITLE = 20053;  // "Find food lowest in:"
inline constexpr unsigned IDS_FIND_HIGHEST_TITLE = 20054; // "Find food highest in:"
inline constexpr unsigned IDP_NO_ENTRY_FOUND = 20055;     // "No entry found!"
inline constexpr unsigned IDP_NO_FOOD_IN_DAY = 20057;     // "There is no food in this file!"
inline constexpr unsigned IDP_MEAL_EMPTY = 20058;         // "Meal is empty!"
inline constexpr unsigned IDP_CLIPBOARD_EMPTY = 20059;    // "Clipboard is empty! Nothing to paste."
inline constexpr unsigned IDS_COLOR_SECTION = 20060;      // "Color"
inline constexpr unsigned IDS_OPTIONS_SECTION = 20088;    // "Options"
inline constexpr unsigned IDS_LEFT_QUICK_INPUT_KEY = 20089; // "Left Button QInput"
inline constexpr unsigned IDS_RIGHT_QUICK_MODE_KEY = 20090; // "Right Button"
inline constexpr unsigned IDS_ANALYSIS_TITLE = 20093;       // "NUTRITIONAL  ANALYSIS" (two blanks)

// 21000..21999: the texts that have no number among the ones above, so that every text
// the program shows or stores still comes from the table.

// 21000..21099: the nutrient analysis (printed, and the command-line report).
inline constexpr unsigned IDS_FILE_NAME_LABEL = 21000;   // "File name: "
inline constexpr unsigned IDS_FOOD_NAME_HEADING = 21001; // "Food Name"
inline constexpr unsigned IDS_MEAL_TOTAL_LABEL = 21002;  // "Total"
inline constexpr unsigned IDS_DAY_TOTAL_LABEL = 21003;   // "TOTAL FOR DAY"
inline constexpr unsigned IDS_CAUTION = 21004;       // "IMPORTANT:  Before adopting any diet, ..."
inline constexpr unsigned IDS_PORTION_JOIN = 21005;  // " x ", after a built-in name's "[100g"
inline constexpr unsigned IDS_PORTION_OPEN = 21006;  // " [ x ", after a personal food's name
inline constexpr unsigned IDS_PORTION_CLOSE = 21007; // "]"
inline constexpr unsigned IDS_BULLET = 21008;        // "-"

// 21100..21199: the main view.
inline constexpr unsigned IDS_VALUE_NA = 21100;           // "NA ", a negative nutrient value
inline constexpr unsigned IDP_SORT_NO_MEMORY = 21101;     // "Not enough memory to sort %1 items."
inline constexpr unsigned IDS_EAT_BUTTON = 21110;         // "I &Eat"
inline constexpr unsigned IDS_DELETE_BUTTON = 21111;      // "&Delete"
inline constexpr unsigned IDS_AMOUNT_OK_BUTTON = 21112;   // "Amt. O&K"
inline constexpr unsigned IDS_NORMAL_BUTTON = 21113;      // "&Normal"
inline constexpr unsigned IDS_REVERSE_BUTTON = 21114;     // "&Reverse"
inline constexpr unsigned IDS_GLOBAL_BUTTON = 21115;      // "&Global"
inline constexpr unsigned IDS_LOCAL_BUTTON = 21116;       // "&Local"
inline constexpr unsigned IDS_OUNCE_SUFFIX = 21120;       // " oz.", after an ounce count
inline constexpr unsigned IDS_GRAM_SUFFIX = 21121;        // " g", after a gram amount
inline constexpr unsigned IDS_VALUE_LABEL_SUFFIX = 21122; // ":", after the nutrient name

// 21200..21299: the About box and the start-up notice.
inline constexpr unsigned IDS_ABOUT_PRODUCT = 21200;     // "Calvorin Lipomark for Windows"
inline constexpr unsigned IDS_ABOUT_MEMORY = 21201;      // "Available Memory:"
inline constexpr unsigned IDS_ABOUT_COPROCESSOR = 21202; // "Math Co-processor:"
inline constexpr unsigned IDS_ABOUT_DISK = 21203;        // "Disk Space:"
inline constexpr unsigned IDS_OK_BUTTON = 21204;         // "OK"
inline constexpr unsigned IDS_ABOUT_VERSION = 21205;     // "Version 3.4"
inline constexpr unsigned IDS_ABOUT_MAKER_1 = 21206;     // "Made by the Calvorin Lipomark team"
inline constexpr unsigned IDS_ABOUT_MAKER_2 = 21207;     // "A diary of the fats in the foods ..."
inline constexpr unsigned IDS_NOTICE_VERSION = 21210;    // "Calvorin Lipomark Version 3.4"
inline constexpr unsigned IDS_NOTICE_LINE_BASE = 21211;  // 21211..21216, the notice's six lines

// 21300..21399: the nutrient chart dialog.
inline constexpr unsigned IDS_CHART_CAPTION = 21300;      // "Chartivo"
inline constexpr unsigned IDS_CHART_PRINT_BUTTON = 21301; // "Print"

// 21400..21499: profile sections and keys.
inline constexpr unsigned IDS_COLOR_LOW_KEY = 21400;      // "View LW"
inline constexpr unsigned IDS_COLOR_HIGH_KEY = 21401;     // "View HW"
inline constexpr unsigned IDS_CHART_SECTION = 21402;      // "Chartivo"
inline constexpr unsigned IDS_CHART_NUTRIENT_KEY = 21403; // "Nutrient"
inline constexpr unsigned IDS_RECENT_SECTION = 21410;     // "Recent File List"
inline constexpr unsigned IDS_RECENT_KEY_FORMAT = 21411;  // "File%d", numbered 1 to 4
inline constexpr unsigned IDS_SETTINGS_SECTION = 21412;   // "Settings"
inline constexpr unsigned IDS_PREVIEW_PAGES_KEY = 21413;  // "PreviewPages"

// 21500..21599: menu texts ("\t" separates the shortcut shown at the right).
inline constexpr unsigned IDS_MENU_FILE = 21500;             // "&File"
inline constexpr unsigned IDS_MENU_FILE_NEW = 21501;         // "&New\tCtrl+N"
inline constexpr unsigned IDS_MENU_FILE_OPEN = 21502;        // "&Open...\tCtrl+O"
inline constexpr unsigned IDS_MENU_FILE_CLOSE = 21503;       // "&Close"
inline constexpr unsigned IDS_MENU_FILE_SAVE = 21504;        // "&Save\tCtrl+S"
inline constexpr unsigned IDS_MENU_FILE_SAVE_AS = 21505;     // "Save &As..."
inline constexpr unsigned IDS_MENU_FILE_PRINT = 21506;       // "&Print...\tCtrl+P"
inline constexpr unsigned IDS_MENU_FILE_PRINT_SETUP = 21507; // "P&rint Setup..."
inline constexpr unsigned IDS_MENU_FILE_EXIT = 21508;        // "E&xit"
inline constexpr unsigned IDS_MENU_EDIT = 21510;             // "&Edit"
inline constexpr unsigned IDS_MENU_EDIT_CUT = 21511;         // "Cu&t Meal\tCtrl+X"
inline constexpr unsigned IDS_MENU_EDIT_COPY = 21512;        // "&Copy Meal\tCtrl+C"
inline constexpr unsigned IDS_MENU_EDIT_PASTE = 21513;       // "&Paste Meal\tCtrl+V"
inline constexpr unsigned IDS_MENU_EDIT_CLEAR = 21514;       // "C&lear Meal"
inline constexpr unsigned IDS_MENU_VIEW = 21520;             // "&View"
inline constexpr unsigned IDS_MENU_VIEW_CHART = 21521;       // "&Nutrient analysis ..."
inline constexpr unsigned IDS_MENU_VIEW_TOOLBAR = 21522;     // "&Toolbar"
inline constexpr unsigned IDS_MENU_VIEW_STATUS_BAR = 21523;  // "&Status Bar"
inline constexpr unsigned IDS_MENU_OPTIONS = 21530;          // "&Options"
inline constexpr unsigned IDS_MENU_SEARCH_MODE = 21531;      // "&Search Mode"
inline constexpr unsigned IDS_MENU_GROUPS_MODE = 21532;      // "Food &Groups Mode"
inline constexpr unsigned IDS_MENU_REVERSE_GROUPS = 21533;   // "Re&verse Food Group List"
inline constexpr unsigned IDS_MENU_PRINTER_FONT = 21534;     // "Choose Printer &Font ..."
inline constexpr unsigned IDS_MENU_SCREEN_COLOR = 21535;     // "Choose Screen &Color ..."
inline constexpr unsigned IDS_MENU_LEFT_QUICK = 21536;       // "&Left Mouse Button Quick Input On"
inline constexpr unsigned IDS_MENU_RIGHT_OPTIONS = 21537;    // "&Right Mouse Button Options"
inline constexpr unsigned IDS_MENU_GRAM_QUICK = 21538;       // "&Gram Quick Input Mode"
inline constexpr unsigned IDS_MENU_OUNCE_QUICK = 21539;      // "&Ounce Quick Input Mode"
inline constexpr unsigned IDS_MENU_SERVING_QUICK = 21540;    // "&Serving Quick Input Mode"
inline constexpr unsigned IDS_MENU_WINDOW = 21550;           // "&Window"
inline constexpr unsigned IDS_MENU_WINDOW_CASCADE = 21551;   // "&Cascade"
inline constexpr unsigned IDS_MENU_WINDOW_TILE = 21552;      // "&Tile"
inline constexpr unsigned IDS_MENU_WINDOW_ARRANGE = 21553;   // "&Arrange Icons"
inline constexpr unsigned IDS_MENU_HELP = 21560;             // "&Help"
inline constexpr unsigned IDS_MENU_HELP_INDEX = 21561;       // "&Index"
inline constexpr unsigned IDS_MENU_HELP_USING = 21562;       // "&Using Help"
inline constexpr unsigned IDS_MENU_HELP_ABOUT = 21563;       // "&About Lipomark..."

// 21600..21699: the tav-report command.
inline constexpr unsigned IDS_REPORT_USAGE = 21600; // "Usage: tav-report [--csv] DAY.lpk\n..."
inline constexpr unsigned IDS_REPORT_HELP = 21601;  // what the forms of the command do
inline constexpr unsigned IDP_REPORT_WRITE_FAILED = 21602; // "tav-report: the report could not ..."
inline constexpr unsigned IDS_REPORT_VERSION = 21603;      // "tav-report (...) %1", %1 the version

// 21700..21799: window titles and the manual's window.
inline constexpr unsigned IDS_FRAME_TITLE_FORMAT = 21700; // "%1 - %2": the program, the active day
inline constexpr unsigned IDS_FRAME_TITLE_MAXIMIZED_FORMAT = 21701; // "%1 - [%2]", day maximised
inline constexpr unsigned IDS_HELP_TITLE_FORMAT = 21710; // "%1 - %2": the page, the program
inline constexpr unsigned IDS_HELP_BACK = 21711;         // "Back"
inline constexpr unsigned IDS_HELP_FORWARD = 21712;      // "Forward"
inline constexpr unsigned IDS_HELP_INDEX = 21713;        // "Index"

// 21800..21899: file messages beyond the framework's own (below).
inline constexpr unsigned IDP_FILE_FOLDER_READ_ONLY = 21800; // "Unable to write to %1, its ..."

// The program's own commands; each has its status-bar prompt under the same number.
inline constexpr unsigned ID_OPTIONS_SEARCH_MODE = 32772;
inline constexpr unsigned ID_OPTIONS_GROUPS_MODE = 32773;
inline constexpr unsigned ID_OPTIONS_PRINTER_FONT = 32778;
inline constexpr unsigned ID_VIEW_NUTRIENT_CHART = 32786;
inline constexpr unsigned ID_OPTIONS_SCREEN_COLOR = 32793;
inline constexpr unsigned ID_OPTIONS_GRAM_QUICK_INPUT = 32900;
inline constexpr unsigned ID_OPTIONS_OUNCE_QUICK_INPUT = 32901;
inline constexpr unsigned ID_OPTIONS_SERVING_QUICK_INPUT = 32902;
inline constexpr unsigned ID_OPTIONS_LEFT_QUICK_INPUT = 32903;
inline constexpr unsigned ID_FIND_LOWEST = 32936;
inline constexpr unsigned ID_FIND_HIGHEST = 32937;
inline constexpr unsigned ID_OPTIONS_REVERSE_GROUPS = 32941;

// The framework's own texts (file messages, prompts of the document commands, status bar).
inline constexpr unsigned IDP_FILE_NOT_FOUND = 61701;    // "%1\nCannot find this file.\n..."
inline constexpr unsigned IDP_FILE_ACCESS_READ = 61702;  // "Unable to read from %1, ..."
inline constexpr unsigned IDP_FILE_ACCESS_WRITE = 61703; // "Unable to write to %1, ..."
inline constexpr unsigned IDP_FILE_DISK_FULL = 61704;    // "Destination disk drive is full."
inline constexpr unsigned IDP_FILE_GENERIC_READ =
    61705; // "An unexpected error occured while reading %1."
inline constexpr unsigned IDP_FILE_GENERIC_WRITE =
    61706; // "An unexpected error occured while writing %1."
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
