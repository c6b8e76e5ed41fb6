#pragma once

#include <optional>

// Whether the named keyboard indicator ("Caps Lock", "Num Lock") is on, as the X server
// tells it; nullopt where the platform does not tell (offscreen, Wayland).
std::optional<bool> QueryLockIndicator(const char* name);
