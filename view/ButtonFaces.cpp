/*
 * Picks the picture number of a button from the screen height and the button's state, and turns
 * such a number into a pixmap. The choosing functions keep no state, so a caller has to ask again
 * and set the face anew whenever the order or the sort changes.
 */
#include "view/ButtonFaces.h"

#include "res/PixelImage.h"
#include "res/ResourceIds.h"
#include "view/ViewLayout.h"

#include <QScreen>
#include <QString>
#include <QWidget>

// The faces are compiled into this static library; its resource initialiser has to be
// called by name, or the linker drops it.
static void InitButtonResources() {
    Q_INIT_RESOURCE(buttons);
}

int ScreenHeightOf(const QWidget& window) {
    const QScreen* s = window.screen();
    return s ? s->geometry().height() : 0;
}

OrderFaces GroupOrderFaces(bool bNormalOrder, int screenHeight) {
    if (screenHeight < SMALL_SCREEN_HEIGHT)
        return bNormalOrder ? OrderFaces{IDB_NORMAL_IN_USE_SMALL, IDB_REVERSE_SMALL}
                            : OrderFaces{IDB_NORMAL_SMALL, IDB_REVERSE_IN_USE_SMALL};
    return bNormalOrder ? OrderFaces{IDB_NORMAL_IN_USE, IDB_REVERSE}
                        : OrderFaces{IDB_NORMAL, IDB_REVERSE_IN_USE};
}

int SortUpFace(int screenHeight, bool bSorted) {
    // Only a screen taller than LARGE_SCREEN_HEIGHT gets the large face; one of exactly that
    // height gets the ordinary face, and the sort buttons have no small variant.
    if (screenHeight > LARGE_SCREEN_HEIGHT)
        return bSorted ? IDB_SORT_UP_SORTED_LARGE : IDB_SORT_UP_LARGE;
    return bSorted ? IDB_SORT_UP_SORTED : IDB_SORT_UP;
}

int SortDownFace(int screenHeight, bool bSorted) {
    if (screenHeight > LARGE_SCREEN_HEIGHT)
        return bSorted ? IDB_SORT_DOWN_SORTED_LARGE : IDB_SORT_DOWN_LARGE;
    return bSorted ? IDB_SORT_DOWN_SORTED : IDB_SORT_DOWN;
}

QPixmap LoadButtonFace(int id) {
    // The static's initialiser runs once, on the first call, so the resources are registered
    // before the path below is opened.
    static const bool initialised = (InitButtonResources(), true);
    (void)initialised;
    return QPixmap::fromImage(LoadPixelImage(QStringLiteral(":/buttons/%1.argb").arg(id)));
}
