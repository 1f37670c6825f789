#!/usr/bin/env bash
# Starts the designer on a sample project under Xvfb, on a private D-Bus
# session with the accessibility bus, and reads its window through AT-SPI
# (atspi_names.py). Usage: run_atspi_test.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin="$1"
src="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${QV_ATSPI_INNER:-}" ]; then
  export QV_ATSPI_INNER=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
fi

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# A user of their own: settings, data and recovery copies in the temporary folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
cp "$src/examples/nested-menu.qvx" "$work/menu.qvx"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox"
"$bin/quorvane" "$work/menu.qvx" >"$work/designer.log" 2>&1 &
pid=$!
status=0
/usr/bin/python3 "$here/atspi_names.py" --pid "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- designer output"
  tail -20 "$work/designer.log"
fi
exit "$status"
