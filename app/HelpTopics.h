#pragma once

#include "framework/HelpManual.h"

#include <QPoint>
#include <QString>
#include <QUrl>

class QWidget;

// The program's manual: the topics of its commands, windows and controls (a page and, after
// a "#", a place on it: "meal-editing#amount"), and where the pages are.

// Topics of the windows and controls.
inline constexpr char HELP_TOPIC_INDEX[] = "index";
inline constexpr char HELP_TOPIC_USING_HELP[] = "using-help";
inline constexpr char HELP_TOPIC_MAIN_WINDOW[] = "main-window";
inline constexpr char HELP_TOPIC_TOOLBAR[] = "toolbar";
inline constexpr char HELP_TOPIC_STATUS_BAR[] = "status-bar";
inline constexpr char HELP_TOPIC_DAY_WINDOW[] = "day-window";
inline constexpr char HELP_TOPIC_MEAL_CHOOSER[] = "meal-editing#meal-chooser";
inline constexpr char HELP_TOPIC_ENTRY_LIST[] = "meal-editing#entry-list";
inline constexpr char HELP_TOPIC_DELETE_BUTTON[] = "meal-editing#delete";
inline constexpr char HELP_TOPIC_AMOUNT[] = "meal-editing#amount"; // the field and Amt. OK
inline constexpr char HELP_TOPIC_GROUP_CHOOSER[] = "food-list#group-chooser";
inline constexpr char HELP_TOPIC_FOOD_LIST[] = "food-list#food-list";
inline constexpr char HELP_TOPIC_EAT_BUTTON[] = "food-list#eat";
inline constexpr char HELP_TOPIC_ORDER_BUTTONS[] = "food-list#order"; // Normal and Reverse
inline constexpr char HELP_TOPIC_SEARCH_FIELD[] = "search#search-field";
inline constexpr char HELP_TOPIC_GLOBAL_SEARCH[] = "search#global";
inline constexpr char HELP_TOPIC_LOCAL_SEARCH[] = "search#local";
inline constexpr char HELP_TOPIC_SORT_BUTTONS[] = "sort";
inline constexpr char HELP_TOPIC_ANALYSIS_BAND[] = "analysis-band";
inline constexpr char HELP_TOPIC_QUICK_INPUT[] = "quick-input";
inline constexpr char HELP_TOPIC_CHART_DIALOG[] = "nutrient-chart";
inline constexpr char HELP_TOPIC_ABOUT_BOX[] = "about";
inline constexpr char HELP_TOPIC_STARTUP_NOTICE[] = "startup-notice";

// The topic of a command (any framework command and every command of the menus and the
// toolbar), or an empty string for a number that is not a command.
QString HelpTopicForCommand(unsigned commandId);

// The topic of a window or control of the program that names none itself, at globalPos: each
// control of a day window (by its object name), the day's background (where a press is quick
// input) and its analysis band, the day's child window, and the chart dialog; an empty string
// for anything else.
QString HelpTopicForControl(const QWidget* widget, QPoint globalPos);

// The page of topic in the manual's resources (qrc:/help/PAGE.html#PLACE). A topic whose
// page does not exist gives the index.
QUrl HelpTopicUrl(const QString& topic);

// The manual as the help system takes it: the topics above, their pages, and the program's
// icon for the manual's window.
HelpManual TavHelpManual();
