#pragma once

#include "framework/core/CmdTarget.h"

#include <QWidget>

class CDocument;
class QMdiSubWindow;
class QPainter;
struct CPrintInfo;

// The base of a document's view: the widget that fills a document's child window, and the
// first command target of the routing while its window is active. File > Print prints
// the view through the printing hooks below, which the layer's print loop calls in the
// order they are declared.
class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);

    CDocument* GetDocument() const { return m_pDocument; }
    // The child window that holds the view, or null outside one.
    QMdiSubWindow* GetParentFrame() const;
    // Set by the document template before OnInitialUpdate.
    void SetDocument(CDocument* doc) { m_pDocument = doc; }

    // Called once, after the view is in its child window and that window is shown.
    virtual void OnInitialUpdate() {}

    // Before the print dialog; false ends the job before it starts. The base runs the
    // print dialog (DoPreparePrinting).
    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    // Once per job, after the printer is opened and before the first page.
    virtual void OnBeginPrinting(QPainter* pDC, CPrintInfo* pInfo);
    // Before every page; clearing pInfo->m_bContinuePrinting ends the job before this
    // page. The base lets only the first page through, as a job has no page count.
    virtual void OnPrepareDC(QPainter* pDC, CPrintInfo* pInfo);
    // Prints one page; the base draws it with OnDraw.
    virtual void OnPrint(QPainter* pDC, CPrintInfo* pInfo);
    // Draws the view's content on a printer's page.
    virtual void OnDraw(QPainter* pDC);
    // After the last page, or after the job was cancelled.
    virtual void OnEndPrinting(QPainter* pDC, CPrintInfo* pInfo);

protected:
    // The standard preparation: the print dialog over the job's printer; false when the
    // user cancelled it.
    bool DoPreparePrinting(CPrintInfo* pInfo);

private:
    CDocument* m_pDocument = nullptr;
};
