#pragma once

#include <QIcon>
#include <QString>

// The program's pictures: the toolbar's, by name (as res/icons/ names them: "file-new"),
// the program's icon and the day file's icon, each as bitmaps of the sizes the program shows it at
// and of twice those. They live in a static library, whose resources must be registered before use;
// every function below does that itself, InitTavIcons() lets start-up do it early (for
// QIcon(":/icons/...") used directly).
void InitTavIcons();

// The resource path of the toolbar picture name at the toolbar's size
// (":/icons/24/file-new.argb", see PixelImage.h), or an empty string for a name that is no
// toolbar picture.
QString ToolbarPicturePath(const char* name);

// The toolbar picture name; a null icon for a name that is no toolbar picture.
QIcon ToolbarPicture(const char* name);

// The program's icon (main window, About box, start-up notice, desktop entry).
QIcon TavProgramIcon();

// The icon of a day window and of day files.
QIcon TavDayIcon();
