#pragma once

// Registers the manual's pages (":/help/...") from the static library that holds them.
// Safe to call more than once.
void InitTavHelp();
