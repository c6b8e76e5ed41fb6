#pragma once

#include <QPixmap>

// The faces of the "&Normal" and "&Reverse" buttons for a group order.
struct OrderFaces {
    int normal;
    int reverse;
};
OrderFaces GroupOrderFaces(bool bNormalOrder, int screenHeight);

// The unsorted faces of the ascending and descending sort buttons.
int SortUpFace(int screenHeight);
int SortDownFace(int screenHeight);

// The picture of a face (one of the IDB_ numbers of res/ResourceIds.h).
QPixmap LoadButtonFace(int id);
