/*
 * Checks the help from its names up to its windows. The first tests look up topic names and
 * commands and hold them against the HTML pages in the resources, and the next ones follow the
 * links from page to page. The rest drive a CHelpSystem with real clicks and keys and read the
 * result from the address its window shows. A topic is written "page" or "page#place" and becomes
 * qrc:/help/page.html#place, and the helpers at the top split and check that form. The window
 * tests need a display platform on which windows become exposed and, for the focus test, active.
 */
#include "app/HelpTopics.h"
#include "app/Menus.h"
#include "app/ProgramStrings.h"
#include "app/ToolbarIcons.h"
#include "framework/HelpSystem.h"
#include "framework/HelpWindow.h"
#include "framework/core/CommandIds.h"
#include "framework/core/LayerStrings.h"
#include "framework/core/StringIds.h"
#include "res/HelpResources.h"
#include "res/Icons.h"
#include "res/ResourceIds.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Readable failures.
void PrintTo(const QUrl& url, std::ostream* os) {
    *os << url.toString().toStdString();
}

namespace {

// Takes a bare file name such as "print.html". Sets up the help resources itself, so a caller
// needs no order of calls. A page that cannot be opened gives an empty string, which TopicResolves
// reads as a missing page.
QString PageText(const QString& page) {
    InitTavHelp();
    QFile file(QStringLiteral(":/help/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

bool HasPlace(const QString& html, const QString& place) {
    // The place is escaped so that a character such as a dot matches only itself. The quotes on
    // both sides in the pattern make "amount" miss id="amount2".
    const QString quoted = QRegularExpression::escape(place);
    return html.contains(QRegularExpression(QStringLiteral("(id|name)=\"%1\"").arg(quoted)));
}

// The qrc file a link of page points to, and the place on it.
struct Target {
    // In the ":/help/..." form that QFile takes; empty when the link leads to another scheme than
    // qrc.
    QString file;
    // Empty when the link has no "#".
    QString place;
};

// Resolves the link as a browser would, against the page it stands on. On find.html, "exit.html#x"
// gives the file ":/help/exit.html" and the place "x", a bare "#x" gives find.html itself, and
// "../icons/a" leads out of the help folder to ":/icons/a".
Target Resolve(const QString& page, const QString& link) {
    const QUrl url = QUrl(QStringLiteral("qrc:/help/") + page).resolved(QUrl(link));
    // QUrl writes resources as "qrc:/path" while QFile wants ":/path", so the scheme is replaced
    // by a colon.
    return {url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : QString(),
            url.fragment()};
}

::testing::AssertionResult TopicResolves(const QString& topic) {
    // Returns at the first step that fails, with a message that names it: no topic, no page, no
    // such place on the page, or an address that leads elsewhere.
    if (topic.isEmpty())
        return ::testing::AssertionFailure() << "no topic";
    // For "meal-editing#amount" hash is 12, the page is "meal-editing.html" and the place
    // "amount". Without a "#" hash is -1 and the whole topic names the page.
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    const QString page = (hash < 0 ? topic : topic.left(hash)) + QStringLiteral(".html");
    const QString html = PageText(page);
    if (html.isEmpty())
        return ::testing::AssertionFailure() << "no page " << page.toStdString();
    if (hash >= 0 && !HasPlace(html, topic.mid(hash + 1)))
        return ::testing::AssertionFailure() << "no place " << topic.toStdString();
    // HelpTopicUrl turns a topic it cannot place into the index, so the page's existence is not
    // enough: the address must lead to that same page.
    const QUrl url = HelpTopicUrl(topic);
    if (url.path() != QStringLiteral("/help/") + page)
        return ::testing::AssertionFailure() << "url " << url.toString().toStdString();
    return ::testing::AssertionSuccess();
}

QStringList Pages() {
    InitTavHelp();
    // entryList gives names without their folder, the form PageText takes.
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// Every href and src of a page.
QStringList LinksOf(const QString& html) {
    // Compiled once and kept for later calls. Group 1 is the text between the quotes, and may be
    // empty.
    static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    QStringList links;
    for (auto it = link.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

// Every command the user can reach: the items of both menu bars, the toolbar's buttons, the
// accelerator keys, and the recent-file entries that stand for one menu line.
std::vector<unsigned> ReachableCommands() {
    // An id that turns up in several of these places is listed once for each, which costs the
    // callers no more than a repeated check.
    std::vector<unsigned> ids;
    for (const MenuTemplate menu : {NoDayMenu(), DayMenu()}) {
        for (const MenuItem& item : menu) {
            if (item.kind == MenuItem::Kind::Command)
                ids.push_back(item.id);
        }
    }
    for (unsigned id : ToolbarButtons()) {
        // A 0 among the toolbar's buttons is a gap between groups and not a command.
        if (id != 0)
            ids.push_back(id);
    }
    for (const Accelerator& key : MainAccelerators())
        ids.push_back(key.id);
    // Relies on the recent-file ids being consecutive.
    for (unsigned id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_FILE4; ++id)
        ids.push_back(id);
    return ids;
}

TEST(HelpTopics, EveryCommandOfTheMenusToolbarAndKeysHasATopic) {
    for (unsigned id : ReachableCommands()) {
        // The expectation below does not stop the loop, so one run reports each command that lacks
        // a topic; the trace tells which.
        SCOPED_TRACE(id);
        EXPECT_TRUE(TopicResolves(HelpTopicForCommand(id)));
    }
}

TEST(HelpTopics, NumbersThatAreNoCommandHaveNone) {
    // Nothing, the id of a string, the number just past the last recent-file entry, and the
    // largest 16-bit number. The list must be of a single type, hence the u on the literals.
    for (unsigned id : {0u, IDS_APP_TITLE, ID_FILE_MRU_FILE4 + 1, 65535u}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(HelpTopicForCommand(id).isEmpty());
    }
}

TEST(HelpTopics, EveryWindowAndControlTopicResolves) {
    // Kept by hand: a new topic constant is checked here once it is added to this list.
    const char* const topics[] = {
        HELP_TOPIC_INDEX,         HELP_TOPIC_USING_HELP,     HELP_TOPIC_MAIN_WINDOW,
        HELP_TOPIC_TOOLBAR,       HELP_TOPIC_STATUS_BAR,     HELP_TOPIC_DAY_WINDOW,
        HELP_TOPIC_MEAL_CHOOSER,  HELP_TOPIC_ENTRY_LIST,     HELP_TOPIC_DELETE_BUTTON,
        HELP_TOPIC_AMOUNT,        HELP_TOPIC_GROUP_CHOOSER,  HELP_TOPIC_FOOD_LIST,
        HELP_TOPIC_EAT_BUTTON,    HELP_TOPIC_ORDER_BUTTONS,  HELP_TOPIC_SEARCH_FIELD,
        HELP_TOPIC_GLOBAL_SEARCH, HELP_TOPIC_LOCAL_SEARCH,   HELP_TOPIC_SORT_BUTTONS,
        HELP_TOPIC_ANALYSIS_BAND, HELP_TOPIC_QUICK_INPUT,    HELP_TOPIC_CHART_DIALOG,
        HELP_TOPIC_ABOUT_BOX,     HELP_TOPIC_STARTUP_NOTICE,
    };
    for (const char* topic : topics) {
        SCOPED_TRACE(topic);
        EXPECT_TRUE(TopicResolves(QString::fromLatin1(topic)));
    }
}

TEST(HelpTopics, TopicWithoutPageGivesTheIndex) {
    struct Case {
        const char* topic;
        const char* url;
    };
    // The first four have no page of their own: an unknown name, no name, a place without a page,
    // and a path that climbs out of the help folder. The last two show that a good topic keeps its
    // page and, where it has one, its place.
    const Case cases[] = {
        {"no-such-page", "qrc:/help/index.html"},
        {"", "qrc:/help/index.html"},
        {"#place", "qrc:/help/index.html"},
        {"../icons/tav", "qrc:/help/index.html"},
        {"meal-editing#amount", "qrc:/help/meal-editing.html#amount"},
        {"print", "qrc:/help/print.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        EXPECT_EQ(HelpTopicUrl(QString::fromLatin1(c.topic)), QUrl(QString::fromLatin1(c.url)));
    }
}

TEST(HelpPages, EveryLinkAndPictureResolves) {
    // Pages may show pictures from the icon resources, so these are set up before the files are
    // looked for.
    InitTavIcons();
    const QStringList pages = Pages();
    // With no pages the loop would check nothing and the test would pass.
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        const QString html = PageText(page);
        for (const QString& link : LinksOf(html)) {
            SCOPED_TRACE((page + QStringLiteral(" -> ") + link).toStdString());
            const Target target = Resolve(page, link);
            // The two asserts end the test at the first broken link, since what follows needs a
            // file that exists.
            ASSERT_FALSE(target.file.isEmpty()) << "leaves the manual";
            ASSERT_TRUE(QFile::exists(target.file));
            if (!target.place.isEmpty()) {
                // The file name is cut out of ":/help/name.html" because PageText puts the folder
                // in front again. A link within a page comes back to that page's own text.
                EXPECT_TRUE(HasPlace(PageText(QFileInfo(target.file).fileName()), target.place));
            }
        }
    }
}

// Walks the links breadth first from the index, then compares the pages it reached with those in
// the resources. A page that no chain of links leads to is missing from reached.
TEST(HelpPages, EveryPageHasATitleAndIsReachableFromTheIndex) {
    QSet<QString> reached{QStringLiteral("index.html")};
    QStringList queue{QStringLiteral("index.html")};
    while (!queue.isEmpty()) {
        const QString page = queue.takeFirst();
        for (const QString& link : LinksOf(PageText(page))) {
            const QString file = Resolve(page, link).file;
            // Pictures and targets outside the help folder have no links to follow.
            if (!file.startsWith(QStringLiteral(":/help/")) ||
                !file.endsWith(QStringLiteral(".html")))
                continue;
            const QString name = QFileInfo(file).fileName();
            // A page is marked when it is queued and not when it is read, so it is queued once at
            // most and the walk ends even where pages link to each other in circles.
            if (!reached.contains(name)) {
                reached.insert(name);
                queue << name;
            }
        }
    }
    // At least one character is needed between the tags, so an empty title does not count.
    static const QRegularExpression title(QStringLiteral("<title>[^<]+</title>"));
    for (const QString& page : Pages()) {
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(reached.contains(page));
        EXPECT_TRUE(PageText(page).contains(title));
    }
}

TEST(HelpTopicForWidget, TakesTheNearestParentThatNamesOne) {
    // Each parent is declared before its children. Locals are destroyed in reverse, so the
    // children leave their parent first; in the other order the parent would delete widgets that
    // live on the stack.
    QWidget window;
    window.setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_DAY_WINDOW));
    QWidget panel(&window);
    QLineEdit amount(&panel);
    amount.setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_AMOUNT));
    // Has no topic, but its parent has one, so the search stops at amount and does not go on to
    // the window.
    QLabel plain(&amount);
    // Neither it nor a parent names a topic, which must give an empty string, as a null widget
    // does.
    QWidget orphan;

    EXPECT_EQ(HelpTopicForWidget(&amount), QLatin1String(HELP_TOPIC_AMOUNT));
    EXPECT_EQ(HelpTopicForWidget(&plain), QLatin1String(HELP_TOPIC_AMOUNT));
    EXPECT_EQ(HelpTopicForWidget(&panel), QLatin1String(HELP_TOPIC_DAY_WINDOW));
    EXPECT_TRUE(HelpTopicForWidget(&orphan).isEmpty());
    EXPECT_TRUE(HelpTopicForWidget(nullptr).isEmpty());
}

TEST(HelpManualTopicForAction, UsesItsOwnTopicThenItsCommand) {
    QAction byData;
    byData.setData(ID_FILE_SAVE);
    QAction byProperty;
    // Its data is text and no command, so the topic can come only from the command property.
    byProperty.setProperty(HELP_COMMAND_PROPERTY, ID_FIND_HIGHEST);
    byProperty.setData(QStringLiteral("something else"));
    QAction named;
    // Names a topic and carries a command as well. Its own topic must win, or the result would be
    // "file-save".
    named.setProperty(HELP_TOPIC_PROPERTY, QStringLiteral("quick-input#right"));
    named.setData(ID_FILE_SAVE);
    QAction bare;

    const HelpManual manual = TavHelpManual();
    EXPECT_EQ(manual.TopicForAction(&byData), QStringLiteral("file-save"));
    EXPECT_EQ(manual.TopicForAction(&byProperty), QStringLiteral("find#highest"));
    EXPECT_EQ(manual.TopicForAction(&named), QStringLiteral("quick-input#right"));
    EXPECT_TRUE(manual.TopicForAction(&bare).isEmpty());
    EXPECT_TRUE(manual.TopicForAction(nullptr).isEmpty());
}

// A window with a named control, a control without a topic and a toolbar, and the help.
class ContextHelpTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps the test body from running, so the tests can count on a window
    // that is on screen.
    void SetUp() override {
        window.setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_DAY_WINDOW));
        // The window has no layout, so the buttons get fixed places: one from y 60 to 89, the
        // other from 100 to 129, clear of each other and of the toolbar at the top.
        window.resize(400, 300);
        deleteButton = new QPushButton(QStringLiteral("Delete"), &window);
        deleteButton->setProperty(HELP_TOPIC_PROPERTY,
                                  QString::fromLatin1(HELP_TOPIC_DELETE_BUTTON));
        deleteButton->setGeometry(10, 60, 100, 30);
        plainButton = new QPushButton(QStringLiteral("Plain"), &window);
        plainButton->setGeometry(10, 100, 100, 30);
        toolbar = new QToolBar(&window);
        findLowest = toolbar->addAction(TavIcon(ID_FIND_LOWEST), QStringLiteral("Find"));
        findLowest->setData(ID_FIND_LOWEST);
        // The counters tell whether a click got through to the control or was taken by the help.
        QObject::connect(deleteButton, &QPushButton::clicked, [this] { ++deleteClicks; });
        QObject::connect(plainButton, &QPushButton::clicked, [this] { ++plainClicks; });
        QObject::connect(findLowest, &QAction::triggered, [this] { ++findTriggers; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // There is no help window until a topic has been shown; an empty address stands for that.
    QUrl Shown() const { return help.Window() ? help.Window()->CurrentUrl() : QUrl(); }

    // Qt gives a null pointer while no override cursor is set, reported here as the plain arrow.
    static Qt::CursorShape OverrideShape() {
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }

    // Declared before window, so it is destroyed after it.
    CHelpSystem help{TavHelpManual()};
    QWidget window;
    // The window owns the buttons and the toolbar through Qt's parent link; these pointers must
    // not be deleted.
    QPushButton* deleteButton = nullptr;
    QPushButton* plainButton = nullptr;
    QToolBar* toolbar = nullptr;
    QAction* findLowest = nullptr;
    int deleteClicks = 0;
    int plainClicks = 0;
    int findTriggers = 0;
};

TEST_F(ContextHelpTest, ClickShowsTheControlsTopicInsteadOfActing) {
    help.BeginContextHelp();
    EXPECT_TRUE(help.InContextHelp());
    EXPECT_EQ(OverrideShape(), Qt::WhatsThisCursor);

    // Sends a press and a release. The button must act on neither for the count to stay 0.
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    EXPECT_EQ(deleteClicks, 0);
    EXPECT_EQ(Shown(), QUrl(QStringLiteral("qrc:/help/meal-editing.html#delete")));
    EXPECT_TRUE(help.Window()->isVisible());
    EXPECT_FALSE(help.InContextHelp());
    // The cursor set at the start must be taken back as well, or the question mark would stay over
    // the whole program.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Only the one click was taken.
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    EXPECT_EQ(deleteClicks, 1);
}

TEST_F(ContextHelpTest, ControlWithoutTopicShowsItsWindowsTopic) {
    help.BeginContextHelp();
    // The right button picks a topic as the left one does. The button names none, so the window's
    // topic is shown.
    QTest::mouseClick(plainButton, Qt::RightButton);
    EXPECT_EQ(plainClicks, 0);
    EXPECT_EQ(Shown(), QUrl(QStringLiteral("qrc:/help/day-window.html")));
}

TEST_F(ContextHelpTest, ToolbarButtonShowsItsCommandsTopic) {
    // The toolbar makes this button itself and nobody gave it a topic. The topic is found through
    // the command in the action's data.
    auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(findLowest));
    ASSERT_NE(button, nullptr);
    help.BeginContextHelp();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(findTriggers, 0);
    EXPECT_EQ(Shown(), QUrl(QStringLiteral("qrc:/help/find.html#lowest")));
}

TEST_F(ContextHelpTest, DisabledToolbarButtonStillShowsItsTopic) {
    // A disabled widget does not handle mouse clicks in Qt, so the help has to catch the click
    // before the button would.
    findLowest->setEnabled(false);
    auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(findLowest));
    ASSERT_NE(button, nullptr);
    help.BeginContextHelp();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Shown(), QUrl(QStringLiteral("qrc:/help/find.html#lowest")));
}

TEST_F(ContextHelpTest, MenuItemShowsItsCommandsTopicWithoutRunningIt) {
    QMenu menu(&window);
    QAction* save = menu.addAction(QStringLiteral("Save"));
    save->setData(ID_FILE_SAVE);
    int saves = 0;
    QObject::connect(save, &QAction::triggered, [&] { ++saves; });
    // popup returns at once, where exec would wait for a choice and hold up the test.
    menu.popup(window.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    help.BeginContextHelp();
    // The click goes to the menu at the middle of the item, since an action has no widget of its
    // own here.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(save).center());
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(Shown(), QUrl(QStringLiteral("qrc:/help/file-save.html")));
}

TEST_F(ContextHelpTest, EscapeEndsContextHelpWithoutATopic) {
    help.BeginContextHelp();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(help.InContextHelp());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // No topic was asked for, so no help window was made.
    EXPECT_EQ(help.Window(), nullptr);
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    EXPECT_EQ(deleteClicks, 1);
}

TEST_F(ContextHelpTest, F1InAnOpenMenuShowsTheHighlightedItemsTopic) {
    QMenu menu(&window);
    menu.addAction(QStringLiteral("New"))->setData(ID_FILE_NEW);
    QAction* print = menu.addAction(QStringLiteral("Print"));
    print->setData(ID_FILE_PRINT);
    menu.popup(window.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Highlights the second item, so that the page shown cannot come from just taking the first.
    // F1 works here without BeginContextHelp.
    menu.setActiveAction(print);

    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(Shown(), QUrl(QStringLiteral("qrc:/help/print.html")));
}

TEST_F(ContextHelpTest, HelpForFocusTakesTheFocusedControl) {
    auto* amount = new QLineEdit(&window);
    amount->setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_AMOUNT));
    // A child added after its parent was shown stays hidden until it is shown itself, and a hidden
    // widget cannot have the focus.
    amount->show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    amount->setFocus();
    // Checked first, since the help asked for below depends on where the focus is.
    ASSERT_EQ(QApplication::focusWidget(), amount);

    help.ShowHelpForFocus();
    EXPECT_EQ(Shown(), QUrl(QStringLiteral("qrc:/help/meal-editing.html#amount")));
}

// A modal dialog takes the input of every other window; the manual, shown while one runs,
// is read and followed all the same. The click comes as the window system delivers it.
TEST_F(ContextHelpTest, TheManualShownFromAModalDialogTakesInput) {
    QDialog dialog(&window);
    QUrl followed;
    // exec does not return until the dialog is closed, so the steps are queued beforehand and run
    // in the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        help.ShowIndex();
        CHelpWindow* manual = help.Window();
        QTextBrowser* browser = manual ? manual->findChild<QTextBrowser*>() : nullptr;
        // A plain condition and no assert: reject below must be reached in either case, or exec
        // would never return. When the steps are skipped, followed stays empty and the last check
        // fails.
        if (browser && QTest::qWaitForWindowExposed(manual)) {
            QTextCursor inside = browser->document()->find(QStringLiteral("Using Help"));
            // Two characters into the link's text, so that the point lies on the link and not at
            // its edge.
            inside.setPosition(inside.selectionStart() + 2);
            const QPoint at =
                browser->viewport()->mapTo(manual, browser->cursorRect(inside).center());
            // Sent to the window and not to the viewport, so that it passes Qt's check for windows
            // blocked by a modal dialog. The point is therefore mapped to the window's
            // coordinates.
            QTest::mouseClick(manual->windowHandle(), Qt::LeftButton, {}, at);
            followed = manual->CurrentUrl();
        }
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(followed, QUrl(QStringLiteral("qrc:/help/using-help.html")));
}

TEST(HelpWindow, OneWindowWithBackForwardAndIndex) {
    // The window's title ends in the program's name, which the program hands the layer at start.
    framework::SetProgramStrings(&ProgramString);
    CHelpSystem help{TavHelpManual()};
    help.ShowTopicForCommand(ID_FILE_OPEN);
    CHelpWindow* window = help.Window();
    ASSERT_NE(window, nullptr);
    help.ShowTopicForCommand(ID_EDIT_PASTE);
    // The second topic reuses the first window, which is also what gives it a history.
    EXPECT_EQ(help.Window(), window);
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/meal-clipboard.html#paste")));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Copying, Cutting")));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Calvorin Lipomark")));

    // Looks the actions up by the text the user sees; null when there is none.
    const auto action = [&](const QString& text) -> QAction* {
        for (QAction* a : window->findChildren<QAction*>()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    };
    QAction* back = action(QStringLiteral("Back"));
    QAction* forward = action(QStringLiteral("Forward"));
    QAction* index = action(QStringLiteral("Index"));
    ASSERT_TRUE(back && forward && index);
    // Two topics were shown, so there is one page behind and none ahead.
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    back->trigger();
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/file-open.html")));
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/meal-clipboard.html#paste")));
    index->trigger();
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/index.html")));

    help.ShowUsingHelp();
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/using-help.html")));
    help.ShowIndex();
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/index.html")));
    help.ShowTopicForCommand(12345);
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/index.html")));
}

TEST(HelpWindow, ClickOnALinkFollowsIt) {
    CHelpSystem help{TavHelpManual()};
    help.ShowIndex();
    QTextBrowser* browser = help.Window()->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help.Window()));
    const QTextCursor link = browser->document()->find(QStringLiteral("Using Help"));
    // find gives a null cursor when the text is not on the page.
    ASSERT_FALSE(link.isNull());
    QTextCursor inside = link;
    // Moving the position drops the selection, and cursorRect then gives the caret's place inside
    // the link.
    inside.setPosition(link.selectionStart() + 2);
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(help.Window()->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/using-help.html")));
    // The address alone could change without the page being loaded, so its text is checked too.
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Ways to get help")));
}

// The help shows the pages, topics and icon of the manual it is given, and none of its own:
// here a manual whose index is the program's Open page and whose help on help is its Exit
// page.
TEST(HelpWindow, ShowsTheManualItIsGiven) {
    // The addresses made below point into the help resources, which must be set up first.
    InitTavHelp();
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const QIcon icon(picture);
    // In order: the topic of a command, the address of a topic, the index's topic, the topic of
    // the help on help, and the icon. Just command 7 has a topic, so the results cannot come from
    // the program's own table.
    const HelpManual manual{
        [](unsigned id) { return id == 7 ? QStringLiteral("print") : QString(); },
        [](const QString& topic) { return QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic)); },
        QStringLiteral("file-open"),
        QStringLiteral("exit"),
        icon,
        {}};
    CHelpSystem help(manual);

    help.ShowTopicForCommand(7);
    CHelpWindow* window = help.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/print.html")));
    // Copies of an icon share their cache key, so this shows it is the very icon that was given.
    EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey());
    // The help window itself carries the topic of the help on help.
    EXPECT_EQ(window->property(HELP_TOPIC_PROPERTY).toString(), QStringLiteral("exit"));

    // This manual knows no topic for the command, so its index is shown, here the Open page.
    help.ShowTopicForCommand(ID_FILE_SAVE);
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/file-open.html")));
    help.ShowUsingHelp();
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/exit.html")));
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("Index"))
            a->trigger();
    }
    EXPECT_EQ(window->CurrentUrl(), QUrl(QStringLiteral("qrc:/help/file-open.html")));
}

TEST(HelpWindow, HasTheProgramsIcon) {
    CHelpSystem help{TavHelpManual()};
    help.ShowIndex();
    ASSERT_NE(help.Window(), nullptr);
    const QImage shown = help.Window()->windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(shown, TavProgramIcon().pixmap(32, 32).toImage());
    // Two null images compare equal, so the comparison above needs this check to mean anything.
    EXPECT_FALSE(shown.isNull());
}

} // namespace
