# What the programs, the About box, the package and the desktop metadata say
# about the product. The version itself is the one in project() at the top of
# CMakeLists.txt; nothing else spells it out.
set(QUORVANE_VENDOR "Halvik")
set(QUORVANE_APP_ID "com.halvik.Quorvane")
# The date of the release the version in project() names.
set(QUORVANE_RELEASE_DATE "2026-12-13")
set(QUORVANE_SUMMARY "Designer for web navigation menus")
set(QUORVANE_COPYRIGHT "Copyright © 2026 Halvik")
# SPDX identifier for the package and the AppStream metadata, and the line the
# About box shows. The full text is LICENSE at the top of the source tree.
set(QUORVANE_LICENCE_SPDX "LicenseRef-proprietary")
set(QUORVANE_LICENCE_TEXT "Proprietary software. All rights reserved.")
set(QUORVANE_MAINTAINER "Halvik Quorvane team <quorvane@halvik.com>")
