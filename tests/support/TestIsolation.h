#pragma once

namespace tavtest {

// Moves the process into a fresh temporary folder holding its own config/, data/ and
// home/ and points XDG_CONFIG_HOME, XDG_DATA_HOME and HOME at them, so that nothing a test does
// reaches the user's own settings or files; the print service is looked for in that
// folder too, so that no job reaches the user's printers. The folder is removed at exit.
void IsolateProcess();

// The folder made by IsolateProcess (the working folder of the test).
const char* IsolatedDir();

} // namespace tavtest
