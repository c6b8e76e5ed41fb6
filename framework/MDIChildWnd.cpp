/*
 * Runs a document window's life: closeEvent asks about saving and tells the frame, and the window
 * then deletes itself, view and document.
 */
#include "framework/MDIChildWnd.h"

#include "framework/FormScrollArea.h"

#include "framework/MDIFrameWnd.h"
#include "framework/View.h"
#include "framework/core/Document.h"

#include <QCloseEvent>

CMDIChildWnd::CMDIChildWnd(std::unique_ptr<CDocument> doc, CView* view, CDocTemplate& docTemplate)
    : m_pDocument(std::move(doc)), m_pView(view), m_docCmdTarget(*m_pDocument, *this, docTemplate) {
    setAttribute(Qt::WA_DeleteOnClose);
    // A window smaller than its view scrolls it, as a form does.
    setWidget(new CFormScrollArea(view));
    OnUpdateFrameTitle();
}

CMDIChildWnd::~CMDIChildWnd() {
    // Left to the base destructor, the view would outlive m_pDocument, since members are destroyed
    // first.
    delete m_pView;
    m_pView = nullptr;
}

void CMDIChildWnd::OnUpdateFrameTitle() {
    setWindowTitle(QString::fromStdString(m_pDocument->GetTitle()));
    // Null during construction, before AddChild puts the window into a frame.
    if (auto* frame = qobject_cast<CMDIFrameWnd*>(window()))
        frame->OnUpdateFrameTitle();
}

void CMDIChildWnd::CloseConfirmed() {
    m_bCloseConfirmed = true;
    close();
}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
    if (!m_bCloseConfirmed && !m_docCmdTarget.SaveModified()) {
        event->ignore();
        return;
    }
    m_bCloseConfirmed = true;
    QMdiSubWindow::closeEvent(event);
    // The base class ignores the event when the content refuses to close.
    if (auto* frame = qobject_cast<CMDIFrameWnd*>(window()); frame && event->isAccepted())
        frame->OnChildClosed();
}
