#!/usr/bin/env bash
# Retakes the user guide's screenshots (help/images/*.png): starts a virtual X
# display, runs build/bin/guide_screenshots on it, which drives the designer
# (opens a menu, selects items, switches pages, opens the dialogs) and grabs
# the windows from the screen. Commit the PNGs afterwards.
#   bash scripts/guide-screenshots.sh [PROJECT]   (default: the first shipped template,
#                                                  else examples/nested-menu.qvx)
# QUORVANE_BUILD_DIR picks the build folder, GUIDE_DISPLAY the display number.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORVANE_BUILD_DIR:-$root/build}"
display="${GUIDE_DISPLAY:-:98}"
project="${1:-}"
if [ -z "$project" ]; then
  project="$(ls "$root"/templates/*.qvx 2>/dev/null | head -n 1 || true)"
  [ -n "$project" ] && project="$build/bin/templates/$(basename "$project")"
  [ -n "$project" ] || project="$root/examples/nested-menu.qvx"
fi

cmake --build "$build" --target guide_screenshots quorvane_resources >/dev/null
Xvfb "$display" -screen 0 1320x880x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.2; done

out="$(mktemp -d)"
# A fixed look: the Fusion style, the Liberation/DejaVu fonts, no user settings.
export HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_DATA_HOME="$out/home/.local/share"
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_STYLE_OVERRIDE=Fusion \
  QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox" \
  "$build/bin/guide_screenshots" "$out/shots" "$project"
mkdir -p "$root/help/images"
cp "$out"/shots/*.png "$root/help/images/"
rm -rf "$out"
echo "screenshots copied into help/images/"
