#pragma once

// The environment variable that asks the program to report its first paint and quit
// (framework/FirstPaintProbe.h). scripts/bench-startup sets it for the program and for the
// minimal program it measures the program against, which honours the same one.
inline constexpr const char* FIRST_PAINT_VARIABLE = "TAV_EXIT_AFTER_FIRST_PAINT";
