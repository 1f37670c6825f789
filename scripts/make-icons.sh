#!/usr/bin/env bash
# Renders the PNG sizes of the application and project file icons from their
# SVG sources (packaging/icons/hicolor/scalable/), into the hicolor tree the
# package installs, and the window icon the designer carries. The PNGs are
# committed; run this after changing an SVG. Needs rsvg-convert (Debian
# package librsvg2-bin).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icons="$root/packaging/icons/hicolor"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }

render() {  # render SVG SIZE OUT
  mkdir -p "$(dirname "$3")"
  rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio "$1" --output "$3"
}

for size in 16 22 24 32 48 64 128 256 512; do
  render "$icons/scalable/apps/com.halvik.Quorvane.svg" "$size" "$icons/${size}x${size}/apps/com.halvik.Quorvane.png"
  render "$icons/scalable/mimetypes/application-x-quorvane-project.svg" "$size" \
    "$icons/${size}x${size}/mimetypes/application-x-quorvane-project.png"
done
# The designer's own window icon and the About window's logo.
render "$icons/scalable/apps/com.halvik.Quorvane.svg" 256 "$root/src/app/icons/quorvane.png"
echo "Icons written under $icons and src/app/icons/quorvane.png"
