#include "View.h"

#include "MDIChildWnd.h"

CView::CView(QWidget* parent) : QWidget(parent) {}

CMDIChildWnd* CView::GetParentFrame() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<CMDIChildWnd*>(w))
            return frame;
    }
    return nullptr;
}
