#pragma once

// The program's resource numbers: its strings (res/StringTable.cpp), its commands and the
// faces of its bitmap buttons. The layer's numbers are the layer's: its standard commands
// (57600 and up) in framework/core/CommandIds.h, its strings in framework/core/StringIds.h, a
// few of them among the ranges below (21410..21411, 21700..21714, 21800..21803,
// 21810..21811, 21820..21828). The status-bar prompt of a command is the string with the
// command's number.

// Document string of the day template, and the main frame's title.
inline constexpr unsigned IDR_TAVTYPE = 3;
inline constexpr unsigned IDR_MAINFRAME = 2;

// Printer font choice.
inline constexpr unsigned IDP_NO_PRINTER_DC = 16;
inline constexpr unsigned IDP_NO_PRINTER_DEFAULTS = 17;

// About box.
inline constexpr unsigned IDS_DISK_UNAVAILABLE = 18;
inline constexpr unsigned IDS_DISK_FREE_FORMAT = 19;
inline constexpr unsigned IDS_COPROCESSOR_ABSENT = 20;
inline constexpr unsigned IDS_COPROCESSOR_PRESENT = 21;
inline constexpr unsigned IDS_MEMORY_FREE_FORMAT = 22;
inline constexpr unsigned IDS_ABOUT_CAPTION = 401;

// The four runs of nutrient strings below (800..954) hold one string per channel each, at
// base + channel (model/NutrientInfo.h).
inline constexpr unsigned IDS_MEAL_BASE = 700;          // 700..705
inline constexpr unsigned IDS_GROUP_BASE = 706;         // 706..720
inline constexpr unsigned IDS_HEADER_BASE = 770;        // 770..774
inline constexpr unsigned IDS_NUTRIENT_NAME_BASE = 800; // 800..804
inline constexpr unsigned IDS_NUTRIENT_ABBR_BASE = 860; // 860..864
inline constexpr unsigned IDS_UNIT_NAME_BASE = 900;     // 900..904
inline constexpr unsigned IDS_UNIT_ABBR_BASE = 950;     // 950..954
inline constexpr unsigned IDS_FOOD_BASE = 1000;         // 1000..1233

// Messages, menu titles and profile names.
inline constexpr unsigned IDS_SEARCH_PROMPT = 20010;
inline constexpr unsigned IDS_SORT_ASCENDING = 20011;
inline constexpr unsigned IDS_SORT_DESCENDING = 20012;
inline constexpr unsigned IDS_CHART_TITLE_SUFFIX = 20017;
inline constexpr unsigned IDP_LIST_FULL = 20044;
inline constexpr unsigned IDS_NAME_MISSING = 20045;
inline constexpr unsigned IDS_FOOD_DELETED = 20046;
inline constexpr unsigned IDS_PER_100G = 20047;
inline constexpr unsigned IDS_ONE_UNIT = 20050;
inline constexpr unsigned IDS_UNITS = 20052;
inline constexpr unsigned IDS_FIND_LOWEST_TITLE = 20053;
inline constexpr unsigned IDS_FIND_HIGHEST_TITLE = 20054;
inline constexpr unsigned IDP_NO_ENTRY_FOUND = 20055;
inline constexpr unsigned IDP_NO_FOOD_IN_DAY = 20057;
inline constexpr unsigned IDP_MEAL_EMPTY = 20058;
inline constexpr unsigned IDP_CLIPBOARD_EMPTY = 20059;
inline constexpr unsigned IDS_COLOR_SECTION = 20060;
inline constexpr unsigned IDS_OPTIONS_SECTION = 20088;
inline constexpr unsigned IDS_LEFT_QUICK_INPUT_KEY = 20089;
inline constexpr unsigned IDS_RIGHT_QUICK_MODE_KEY = 20090;
inline constexpr unsigned IDS_ANALYSIS_TITLE = 20093;

// 21000..21999: the texts that have no number among the ones above, so that every text
// the program shows or stores still comes from a table.

// 21000..21099: the nutrient analysis (printed, and the command-line report).
inline constexpr unsigned IDS_FILE_NAME_LABEL = 21000;
inline constexpr unsigned IDS_FOOD_NAME_HEADING = 21001;
inline constexpr unsigned IDS_MEAL_TOTAL_LABEL = 21002;
inline constexpr unsigned IDS_DAY_TOTAL_LABEL = 21003;
inline constexpr unsigned IDS_CAUTION = 21004;
inline constexpr unsigned IDS_PORTION_JOIN = 21005; // after a built-in name's "[100g"
inline constexpr unsigned IDS_PORTION_OPEN = 21006; // after a personal food's name
inline constexpr unsigned IDS_PORTION_CLOSE = 21007;
inline constexpr unsigned IDS_BULLET = 21008;
inline constexpr unsigned IDS_NAME_ELISION = 21009; // in place of a long name's middle

// 21100..21199: the main view.
inline constexpr unsigned IDS_VALUE_NA = 21100; // a negative nutrient value
inline constexpr unsigned IDP_SORT_NO_MEMORY = 21101;
inline constexpr unsigned IDS_EAT_BUTTON = 21110;
inline constexpr unsigned IDS_DELETE_BUTTON = 21111;
inline constexpr unsigned IDS_AMOUNT_OK_BUTTON = 21112;
inline constexpr unsigned IDS_NORMAL_BUTTON = 21113;
inline constexpr unsigned IDS_REVERSE_BUTTON = 21114;
inline constexpr unsigned IDS_GLOBAL_BUTTON = 21115;
inline constexpr unsigned IDS_LOCAL_BUTTON = 21116;
// The group chooser's entry of the personal foods, after the food groups.
inline constexpr unsigned IDS_PERSONAL_GROUP = 21117;
inline constexpr unsigned IDS_OUNCE_SUFFIX = 21120;       // after an ounce count
inline constexpr unsigned IDS_GRAM_SUFFIX = 21121;        // after a gram amount
inline constexpr unsigned IDS_VALUE_LABEL_SUFFIX = 21122; // after the nutrient name

// 21200..21299: the About box and the start-up notice.
inline constexpr unsigned IDS_ABOUT_PRODUCT = 21200;
inline constexpr unsigned IDS_ABOUT_MEMORY = 21201;
inline constexpr unsigned IDS_ABOUT_COPROCESSOR = 21202;
inline constexpr unsigned IDS_ABOUT_DISK = 21203;
inline constexpr unsigned IDS_OK_BUTTON = 21204;
inline constexpr unsigned IDS_ABOUT_VERSION = 21205;
inline constexpr unsigned IDS_ABOUT_MAKER_1 = 21206;
inline constexpr unsigned IDS_ABOUT_MAKER_2 = 21207;
inline constexpr unsigned IDS_NOTICE_VERSION = 21210;
inline constexpr unsigned IDS_NOTICE_LINE_BASE = 21211; // 21211..21216, the notice's six lines

// 21300..21399: the nutrient chart dialog.
inline constexpr unsigned IDS_CHART_CAPTION = 21300;
inline constexpr unsigned IDS_CHART_PRINT_BUTTON = 21301;
inline constexpr unsigned IDS_CHART_NO_DATA = 21302; // in place of a pie of nothing

// 21400..21499: profile sections and keys (21410 and up are the layer's).
inline constexpr unsigned IDS_COLOR_LOW_KEY = 21400;
inline constexpr unsigned IDS_COLOR_HIGH_KEY = 21401;
inline constexpr unsigned IDS_CHART_SECTION = 21402;
inline constexpr unsigned IDS_CHART_NUTRIENT_KEY = 21403;

// 21500..21599: menu texts ("\t" separates the shortcut shown at the right).
inline constexpr unsigned IDS_MENU_FILE = 21500;
inline constexpr unsigned IDS_MENU_FILE_NEW = 21501;
inline constexpr unsigned IDS_MENU_FILE_OPEN = 21502;
inline constexpr unsigned IDS_MENU_FILE_CLOSE = 21503;
inline constexpr unsigned IDS_MENU_FILE_SAVE = 21504;
inline constexpr unsigned IDS_MENU_FILE_SAVE_AS = 21505;
inline constexpr unsigned IDS_MENU_FILE_PRINT = 21506;
inline constexpr unsigned IDS_MENU_FILE_PRINT_SETUP = 21507;
inline constexpr unsigned IDS_MENU_FILE_EXIT = 21508;
inline constexpr unsigned IDS_MENU_EDIT = 21510;
inline constexpr unsigned IDS_MENU_EDIT_CUT = 21511;
inline constexpr unsigned IDS_MENU_EDIT_COPY = 21512;
inline constexpr unsigned IDS_MENU_EDIT_PASTE = 21513;
inline constexpr unsigned IDS_MENU_EDIT_CLEAR = 21514;
inline constexpr unsigned IDS_MENU_EDIT_UNDO = 21515;
inline constexpr unsigned IDS_MENU_VIEW = 21520;
inline constexpr unsigned IDS_MENU_VIEW_CHART = 21521;
inline constexpr unsigned IDS_MENU_VIEW_TOOLBAR = 21522;
inline constexpr unsigned IDS_MENU_VIEW_STATUS_BAR = 21523;
// The View menu's items that open the find and sort menus from the keyboard.
inline constexpr unsigned IDS_MENU_VIEW_FIND_LOWEST = 21524;
inline constexpr unsigned IDS_MENU_VIEW_FIND_HIGHEST = 21525;
inline constexpr unsigned IDS_MENU_VIEW_SORT_ASCENDING = 21526;
inline constexpr unsigned IDS_MENU_VIEW_SORT_DESCENDING = 21527;
inline constexpr unsigned IDS_MENU_OPTIONS = 21530;
inline constexpr unsigned IDS_MENU_SEARCH_MODE = 21531;
inline constexpr unsigned IDS_MENU_GROUPS_MODE = 21532;
inline constexpr unsigned IDS_MENU_REVERSE_GROUPS = 21533;
inline constexpr unsigned IDS_MENU_PRINTER_FONT = 21534;
inline constexpr unsigned IDS_MENU_SCREEN_COLOR = 21535;
inline constexpr unsigned IDS_MENU_LEFT_QUICK = 21536;
inline constexpr unsigned IDS_MENU_RIGHT_OPTIONS = 21537;
inline constexpr unsigned IDS_MENU_GRAM_QUICK = 21538;
inline constexpr unsigned IDS_MENU_OUNCE_QUICK = 21539;
inline constexpr unsigned IDS_MENU_SERVING_QUICK = 21540;
inline constexpr unsigned IDS_MENU_WINDOW = 21550;
inline constexpr unsigned IDS_MENU_WINDOW_CASCADE = 21551;
inline constexpr unsigned IDS_MENU_WINDOW_TILE = 21552;
inline constexpr unsigned IDS_MENU_WINDOW_ARRANGE = 21553;
inline constexpr unsigned IDS_MENU_HELP = 21560;
inline constexpr unsigned IDS_MENU_HELP_INDEX = 21561;
inline constexpr unsigned IDS_MENU_HELP_USING = 21562;
inline constexpr unsigned IDS_MENU_HELP_ABOUT = 21563;

// 21600..21639: the tav-report command.
inline constexpr unsigned IDS_REPORT_USAGE = 21600;
inline constexpr unsigned IDS_REPORT_HELP = 21601; // what the forms of the command do
inline constexpr unsigned IDP_REPORT_WRITE_FAILED = 21602;
inline constexpr unsigned IDS_REPORT_VERSION = 21603;         // %1 the version
inline constexpr unsigned IDP_REPORT_PDF_UNAVAILABLE = 21604; // %1 the loader's reason
inline constexpr unsigned IDP_REPORT_FILE_FAILED = 21605;     // %1 the file, %2 the reason
inline constexpr unsigned IDS_REPORT_PDF_CREATOR = 21606;     // %1 the version
// Wrong usage: the line (%1 the reason) and its reasons.
inline constexpr unsigned IDP_REPORT_USAGE_ERROR = 21607;
inline constexpr unsigned IDS_REPORT_UNKNOWN_OPTION = 21608; // %1 the option
inline constexpr unsigned IDS_REPORT_OPTION_TWICE = 21609;   // %1 the option
inline constexpr unsigned IDS_REPORT_OPTIONS_CLASH = 21610;  // %1 the option, %2 the earlier one
inline constexpr unsigned IDS_REPORT_NO_OUT = 21611;         // %1 the option
inline constexpr unsigned IDS_REPORT_NO_DAY = 21612;
inline constexpr unsigned IDS_REPORT_NO_DAYS = 21613;
inline constexpr unsigned IDS_REPORT_EXTRA_OPERAND = 21614; // %1 the operand
inline constexpr unsigned IDS_REPORT_OUT_NAMES_DAY = 21615; // %1 the PDF's name
inline constexpr unsigned IDS_REPORT_NO_DAY_FILES = 21616;
inline constexpr unsigned IDP_REPORT_QT_FAILED = 21617; // %1 what Qt said
// The summary of several days (tav-report --summary).
inline constexpr unsigned IDS_SUMMARY_TITLE = 21620;
inline constexpr unsigned IDS_SUMMARY_DAY_COUNT = 21621; // %1 the number of days
inline constexpr unsigned IDS_SUMMARY_DAY_HEADING = 21622;
inline constexpr unsigned IDS_SUMMARY_ENTRIES_HEADING = 21623;
inline constexpr unsigned IDS_SUMMARY_TOTAL_LABEL = 21624;
inline constexpr unsigned IDS_SUMMARY_AVERAGE_LABEL = 21625;
// 21640..21699: the tav-foods command, which adds foods of FoodData Central to the personal
// food file.
inline constexpr unsigned IDS_FOODS_USAGE = 21640;
inline constexpr unsigned IDS_FOODS_HELP = 21641;
inline constexpr unsigned IDS_FOODS_VERSION = 21642;     // %1 the version
inline constexpr unsigned IDS_FOODS_ADDED = 21643;       // %1 count, %2 file, %3 to %4 numbers
inline constexpr unsigned IDS_FOODS_ADDED_ONE = 21644;   // %1 file, %2 number
inline constexpr unsigned IDS_FOODS_ADDED_NONE = 21645;  // %1 file
inline constexpr unsigned IDS_FOODS_SKIPPED = 21646;     // %1 count, %2 file
inline constexpr unsigned IDS_FOODS_SKIPPED_ONE = 21647; // %1 file
inline constexpr unsigned IDS_FOODS_NONE_MATCH = 21648;  // %1 the data set's folder
inline constexpr unsigned IDP_FOODS_WRITE_FAILED = 21649;
inline constexpr unsigned IDP_FOODS_MISSING_FILE = 21650;     // %1 file
inline constexpr unsigned IDP_FOODS_NO_HEADER = 21651;        // %1 file
inline constexpr unsigned IDP_FOODS_MISSING_COLUMN = 21652;   // %1 file, %2 column
inline constexpr unsigned IDP_FOODS_NO_CATEGORY_FILE = 21653; // %1 file
inline constexpr unsigned IDP_FOODS_UNKNOWN_CATEGORY = 21654; // %1 file, %2 category
inline constexpr unsigned IDP_FOODS_TOO_MANY = 21655;         // %1 count, %2 file, %3 room
inline constexpr unsigned IDP_FOODS_NO_DATA_FOLDER = 21656;
inline constexpr unsigned IDP_FOODS_FILE_TOO_LARGE = 21657; // %1 file
inline constexpr unsigned IDP_FOODS_BAD_ROW = 21658;        // %1 file, %2 line, %3 reason
inline constexpr unsigned IDP_FOODS_FILE_FAILED = 21659;    // %1 file, %2 reason
// The reasons of IDP_FOODS_BAD_ROW.
inline constexpr unsigned IDS_FOODS_QUOTE_IN_FIELD = 21670;
inline constexpr unsigned IDS_FOODS_AFTER_QUOTE = 21671;
inline constexpr unsigned IDS_FOODS_OPEN_QUOTE = 21672;
inline constexpr unsigned IDS_FOODS_TOO_LONG = 21673;
inline constexpr unsigned IDS_FOODS_FIELD_COUNT = 21674; // %1 fields, %2 the header's
inline constexpr unsigned IDS_FOODS_BAD_NUMBER = 21675;  // %1 column, %2 text
inline constexpr unsigned IDS_FOODS_BAD_UNIT = 21676;    // %1 nutrient number, %2 unit
inline constexpr unsigned IDS_FOODS_NO_DESCRIPTION = 21677;
inline constexpr unsigned IDS_FOODS_REPEATED_FOOD = 21678; // %1 fdc_id
// 21720..21739: the tav program's own command line, answered on the terminal.
inline constexpr unsigned IDS_TAV_USAGE = 21720;
inline constexpr unsigned IDS_TAV_HELP = 21721;           // what the program does with it
inline constexpr unsigned IDS_TAV_VERSION = 21722;        // %1 the version
inline constexpr unsigned IDP_TAV_UNKNOWN_OPTION = 21723; // %1 the option
inline constexpr unsigned IDP_TAV_WRITE_FAILED = 21724;

// Accessible names and descriptions, read by assistive technology.
inline constexpr unsigned IDS_ACC_MEAL_COMBO = 21760;
inline constexpr unsigned IDS_ACC_MEAL_COMBO_DESC = 21761;
inline constexpr unsigned IDS_ACC_GROUP_COMBO = 21762;
inline constexpr unsigned IDS_ACC_GROUP_COMBO_DESC = 21763;
inline constexpr unsigned IDS_ACC_ENTRY_LIST = 21764;
inline constexpr unsigned IDS_ACC_ENTRY_LIST_DESC = 21765;
inline constexpr unsigned IDS_ACC_FOOD_LIST = 21766;
inline constexpr unsigned IDS_ACC_FOOD_LIST_DESC = 21767;
inline constexpr unsigned IDS_ACC_SEARCH_EDIT = 21768;
inline constexpr unsigned IDS_ACC_SEARCH_EDIT_DESC = 21769;
inline constexpr unsigned IDS_ACC_AMOUNT_EDIT = 21770;
inline constexpr unsigned IDS_ACC_AMOUNT_EDIT_DESC = 21771;
inline constexpr unsigned IDS_ACC_DELETE_DESC = 21772;
inline constexpr unsigned IDS_ACC_EAT_DESC = 21773;
inline constexpr unsigned IDS_ACC_AMOUNT_OK_DESC = 21774;
inline constexpr unsigned IDS_ACC_GLOBAL_DESC = 21775;
inline constexpr unsigned IDS_ACC_LOCAL_DESC = 21776;
inline constexpr unsigned IDS_ACC_NORMAL_DESC = 21777;
inline constexpr unsigned IDS_ACC_REVERSE_DESC = 21778;
inline constexpr unsigned IDS_ACC_SORT_UP = 21779;
inline constexpr unsigned IDS_ACC_SORT_UP_DESC = 21780;
inline constexpr unsigned IDS_ACC_SORT_DOWN = 21781;
inline constexpr unsigned IDS_ACC_SORT_DOWN_DESC = 21782;
inline constexpr unsigned IDS_ACC_BAND_CELL = 21783;      // %1 row, %2 value, %3 unit
inline constexpr unsigned IDS_ACC_BAND_PORTION = 21784;   // %1 row, %2 the portion text
inline constexpr unsigned IDS_ACC_BAND_EMPTY = 21785;     // %1 row
inline constexpr unsigned IDS_ACC_BAND_SEPARATOR = 21786; // between a column's cells
inline constexpr unsigned IDS_ACC_CHART_NUTRIENT = 21787;
inline constexpr unsigned IDS_ACC_CHART_NUTRIENT_DESC = 21788;
inline constexpr unsigned IDS_ACC_CHART_GRAPH = 21789;
inline constexpr unsigned IDS_ACC_CHART_PRINT_DESC = 21790;
inline constexpr unsigned IDS_ACC_PROGRAM_ICON = 21791;
inline constexpr unsigned IDS_ACC_NOTICE = 21792;

// The program's own commands; each has its status-bar prompt under the same number.
inline constexpr unsigned ID_OPTIONS_SEARCH_MODE = 32772;
inline constexpr unsigned ID_OPTIONS_GROUPS_MODE = 32773;
inline constexpr unsigned ID_OPTIONS_PRINTER_FONT = 32778;
inline constexpr unsigned ID_VIEW_NUTRIENT_CHART = 32786;
inline constexpr unsigned ID_OPTIONS_SCREEN_COLOR = 32793;
// The quick-input popup menus' items: serving multiples, whole ounces, gram amounts.
inline constexpr unsigned ID_QUICK_SERVING_FIRST = 32795;
inline constexpr unsigned ID_QUICK_SERVING_LAST = 32806;
inline constexpr unsigned ID_QUICK_OUNCE_FIRST = 32815;
inline constexpr unsigned ID_QUICK_OUNCE_LAST = 32822;
inline constexpr unsigned ID_QUICK_GRAM_FIRST = 32825;
inline constexpr unsigned ID_QUICK_GRAM_LAST = 32834;
inline constexpr unsigned ID_OPTIONS_GRAM_QUICK_INPUT = 32900;
inline constexpr unsigned ID_OPTIONS_OUNCE_QUICK_INPUT = 32901;
inline constexpr unsigned ID_OPTIONS_SERVING_QUICK_INPUT = 32902;
inline constexpr unsigned ID_OPTIONS_LEFT_QUICK_INPUT = 32903;
inline constexpr unsigned ID_FIND_LOWEST = 32936;
inline constexpr unsigned ID_FIND_HIGHEST = 32937;
// The nutrient items of the view's find menu (32939..32942) and sort menu (32836..32839):
// one per ranked nutrient (model/NutrientInfo.h), total fat first, the others in channel
// order; view/NutrientMenu.h holds each range to that count.
inline constexpr unsigned ID_FIND_NUTRIENT_FIRST = 32939;
inline constexpr unsigned ID_FIND_NUTRIENT_LAST = 32942;
inline constexpr unsigned ID_SORT_NUTRIENT_FIRST = 32836;
inline constexpr unsigned ID_SORT_NUTRIENT_LAST = 32839;
inline constexpr unsigned ID_OPTIONS_REVERSE_GROUPS = 32941;
// The sort buttons' commands, so that the View menu opens their menus too.
inline constexpr unsigned ID_SORT_ASCENDING = 32950;
inline constexpr unsigned ID_SORT_DESCENDING = 32951;

// The faces of the day window's bitmap buttons (res/buttons/<number>.png, stored as pixels
// by the build: res/PixelImage.h).
inline constexpr int IDB_SORT_UP = 140;
inline constexpr int IDB_SORT_DOWN = 141;
inline constexpr int IDB_SORT_UP_LARGE = 142;
inline constexpr int IDB_SORT_DOWN_LARGE = 143;
// The sort buttons' faces while the list is sorted in their direction.
inline constexpr int IDB_SORT_DOWN_SORTED = 144;
inline constexpr int IDB_SORT_UP_SORTED = 145;
inline constexpr int IDB_SORT_UP_SORTED_LARGE = 146;
inline constexpr int IDB_SORT_DOWN_SORTED_LARGE = 147;
inline constexpr int IDB_REVERSE = 153;
inline constexpr int IDB_REVERSE_IN_USE = 154;
inline constexpr int IDB_NORMAL = 155;
inline constexpr int IDB_NORMAL_IN_USE = 156;
inline constexpr int IDB_REVERSE_SMALL = 157;
inline constexpr int IDB_REVERSE_IN_USE_SMALL = 158;
inline constexpr int IDB_NORMAL_IN_USE_SMALL = 159;
inline constexpr int IDB_NORMAL_SMALL = 160;
inline constexpr int IDB_GLOBAL = 162;
inline constexpr int IDB_LOCAL = 163;
