// What assistive technology reads of the toolbar, the About box and the start-up notice,
// through Qt's accessibility interfaces, with no bridge running.
#include "tests/app/StartedApp.h"

#include "app/AboutDlg.h"
#include "app/SplashDlg.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QToolBar>

#include <gtest/gtest.h>

#include <set>

namespace {

QString Text(QObject* object, QAccessible::Text t) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face ? face->text(t) : QString();
}

// The accessible names of a dialog's labels, buttons and icon, by object name; every one
// must be there and none empty.
void ExpectNamed(const QWidget& dialog, const std::vector<std::pair<const char*, QString>>& names) {
    for (const auto& [object, name] : names) {
        SCOPED_TRACE(object);
        auto* widget = dialog.findChild<QWidget*>(QLatin1String(object));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(Text(widget, QAccessible::Name), name);
    }
}

TEST(AccessibleNamesTest, EveryToolbarButtonReadsItsCommandsName) {
    StartedApp s({"-e"});
    QToolBar* toolbar = s.Frame()->GetToolBar();
    std::set<QString> names;
    int buttons = 0;
    QStringList named;
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator())
            continue;
        ++buttons;
        QWidget* button = toolbar->widgetForAction(action);
        const QString name = Text(button, QAccessible::Name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.contains('&') || name.contains('\t'));
        EXPECT_EQ(Text(button, QAccessible::Description), action->statusTip());
        names.insert(name);
        named << name;
    }
    EXPECT_EQ(int(names.size()), buttons);
    // Commands of the menus read as their items (the find commands are View items too);
    // the others as what they do.
    EXPECT_TRUE(named.contains("New"));
    EXPECT_TRUE(named.contains("Find Lowest"));
    EXPECT_TRUE(named.contains("Find Highest"));
    EXPECT_TRUE(named.contains(
        "Context sensitive help: Display help for clicked on buttons, menus and windows"));
}

TEST(AccessibleNamesTest, TheAboutBoxsControlsAreNamed) {
    CAboutDlg dialog({}, nullptr);
    EXPECT_FALSE(Text(&dialog, QAccessible::Name).isEmpty());
    ExpectNamed(dialog, {{"icon", "Program icon"},
                         {"product", dialog.findChild<QLabel*>("product")->text()},
                         {"memoryLabel", dialog.findChild<QLabel*>("memoryLabel")->text()},
                         {"ok", "OK"}});
}

TEST(AccessibleNamesTest, TheNoticeAndItsIconAreNamed) {
    CSplashDlg notice(nullptr);
    EXPECT_EQ(Text(&notice, QAccessible::Name), "Start-up notice");
    ExpectNamed(notice, {{"icon", "Program icon"},
                         {"version", notice.findChild<QLabel*>("version")->text()},
                         {"notice1", notice.findChild<QLabel*>("notice1")->text()}});
}

} // namespace
