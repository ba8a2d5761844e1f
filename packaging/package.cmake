# The Debian package, built by cpack -G DEB from a configured and built tree: everything
# cmake --install puts in place, under /usr, with its dependencies computed from the
# binaries by dpkg-shlibdeps. See the README for the command.
set(CPACK_PACKAGE_NAME cyclonym)
set(CPACK_PACKAGE_VENDOR "Cyclonym developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Cyclonym is a drill program for students of organic chemistry. It
draws a randomly made substituted benzene ring, the student types the
compound's name, and the program judges it against the name it builds
by the rules of substitutive nomenclature.
.
The package also holds two tools for teachers: cyclonym-name names
rings and prints the complete answer key, and cyclonym-draw draws a
ring as the program shows it into a PNG, SVG or PDF file.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CYCLONYM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The ring's labels are drawn in DejaVu Sans Mono, loaded from this package's file;
# dpkg-shlibdeps adds the libraries' packages after it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# Qt's Wayland platform, so that the program runs natively on Wayland desktops; without it
# Qt falls back to X11 through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CYCLONYM_PROJECT_URL}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # cyclonym_1.7_amd64.deb
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
