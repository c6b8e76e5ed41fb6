/*
 * Prints a view on the File > Print command: the constructor's handler passes the view and the
 * application's shared printer to RunPrintJob, and the default hooks give one page, drawn by
 * OnDraw.
 */
#include "framework/View.h"

#include "framework/ModalUi.h"
#include "framework/PrintInfo.h"
#include "framework/PrintLoop.h"
#include "framework/WinApp.h"
#include "framework/core/CommandIds.h"

#include <QMdiSubWindow>

CView::CView(QWidget* parent) : QWidget(parent) {
    OnCommand(ID_FILE_PRINT, [this](unsigned) {
        // Without an application object there is no shared printer, so the command does nothing.
        if (CWinApp* app = CWinApp::Instance())
            RunPrintJob(*this, app->GetPrinter());
    });
}

QMdiSubWindow* CView::GetParentFrame() const {
    // The window holds the view in a scroll area, whose viewport is the view's parent.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame;
    }
    return nullptr;
}

bool CView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

bool CView::DoPreparePrinting(CPrintInfo* pInfo) {
    return ModalUi().PrintDialog(this, *pInfo->m_pPrinter);
}

void CView::OnBeginPrinting(QPainter*, CPrintInfo*) {}

void CView::OnPrepareDC(QPainter*, CPrintInfo* pInfo) {
    // Page 1 sets the flag true, page 2 false; an override that prints more pages must set it
    // after calling this base.
    pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

void CView::OnPrint(QPainter* pDC, CPrintInfo*) {
    OnDraw(pDC);
}

void CView::OnDraw(QPainter*) {}

void CView::OnEndPrinting(QPainter*, CPrintInfo*) {}
