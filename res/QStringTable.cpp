/*
 * Looks up a string by number and converts it from UTF-8.
 */
#include "res/QStringTable.h"

#include "res/StringTable.h"

namespace res {

QString LoadQString(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace res
