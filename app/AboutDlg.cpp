/*
 * Builds the About box from numbered texts and three facts about the machine. The constructor that
 * takes only a parent reads the facts at that moment and delegates to the other, which lays out
 * whatever facts it is given. The values become plain text there and are not refreshed later; a
 * show event only places the box again.
 */
#include "app/AboutDlg.h"

#include "app/HelpTopics.h"
#include "app/IconButton.h"
#include "app/SystemInfo.h"
#include "framework/DialogLayout.h"
#include "framework/DialogPlacement.h"
#include "res/QStringTable.h"
#include "res/ResourceIds.h"

#include <QPushButton>

CAboutDlg::Facts CAboutDlg::QuerySystem() {
    return {AvailableMemoryBytes(), HasMathCoprocessor(), FreeDiskBytes(".")};
}

CAboutDlg::CAboutDlg(QWidget* parent) : CAboutDlg(QuerySystem(), parent) {}

CAboutDlg::CAboutDlg(const Facts& facts, QWidget* parent)
    : QDialog(parent), m_icon(new CIconButton(this)) {
    setWindowTitle(res::LoadQString(IDS_ABOUT_CAPTION));
    setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_ABOUT_BOX));
    const CDialogLayout layout(*this);
    setFixedSize(layout.ClientSize(261, 99));

    layout.Place(m_icon, "icon", 6, 6, 38, 40);
    // Comes after Place because it replaces the 38 by 40 given there: the size hint is twice the
    // icon size plus 8 pixels, so a large icon of 32 gives 72 by 72.
    m_icon->SizeToIcon();
    m_icon->setAccessibleName(res::LoadQString(IDS_ACC_PROGRAM_ICON));

    layout.Text(res::LoadQString(IDS_ABOUT_PRODUCT), "product", 54, 6, 164, 8);
    // The version and makers' lines fill 54,16 to 54,44.
    layout.Text(res::LoadQString(IDS_ABOUT_VERSION), "version", 54, 16, 164, 8);
    layout.Text(res::LoadQString(IDS_ABOUT_MAKER_1), "maker1", 54, 28, 164, 8);
    layout.Text(res::LoadQString(IDS_ABOUT_MAKER_2), "maker2", 54, 36, 164, 8);
    layout.BlackRect("separator", 55, 50, 200, 1);

    layout.Text(res::LoadQString(IDS_ABOUT_MEMORY), "memoryLabel", 55, 59, 63, 8);
    layout.Text(QString::fromStdString(MemoryText(facts.availableMemory)), "memory", 127, 59, 129,
                8);
    layout.Text(res::LoadQString(IDS_ABOUT_COPROCESSOR), "coprocessorLabel", 55, 67, 64, 8);
    layout.Text(QString::fromStdString(CoprocessorText(facts.mathCoprocessor)), "coprocessor", 127,
                67, 129, 8);
    layout.Text(res::LoadQString(IDS_ABOUT_DISK), "diskLabel", 55, 75, 70, 8);
    layout.Text(QString::fromStdString(DiskText(facts.freeDisk)), "disk", 127, 75, 128, 8);

    auto* ok = new QPushButton(res::LoadQString(IDS_OK_BUTTON), this);
    layout.Place(ok, "ok", 215, 6, 40, 14);
    // As the default button it answers Enter, and with the focus it answers Space as well.
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CAboutDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // parentWidget() is null when the box was made without a parent.
    CentreOverOwner(*this, parentWidget());
}
