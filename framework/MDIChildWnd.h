#pragma once

#include "framework/DocCmdTarget.h"

#include <QMdiSubWindow>

#include <memory>

class CDocTemplate;
class CDocument;
class CView;

// A document's child window in the main frame: it holds the document and its one view (in a
// CFormScrollArea, so that a window smaller than the view scrolls it), and closing it (File
// Close, F4 or its close box) asks to save a modified document first.
class CMDIChildWnd : public QMdiSubWindow {
    Q_OBJECT
public:
    CMDIChildWnd(std::unique_ptr<CDocument> doc, CView* view, CDocTemplate& docTemplate);
    // The view goes before the document: it owns what it shows of it.
    ~CMDIChildWnd() override;

    CDocument* GetDocument() const { return m_pDocument.get(); }
    CView* GetView() const { return m_pView; }
    CDocCmdTarget& GetDocCmdTarget() { return m_docCmdTarget; }

    // Shows the document's title.
    void OnUpdateFrameTitle();
    // Closes without asking again (the question has been answered).
    void CloseConfirmed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CDocument> m_pDocument;
    CView* m_pView;
    CDocCmdTarget m_docCmdTarget;
    bool m_bCloseConfirmed = false;
};
