#pragma once

#include <string>

// A shared module that comes with the program and is loaded only when a command needs it,
// so the programs that do not need it never pay for loading what it links. The module is
// looked for beside the running executable (a build tree) and then in installedDir, a folder
// given relative to the executable's folder (an installation). Returns the address of
// symbol in it, or nullptr with error holding the loader's reason. A loaded module stays
// loaded until the process ends.
void* LoadProgramModuleSymbol(const std::string& fileName, const std::string& installedDir,
                              const char* symbol, std::string& error);
