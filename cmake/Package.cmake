# `cpack -G DEB` in a build folder (or scripts/package.sh) makes the Debian
# package of the layout in cmake/Install.cmake.
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR ${QUORVANE_VENDOR})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${QUORVANE_SUMMARY})
set(CPACK_PACKAGE_CONTACT ${QUORVANE_MAINTAINER})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the first line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Quorvane designs drop-down and pop-up navigation menus for web sites: a tree\n"
  "of items and sub-menus, styles for the normal and hovered state, show and hide\n"
  "effects, a live preview in an embedded browser, publishing into web pages, and\n"
  "templates to start from. The command-line tool quorvane-cli gives scripts the\n"
  "same project, script and publishing functions.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
# Depends: computed by dpkg-shlibdeps (package dpkg-dev) from the programs' libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A metric-compatible "Arial" for previews and templates, and xdg-open for
# the user guide and the default browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
