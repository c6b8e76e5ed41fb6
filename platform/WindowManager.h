#pragma once

// Whether the program runs on an X display that no window manager manages: there a window
// is shown at once at the size it asks for, and a request to maximise it is never answered.
// False elsewhere: a window manager, a Wayland compositor or the offscreen platform (with
// its own window frames) gives a window its size a moment after it is asked to show.
bool IsUnmanagedXDisplay();
