#pragma once

#include <QString>

namespace res {

// The text of the program's string `id` (res/StringTable.h) as a QString, empty when there
// is none.
QString LoadQString(unsigned id);

} // namespace res
