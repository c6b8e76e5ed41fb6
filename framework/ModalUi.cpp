#include "framework/ModalUi.h"

#include "framework/QtModalUi.h"

namespace {

IModalUi* g_pInstalled = nullptr;

} // namespace

IModalUi& ModalUi() {
    static CQtModalUi qtUi;
    return g_pInstalled ? *g_pInstalled : qtUi;
}

void SetModalUi(IModalUi* ui) {
    g_pInstalled = ui;
}
