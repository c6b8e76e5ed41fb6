#include "Icons.h"
#include "CommandIds.h"
#include "ResourceIds.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const unsigned kToolbarCommands[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_FILE_PRINT,
    ID_APP_ABOUT,
    ID_FIND_LOWEST,
    ID_FIND_HIGHEST,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    ID_EDIT_CLEAR,
    ID_OPTIONS_SCREEN_COLOR,
    ID_OPTIONS_SEARCH_MODE,
    ID_OPTIONS_GROUPS_MODE,
    ID_CONTEXT_HELP,
};

// How many pixels of an icon drawn at side x side device pixels are not transparent.
int InkedPixels(const QIcon& icon, int side, qreal ratio) {
    const QImage image = icon.pixmap(QSize(side, side), ratio).toImage();
    if (image.size() != QSize(side, side) * ratio)
        return -1;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return inked;
}

TEST(Icons, TheScalablePictureFormatIsAvailable) {
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("svg"));
}

TEST(Icons, EveryToolbarCommandHasItsOwnPictureAtEverySize) {
    QSet<QString> paths;
    for (unsigned id : kToolbarCommands) {
        SCOPED_TRACE(id);
        const QString path = TavIconPath(id);
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        paths.insert(path);
        const QIcon icon = TavIcon(id);
        ASSERT_FALSE(icon.isNull());
        for (qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(ratio);
            // At least a sixth of the square shows something, at 16 and 24 pixels.
            EXPECT_GT(InkedPixels(icon, 16, ratio), 16 * 16 * ratio * ratio / 6);
            EXPECT_GT(InkedPixels(icon, 24, ratio), 24 * 24 * ratio * ratio / 6);
        }
    }
    EXPECT_EQ(paths.size(), qsizetype(std::size(kToolbarCommands)));
}

TEST(Icons, CommandsOffTheToolbarHaveNoPicture) {
    for (unsigned id : {ID_FILE_CLOSE, ID_FILE_SAVE_AS, ID_APP_EXIT, 0u}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(TavIconPath(id).isEmpty());
        EXPECT_TRUE(TavIcon(id).isNull());
    }
}

TEST(Icons, ProgramAndDayIconsDrawAtDesktopSizes) {
    for (const QIcon& icon : {TavProgramIcon(), TavDayIcon()}) {
        ASSERT_FALSE(icon.isNull());
        for (int side : {16, 32, 48, 256}) {
            SCOPED_TRACE(side);
            EXPECT_GT(InkedPixels(icon, side, 1.0), side * side / 4);
        }
    }
}

} // namespace
