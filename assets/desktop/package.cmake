# The Debian package, made by `cpack -G DEB` in the build folder:
# zoppel_<version>_amd64.deb with everything `cmake --install` puts under
# /usr, the programs stripped. dpkg-shlibdeps finds the libraries' packages.
#
# toolkit/screenscale.cpp calls two functions of Qt's private API
# (QHighDpiScaling::setScreenFactor from qt6-base-private-dev and
# QWindowSystemInterface::handleGeometryChange from the QPA headers): Qt
# changes them between any two releases, so the package asks for the exact Qt
# it was built with.
set(CPACK_PACKAGE_NAME "zoppel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Zoppel developers")
set(CPACK_PACKAGE_CONTACT "The Zoppel developers <zoppel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maze game for one or two players, with its level editor")
set(CPACK_PACKAGE_DESCRIPTION "Two mice, a black one and a grey one, collect the cheese in a tile maze
while two cats, a snake and a ghost chase them. Levers open and close
coloured doors. Five stock levels for one player and five for two, a
collection of fifteen more, high scores and gamepads. The editor UKO
paints levels of your own with the mouse. The programs speak German or
English.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/zoppel/zoppel")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps ties the package to the exact Qt by itself: Qt's symbol
# files map every private symbol to "qt6-base-abi (= <Qt's version>)", which
# only the Qt libraries of that very version provide (the package test checks
# that it is there). Beside what it finds: Qt's platform plugins, without
# which no window opens.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Wayland, and Qt's own texts (buttons of its dialogs) in German.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
