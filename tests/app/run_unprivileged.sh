#!/usr/bin/env bash
# Runs one designer test program as an ordinary user. Root ignores file
# modes, so a read-only installation only stays untouched by its modes when
# the test does not run as root: as root, the program runs as "nobody" with
# a home of its own; as anyone else, it runs as that user.
# Exit code 77 (skipped) when root cannot hand the program to "nobody".
set -u
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then exec "$program" "$@"; fi
command -v runuser >/dev/null 2>&1 || exit 77
id nobody >/dev/null 2>&1 || exit 77
runuser -u nobody -- test -x "$program" || exit 77
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown nobody "$home"
runuser -u nobody -- env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_RUNTIME_DIR="$home" TMPDIR="$home" QT_QPA_PLATFORM=offscreen \
  QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu" "$program" "$@"
