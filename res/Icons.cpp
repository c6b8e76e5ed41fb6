#include "Icons.h"

#include "CommandIds.h"
#include "ResourceIds.h"

// Q_INIT_RESOURCE declares a function of the global namespace, so it may not stand in a
// namespace; the static makes the registration happen once however often this is called.
void InitTavIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace {

struct ToolbarPicture {
    unsigned commandId;
    const char* file;
};

// In the toolbar's order.
constexpr ToolbarPicture kToolbarPictures[] = {
    {ID_FILE_NEW, "file-new"},
    {ID_FILE_OPEN, "file-open"},
    {ID_FILE_SAVE, "file-save"},
    {ID_FILE_PRINT, "file-print"},
    {ID_APP_ABOUT, "help-about"},
    {ID_FIND_LOWEST, "find-lowest"},
    {ID_FIND_HIGHEST, "find-highest"},
    {ID_EDIT_CUT, "meal-cut"},
    {ID_EDIT_COPY, "meal-copy"},
    {ID_EDIT_PASTE, "meal-paste"},
    {ID_EDIT_CLEAR, "meal-clear"},
    {ID_OPTIONS_SCREEN_COLOR, "screen-color"},
    {ID_OPTIONS_SEARCH_MODE, "mode-search"},
    {ID_OPTIONS_GROUPS_MODE, "mode-food-groups"},
    {ID_CONTEXT_HELP, "help-context"},
};

QIcon IconAt(const QString& path) {
    InitTavIcons();
    return QIcon(path);
}

} // namespace

QString TavIconPath(unsigned commandId) {
    for (const ToolbarPicture& picture : kToolbarPictures) {
        if (picture.commandId == commandId)
            return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(picture.file));
    }
    return {};
}

QIcon TavIcon(unsigned commandId) {
    const QString path = TavIconPath(commandId);
    return path.isEmpty() ? QIcon() : IconAt(path);
}

QIcon TavProgramIcon() {
    return IconAt(QStringLiteral(":/icons/tav.svg"));
}

QIcon TavDayIcon() {
    return IconAt(QStringLiteral(":/icons/tav-day.svg"));
}
