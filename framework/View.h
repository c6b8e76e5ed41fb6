#pragma once

#include "framework/CmdTarget.h"

#include <QWidget>

class CDocument;

// The base of a document's view: the widget that fills a day's child window, and the
// first command target of the routing while its window is active.
class CView : public QWidget, public CCmdTarget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);

    CDocument* GetDocument() const { return m_pDocument; }
    // Set by the document template before OnInitialUpdate.
    void SetDocument(CDocument* doc) { m_pDocument = doc; }

    // Called once, after the view is in its child window and that window is shown.
    virtual void OnInitialUpdate() {}

private:
    CDocument* m_pDocument = nullptr;
};
