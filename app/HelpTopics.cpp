/*
 * Maps commands and controls to topics of the manual, and topics to page addresses, then bundles
 * these functions with the program's icon for the help system. Both lookups walk a constant table
 * from the top, take the first match and give an empty string when nothing fits. HelpTopicUrl
 * never comes back empty: it puts the index in place of a page it cannot find.
 */
#include "app/HelpTopics.h"

#include "charts/MealChartDlg.h"
#include "framework/MDIChildWnd.h"
#include "framework/core/CommandIds.h"
#include "res/HelpResources.h"
#include "res/Icons.h"
#include "res/ResourceIds.h"
#include "view/ProgramState.h"
#include "view/TavView.h"

#include <QFile>

namespace {

// A run of command numbers, both ends included, that share one topic. A single command has the
// same number twice.
struct CommandTopic {
    unsigned first;
    unsigned last;
    const char* topic;
};

// A range covers every number between its ends, so its rows rest on how the commands are numbered.
// ID_OPTIONS_OUNCE_QUICK_INPUT, for one, has no row and gets its topic only by lying between the
// gram and serving numbers. A new command numbered inside a range takes that topic too, unless a
// row of its own stands earlier.
constexpr CommandTopic kCommandTopics[] = {
    {ID_FILE_NEW, ID_FILE_NEW, "file-new"},
    {ID_FILE_OPEN, ID_FILE_OPEN, "file-open"},
    {ID_FILE_CLOSE, ID_FILE_CLOSE, "file-close"},
    {ID_FILE_SAVE, ID_FILE_SAVE, "file-save"},
    {ID_FILE_SAVE_AS, ID_FILE_SAVE_AS, "file-save-as"},
    {ID_FILE_PRINT_SETUP, ID_FILE_PRINT_SETUP, "print-setup"},
    {ID_FILE_PRINT, ID_FILE_PRINT, "print"},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, "recent-files"},
    {ID_APP_EXIT, ID_APP_EXIT, "exit"},
    {ID_EDIT_CUT, ID_EDIT_CUT, "meal-clipboard#cut"},
    {ID_EDIT_COPY, ID_EDIT_COPY, "meal-clipboard#copy"},
    {ID_EDIT_PASTE, ID_EDIT_PASTE, "meal-clipboard#paste"},
    {ID_EDIT_CLEAR, ID_EDIT_CLEAR, "meal-clipboard#clear"},
    {ID_EDIT_UNDO, ID_EDIT_UNDO, "edit-undo"},
    {ID_VIEW_NUTRIENT_CHART, ID_VIEW_NUTRIENT_CHART, "nutrient-chart"},
    {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, "toolbar#show"},
    {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR, "status-bar#show"},
    {ID_OPTIONS_SEARCH_MODE, ID_OPTIONS_SEARCH_MODE, "search"},
    {ID_OPTIONS_GROUPS_MODE, ID_OPTIONS_GROUPS_MODE, "food-list#groups-mode"},
    {ID_OPTIONS_REVERSE_GROUPS, ID_OPTIONS_REVERSE_GROUPS, "food-list#order"},
    {ID_OPTIONS_PRINTER_FONT, ID_OPTIONS_PRINTER_FONT, "printer-font"},
    {ID_OPTIONS_SCREEN_COLOR, ID_OPTIONS_SCREEN_COLOR, "screen-color"},
    {ID_OPTIONS_LEFT_QUICK_INPUT, ID_OPTIONS_LEFT_QUICK_INPUT, "quick-input#left"},
    {ID_OPTIONS_GRAM_QUICK_INPUT, ID_OPTIONS_SERVING_QUICK_INPUT, "quick-input#right"},
    {ID_FIND_LOWEST, ID_FIND_LOWEST, "find#lowest"},
    {ID_FIND_HIGHEST, ID_FIND_HIGHEST, "find#highest"},
    {ID_SORT_ASCENDING, ID_SORT_ASCENDING, "sort#ascending"},
    {ID_SORT_DESCENDING, ID_SORT_DESCENDING, "sort#descending"},
    {ID_WINDOW_ARRANGE, ID_WINDOW_ARRANGE, "window-menu#arrange"},
    {ID_WINDOW_CASCADE, ID_WINDOW_CASCADE, "window-menu#cascade"},
    {ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_HORZ, "window-menu#tile"},
    {ID_APP_ABOUT, ID_APP_ABOUT, "about"},
    {ID_HELP_INDEX, ID_HELP_INDEX, "index"},
    {ID_HELP_USING, ID_HELP_USING, "using-help"},
    {ID_CONTEXT_HELP, ID_CONTEXT_HELP, "context-help"},
    {ID_HELP, ID_HELP, "using-help#f1"},
    {ID_DEFAULT_HELP, ID_DEFAULT_HELP, "index"},
    {ID_NEXT_PANE, ID_PREV_PANE, "keyboard#panes"},
};

// The day window's controls, by the object names the view gives them.
struct ControlTopic {
    // Compared exactly, case included, so renaming a control in the view means changing it here as
    // well; otherwise the lookup passes it by without a message.
    const char* objectName;
    const char* topic;
};

constexpr ControlTopic kDayControlTopics[] = {
    {"mealCombo", HELP_TOPIC_MEAL_CHOOSER},      {"entryList", HELP_TOPIC_ENTRY_LIST},
    {"deleteButton", HELP_TOPIC_DELETE_BUTTON},  {"amountEdit", HELP_TOPIC_AMOUNT},
    {"amountOkButton", HELP_TOPIC_AMOUNT},       {"groupCombo", HELP_TOPIC_GROUP_CHOOSER},
    {"searchEdit", HELP_TOPIC_SEARCH_FIELD},     {"foodList", HELP_TOPIC_FOOD_LIST},
    {"eatButton", HELP_TOPIC_EAT_BUTTON},        {"normalButton", HELP_TOPIC_ORDER_BUTTONS},
    {"reverseButton", HELP_TOPIC_ORDER_BUTTONS}, {"globalButton", HELP_TOPIC_GLOBAL_SEARCH},
    {"localButton", HELP_TOPIC_LOCAL_SEARCH},    {"sortUpButton", HELP_TOPIC_SORT_BUTTONS},
    {"sortDownButton", HELP_TOPIC_SORT_BUTTONS},
};

} // namespace

// The widget must not be null, since its parent is read without a check.
QString HelpTopicForControl(const QWidget* widget, QPoint globalPos) {
    if (const auto* view = qobject_cast<const CTavView*>(widget)) {
        // The band is a rectangle in the view's own coordinates, so the global point is mapped
        // into them before the test.
        const bool onBand =
            theProgramState.g_viewLayout.band.ToQRect().contains(view->mapFromGlobal(globalPos));
        return QString::fromLatin1(onBand ? HELP_TOPIC_ANALYSIS_BAND : HELP_TOPIC_QUICK_INPUT);
    }
    // Only direct children of the view are looked up by name. One that is not in the table goes on
    // to the window checks below.
    if (qobject_cast<const CTavView*>(widget->parentWidget())) {
        for (const ControlTopic& entry : kDayControlTopics) {
            if (widget->objectName() == QLatin1String(entry.objectName))
                return QString::fromLatin1(entry.topic);
        }
    }
    if (qobject_cast<const CMDIChildWnd*>(widget))
        return QString::fromLatin1(HELP_TOPIC_DAY_WINDOW);
    if (qobject_cast<const CMealChartDlg*>(widget))
        return QString::fromLatin1(HELP_TOPIC_CHART_DIALOG);
    return {};
}

QString HelpTopicForCommand(unsigned commandId) {
    for (const CommandTopic& entry : kCommandTopics) {
        if (commandId >= entry.first && commandId <= entry.last)
            return QString::fromLatin1(entry.topic);
    }
    return {};
}

QUrl HelpTopicUrl(const QString& topic) {
    InitTavHelp();
    // For "meal-editing#amount" the hash is at 12, which gives the page "meal-editing" and the
    // place "amount". Without a hash the whole topic is the page and the place stays empty.
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    const QString page = hash < 0 ? topic : topic.left(hash);
    const QString place = hash < 0 ? QString() : topic.mid(hash + 1);
    // An empty name or one with a slash is turned down before the file test, so a page can only be
    // a file directly in the help folder.
    const bool known = !page.isEmpty() && !page.contains(QLatin1Char('/')) &&
                       QFile::exists(QStringLiteral(":/help/%1.html").arg(page));
    QUrl url(QStringLiteral("qrc:/help/%1.html")
                 .arg(known ? page : QString::fromLatin1(HELP_TOPIC_INDEX)));
    // The place belongs to the page that was asked for, so it is dropped when the index stands in:
    // "nowhere#x" gives the index page with no fragment.
    if (known && !place.isEmpty())
        url.setFragment(place);
    return url;
}

HelpManual TavHelpManual() {
    // The values are matched by position, so their order must follow the declaration of
    // HelpManual.
    return {HelpTopicForCommand,
            HelpTopicUrl,
            QString::fromLatin1(HELP_TOPIC_INDEX),
            QString::fromLatin1(HELP_TOPIC_USING_HELP),
            TavProgramIcon(),
            HelpTopicForControl};
}
