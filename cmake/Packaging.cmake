# make package: a Debian package of everything make install installs (tav, tav-report,
# tav-foods, the desktop entry, the day file type, the icons, the manual pages, the copyright
# file and the changelog), named lipomark_<version>_<architecture>.deb. Its dependencies are
# the shared libraries the programs link, as dpkg-shlibdeps finds them, so that apt installs
# the Qt runtime with it.
set(TAV_PACKAGE_MAINTAINER "Calvorin Lipomark developers <lipomark@example.org>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lipomark)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Calvorin")
set(CPACK_PACKAGE_CONTACT ${TAV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop diary of fat")
# The install runs under /usr with DESTDIR set, so that the install script leaves the
# refreshing of the desktop's caches to the package manager's triggers instead of building
# caches into the package.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
# The staged programs and module are stripped as Debian's tools strip them (CPack's own
# stripping runs a plain strip, which leaves the compiler's .comment section).
set(CPACK_LIPOMARK_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/StripBinaries.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The long description follows the summary line; CPack indents each line by one space, so
# the lines here are at most 79 characters and the control file's at most 80.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "For the foods eaten in a day, Calvorin Lipomark counts the weight eaten and
four fat-related nutrients: total fat, saturated fat, omega-3 fatty acids and
cholesterol. Foods come from a built-in table of 234 foods or from a personal
food file; they go into the six meals of a day, and the window shows the
totals of the food, the meal and the day. Days are saved as .lpk files.

The package also holds tav-report, which writes a day's nutrient analysis,
several days side by side or the food table as text or CSV on the command
line, and a day's printed analysis as a PDF, and tav-foods, which adds foods
of USDA FoodData Central's CSV downloads to the personal food file.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugin that puts the windows on an X display: the Qt libraries only
# recommend it, and without it the program cannot start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The printout's font, the metric twin of the font the program prints in; without it the
# printout falls back to another font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
