#pragma once

#include <QString>

namespace framework {

// The text of string `id` as the layer finds it (framework/core/LayerStrings.h) as a
// QString, empty when there is none.
QString LoadQString(unsigned id);

} // namespace framework
