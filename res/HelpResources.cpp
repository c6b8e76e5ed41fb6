#include "res/HelpResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace, so it may not stand in a
// namespace; the static makes the registration happen once however often this is called.
void InitTavHelp() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)registered;
}
