#include "res/Icons.h"
#include "app/Menus.h"
#include "app/ToolbarIcons.h"
#include "framework/core/CommandIds.h"
#include "res/ResourceIds.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The toolbar's commands, without the gaps between its groups.
std::vector<unsigned> ToolbarCommands() {
    std::vector<unsigned> ids;
    for (unsigned id : ToolbarButtons()) {
        if (id != 0)
            ids.push_back(id);
    }
    return ids;
}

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

TEST(Icons, EveryToolbarCommandHasItsOwnPictureAtEverySize) {
    QSet<QString> paths;
    for (unsigned id : ToolbarCommands()) {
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
    EXPECT_EQ(paths.size(), qsizetype(ToolbarCommands().size()));
}

// Each size an icon claims is a bitmap of its own in the resources, drawn at build time:
// sharp at the size shown and at twice it.
TEST(Icons, EachSizeShownHasABitmapOfItsOwnAlsoForDenseScreens) {
    const auto claimsBuiltSizes = [](const QIcon& icon, const QString& pathOf24,
                                     std::initializer_list<int> sides) {
        for (int side : sides) {
            SCOPED_TRACE(side);
            EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)));
            QString path = pathOf24;
            path.replace(QStringLiteral("/24/"), QStringLiteral("/%1/").arg(side));
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        }
    };
    for (unsigned id : ToolbarCommands()) {
        SCOPED_TRACE(id);
        claimsBuiltSizes(TavIcon(id), TavIconPath(id), {24, 48});
    }
    // Window icons, and the About box's and the notice's enlarged icon.
    claimsBuiltSizes(TavProgramIcon(), QStringLiteral(":/icons/24/tav.argb"), {16, 32, 64, 128});
    claimsBuiltSizes(TavDayIcon(), QStringLiteral(":/icons/24/tav-day.argb"), {16, 32});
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
