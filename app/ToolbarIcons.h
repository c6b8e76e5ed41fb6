#pragma once

#include <QIcon>
#include <QString>

// The toolbar's pictures by command: which of res/'s toolbar pictures shows each command
// of the toolbar.

// The resource path of the picture of a toolbar command at the toolbar's size
// (":/icons/24/file-new.argb", see res/PixelImage.h), or an empty string for a command the
// toolbar does not show.
QString TavIconPath(unsigned commandId);

// The picture of a toolbar command; a null icon for a command the toolbar does not show.
QIcon TavIcon(unsigned commandId);
