/*
 * Fetches a string by id and decodes it from UTF-8.
 */
#include "framework/LayerQStrings.h"

#include "framework/core/LayerStrings.h"

namespace framework {

QString LoadQString(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace framework
