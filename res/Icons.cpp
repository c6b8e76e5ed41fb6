#include "res/Icons.h"

#include "res/BitmapIconEngine.h"

#include "framework/CommandIds.h"
#include "res/ResourceIds.h"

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

// The sizes at which a picture was drawn at build time (res/CMakeLists.txt). Each is a
// separate bitmap, so that every size the program shows, and twice it, is sharp.
constexpr int kToolbarSizes[] = {24, 48};
constexpr int kIconSizes[] = {16, 32, 64, 128};

QString BitmapPath(int size, const char* picture) {
    return QStringLiteral(":/icons/%1/%2.argb").arg(size).arg(QLatin1String(picture));
}

template <size_t N> QIcon IconOf(const char* picture, const int (&sizes)[N]) {
    InitTavIcons();
    QList<CBitmapIconEngine::Bitmap> bitmaps;
    for (int size : sizes)
        bitmaps.append({size, BitmapPath(size, picture)});
    return QIcon(new CBitmapIconEngine(std::move(bitmaps)));
}

} // namespace

QString TavIconPath(unsigned commandId) {
    for (const ToolbarPicture& picture : kToolbarPictures) {
        if (picture.commandId == commandId)
            return BitmapPath(kToolbarSizes[0], picture.file);
    }
    return {};
}

QIcon TavIcon(unsigned commandId) {
    for (const ToolbarPicture& picture : kToolbarPictures) {
        if (picture.commandId == commandId)
            return IconOf(picture.file, kToolbarSizes);
    }
    return {};
}

QIcon TavProgramIcon() {
    return IconOf("tav", kIconSizes);
}

QIcon TavDayIcon() {
    return IconOf("tav-day", kIconSizes);
}
