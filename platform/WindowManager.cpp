#include "platform/WindowManager.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// After Qt's headers: Xlib defines names (KeyPress, None, Bool) that Qt uses too.
#include <X11/Xlib.h>

bool IsUnmanagedXDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return false;
    Display* display = x11->display();
    // Managing windows means taking over their requests to be mapped and configured, which
    // only one client at a time, the window manager, can ask of the root window.
    XWindowAttributes root{};
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root))
        return false;
    return !(root.all_event_masks & SubstructureRedirectMask);
}
