# Windows: scripts/windows-package makes the MSI and the portable ZIP from the installed
# folder (cmake/windows_folder.cmake); CPack has no part in it.
if(WIN32)
    return()
endif()

# A Debian package of the installed layout (cpack -G DEB, see scripts/package). Its
# dependencies come from the shared libraries the program links, plus what a library scan
# cannot see: Qt's platform plugins, the fonts the forms and the drawing surface ask for.
set(CPACK_PACKAGE_NAME zorelad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zorelad developers")
set(ZL_PACKAGE_MAINTAINER "The Zorelad developers <zorelad@users.noreply.github.com>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${ZL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bodies of revolution for the school geometry lesson")
# Lines of at most 80 characters, as Debian's tools want them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A teaching aid for the school topic of bodies of revolution. The pupil\n"
    "clicks a plane polyline on a gridded surface, revolves it about one of\n"
    "three axes and turns the wire body with scroll bars or the mouse.\n"
    "Three multiple-choice tests, kept in text files that a teacher can edit,\n"
    "are graded on the 12-point scale. A textbook window shows a page each on\n"
    "the cylinder, the cone and the sphere. The interface speaks Ukrainian,\n"
    "Russian or English.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/zorelad/zorelad")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
# xdg-utils opens the own copy in the file manager; libnotify-bin tells the user, when the
# menu entry's action fails, why.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, libnotify-bin, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_GENERATOR DEB)
include(CPack)
