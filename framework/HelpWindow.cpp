#include "framework/HelpWindow.h"

#include "framework/HelpTopics.h"
#include "res/Icons.h"
#include "res/ResourceIds.h"
#include "res/StringTable.h"

#include <QAction>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QString Text(unsigned id) {
    return QString::fromStdString(res::LoadString(id));
}

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)),
      m_back(new QAction(style()->standardIcon(QStyle::SP_ArrowBack), Text(IDS_HELP_BACK), this)),
      m_forward(new QAction(style()->standardIcon(QStyle::SP_ArrowForward), Text(IDS_HELP_FORWARD),
                            this)) {
    setProperty(HELP_TOPIC_PROPERTY, QString::fromLatin1(HELP_TOPIC_USING_HELP));
    setWindowIcon(TavProgramIcon());
    resize(640, 560);

    auto* index =
        new QAction(style()->standardIcon(QStyle::SP_DirHomeIcon), Text(IDS_HELP_INDEX), this);
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(m_back);
    bar->addAction(m_forward);
    bar->addAction(index);

    // The pages link only to each other; nothing leaves the manual.
    m_browser->setOpenExternalLinks(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_browser);

    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(index, &QAction::triggered, this,
            [this] { m_browser->setSource(HelpTopicUrl(QString::fromLatin1(HELP_TOPIC_INDEX))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateTitle);
}

void CHelpWindow::ShowUrl(const QUrl& url) {
    m_browser->setSource(url);
    show();
    raise();
    activateWindow();
}

QUrl CHelpWindow::CurrentUrl() const {
    return m_browser->source();
}

void CHelpWindow::UpdateTitle() {
    const QString program = Text(IDS_APP_TITLE);
    const QString page = m_browser->documentTitle();
    setWindowTitle(page.isEmpty() ? program : Text(IDS_HELP_TITLE_FORMAT).arg(page, program));
}
