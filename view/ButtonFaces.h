#pragma once

#include <QPixmap>

// Bitmap numbers of the bitmap buttons' faces (res/buttons/<number>.png, stored as
// pixels by the build: PixelImage.h).
inline constexpr int IDB_SORT_UP = 140;
inline constexpr int IDB_SORT_DOWN = 141;
inline constexpr int IDB_SORT_UP_LARGE = 142;
inline constexpr int IDB_SORT_DOWN_LARGE = 143;
inline constexpr int IDB_REVERSE = 153;
inline constexpr int IDB_REVERSE_IN_USE = 154;
inline constexpr int IDB_NORMAL = 155;
inline constexpr int IDB_NORMAL_IN_USE = 156;
inline constexpr int IDB_REVERSE_SMALL = 157;
inline constexpr int IDB_REVERSE_IN_USE_SMALL = 158;
inline constexpr int IDB_NORMAL_IN_USE_SMALL = 159;
inline constexpr int IDB_NORMAL_SMALL = 160;
inline constexpr int IDB_GLOBAL = 162;
inline constexpr int IDB_LOCAL = 163;

// The faces of the "&Normal" and "&Reverse" buttons for a group order.
struct OrderFaces {
    int normal;
    int reverse;
};
OrderFaces GroupOrderFaces(bool bNormalOrder, int screenHeight);

// The unsorted faces of the ascending and descending sort buttons.
int SortUpFace(int screenHeight);
int SortDownFace(int screenHeight);

// The picture of a face.
QPixmap LoadButtonFace(int id);
