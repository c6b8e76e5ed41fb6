#include "res/Icons.h"

#include "res/BitmapIconEngine.h"

#include <QFile>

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

QString ToolbarPicturePath(const char* name) {
    InitTavIcons();
    const QString path = BitmapPath(kToolbarSizes[0], name);
    return QFile::exists(path) ? path : QString();
}

QIcon ToolbarPicture(const char* name) {
    return ToolbarPicturePath(name).isEmpty() ? QIcon() : IconOf(name, kToolbarSizes);
}

QIcon TavProgramIcon() {
    return IconOf("tav", kIconSizes);
}

QIcon TavDayIcon() {
    return IconOf("tav-day", kIconSizes);
}
