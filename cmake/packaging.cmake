# A Debian package of the installed files: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelmora)
set(CPACK_PACKAGE_VENDOR "Quelmora Project")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Quelmora shows the points of a comma-separated data file as coloured dots in an oblique 3D
view of the unit cube, coloured by height. The view is turned, moved and scaled by dragging and
set from a command list; points are labelled by right-clicking them. The user interface is
Japanese. With --render it draws a plot into a PNG file without opening a window.")
set(CPACK_PACKAGE_CONTACT "Quelmora Project <maintainers@quelmora.invalid>"
    CACHE STRING "Maintainer of the Debian package: name and mail address")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The window shows Japanese texts: without a CJK font they would be boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-cjk)
# The libraries the program links come from dpkg-shlibdeps where dpkg-dev is there; otherwise the
# Qt runtime and the PNG writer's libraries are named outright. The platform plugins ship with
# libqt6gui6. Qt's own dialogs (open, save) speak the user's language through Qt's translations.
find_program(QUELMORA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUELMORA_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libpng16-16, zlib1g, qt6-translations-l10n")
endif()

include(CPack)
