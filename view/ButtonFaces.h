#pragma once

#include <QPixmap>

class QWidget;

// The height of the screen a window is on, which picks the faces of its buttons; 0 for a
// window on no screen.
int ScreenHeightOf(const QWidget& window);

// The faces of the "&Normal" and "&Reverse" buttons for a group order.
struct OrderFaces {
    int normal;
    int reverse;
};
OrderFaces GroupOrderFaces(bool bNormalOrder, int screenHeight);

// The faces of the ascending and descending sort buttons: bSorted while the food list is
// sorted in the button's direction.
int SortUpFace(int screenHeight, bool bSorted = false);
int SortDownFace(int screenHeight, bool bSorted = false);

// The picture of a face (one of the IDB_ numbers of res/ResourceIds.h).
QPixmap LoadButtonFace(int id);
