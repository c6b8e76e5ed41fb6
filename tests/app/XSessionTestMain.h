#pragma once

// Whether the tests run with a window manager on their display.
bool WithWindowManager();
