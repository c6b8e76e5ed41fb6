#include "platform/LockKeys.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// After Qt's headers: Xlib defines names (KeyPress, None, Bool) that Qt uses too.
#include <X11/XKBlib.h>

std::optional<bool> QueryLockIndicator(const char* name) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return std::nullopt;
    Display* display = x11->display();
    Bool on = False;
    if (!XkbGetNamedIndicator(display, XInternAtom(display, name, False), nullptr, &on, nullptr,
                              nullptr))
        return std::nullopt;
    return on != False;
}
