#pragma once

#include <QIcon>
#include <QString>

// The program's pictures: one per toolbar command, the program's icon and the day file's
// icon, each as bitmaps of the sizes the program shows it at and of twice those. They
// live in a static library, whose resources must be registered before use; every function
// below does that itself, InitTavIcons() lets start-up do it early (for
// QIcon(":/icons/...") used directly).
void InitTavIcons();

// The resource path of the picture of a toolbar command at the toolbar's size
// (":/icons/24/file-new.argb", see PixelImage.h), or an empty string for a command the
// toolbar does not show.
QString TavIconPath(unsigned commandId);

// The picture of a toolbar command; a null icon for a command the toolbar does not show.
QIcon TavIcon(unsigned commandId);

// The program's icon (main window, About box, start-up notice, desktop entry).
QIcon TavProgramIcon();

// The icon of a day window and of day files.
QIcon TavDayIcon();
