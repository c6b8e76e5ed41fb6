#pragma once

#include <cstdint>

// The quick-input settings, one set for all day windows (ProgramState): whether a left
// press on a day window's background opens the serving menu, and which menu a right press
// opens. Both are kept in the profile's "Options" section.

enum : std::int16_t { QUICK_GRAM = 0, QUICK_OUNCE = 1, QUICK_SERVING = 2 };

// Reads both settings from the profile (the left button on and the gram menu when absent).
void ReadQuickInputSettings();
// Set the setting and write it to the profile at once.
void SetRightQuickMode(std::int16_t mode);
void ToggleLeftQuickInput();
