/*
 * Shows the manual's pages in a text browser under a small tool bar. The browser keeps the history
 * and drives the rest by signals: it enables Back and Forward and, on each change of page, has the
 * title rebuilt. The manual is read during construction only, and its urlForTopic must be set by
 * then, as calling an empty std::function throws.
 */
#include "framework/HelpWindow.h"

#include "framework/HelpManual.h"
#include "framework/LayerQStrings.h"
#include "framework/core/StringIds.h"

#include <QAction>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(const HelpManual& manual, QWidget* parent)
    : QWidget(parent, Qt::Window), m_indexUrl(manual.urlForTopic(manual.indexTopic)),
      m_browser(new QTextBrowser(this)),
      m_back(new QAction(style()->standardIcon(QStyle::SP_ArrowBack),
                         framework::LoadQString(IDS_HELP_BACK), this)),
      m_forward(new QAction(style()->standardIcon(QStyle::SP_ArrowForward),
                            framework::LoadQString(IDS_HELP_FORWARD), this)) {
    // The browser and the tool bar name no topic, so a search up the parents from either ends
    // here.
    setProperty(HELP_TOPIC_PROPERTY, manual.usingHelpTopic);
    setWindowIcon(manual.windowIcon);
    resize(640, 560);

    auto* index = new QAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                              framework::LoadQString(IDS_HELP_INDEX), this);
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);
    // The history starts empty; from then on the browser's availability signals connected below
    // switch both actions.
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
    connect(index, &QAction::triggered, this, [this] { m_browser->setSource(m_indexUrl); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CHelpWindow::UpdateTitle);
}

void CHelpWindow::ShowUrl(const QUrl& url) {
    m_browser->setSource(url);
    show();
    // show() does nothing for a window already visible, so one lying behind others needs these two
    // calls.
    raise();
    activateWindow();
}

QUrl CHelpWindow::CurrentUrl() const {
    return m_browser->source();
}

void CHelpWindow::UpdateTitle() {
    const QString program = framework::LoadQString(IDS_APP_TITLE);
    const QString page = m_browser->documentTitle();
    // Both texts go into one arg call, so a "%2" within a page's title is not taken for the
    // program's place.
    setWindowTitle(page.isEmpty()
                       ? program
                       : framework::LoadQString(IDS_HELP_TITLE_FORMAT).arg(page, program));
}
