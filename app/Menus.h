#pragma once

#include "framework/core/MenuTemplate.h"

#include <span>

// The main frame's resources: the two menu bars, the accelerator table, the toolbar and
// the status bar panes.

// The menu bar shown while no day is open.
MenuTemplate NoDayMenu();
// The menu bar shown while a day is open.
MenuTemplate DayMenu();
// The main frame's shortcut keys.
AcceleratorTable MainAccelerators();
// The toolbar's buttons from left to right, 0 standing for a gap between groups.
std::span<const unsigned> ToolbarButtons();
// The status bar's panes after the message pane.
std::span<const unsigned> StatusIndicators();
