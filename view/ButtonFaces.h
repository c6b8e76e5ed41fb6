#pragma once

#include <QPixmap>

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
