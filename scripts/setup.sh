#!/usr/bin/env bash
# Installs what building, running and testing Quorvane needs on Debian 12.
# Idempotent and quiet when everything is already there.
set -euo pipefail

# fonts-liberation2: "Arial", "Helvetica" and "Times" preview in metric-compatible faces.
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-svg-dev libgl-dev
  # Menu import: the HTML5 parser for pages, the XML parser for sitemaps.
  libgumbo-dev libexpat1-dev
  chromium xvfb xauth fonts-dejavu-core
  # The accessibility test reads the designer through AT-SPI on a private D-Bus session.
  at-spi2-core python3-pyatspi dbus-daemon
  # The designer process tests type into the real window under Xvfb.
  xdotool
  # The package: dpkg-shlibdeps works out its dependencies, the others check its desktop files.
  dpkg-dev desktop-file-utils shared-mime-info appstream fonts-liberation2
)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Browser tests drive Debian's chromium through playwright-core from the lock file.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -f "$root/tests/runtime/package-lock.json" ]; then
  lock="$root/tests/runtime/package-lock.json"
  stamp="$root/tests/runtime/node_modules/.lock-stamp"
  if [ ! -f "$stamp" ] || ! cmp -s "$lock" "$stamp"; then
    (cd "$root/tests/runtime" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$lock" "$stamp"
  fi
fi
