#pragma once

#include <string>

// The full path of the running executable as the system tells it, links resolved; empty when
// the system cannot tell (no /proc).
std::string ExecutablePath();
