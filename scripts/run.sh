#!/usr/bin/env bash
# Sets up the machine, builds Quorvane and starts the designer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORVANE_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
if [ -x "$build/bin/quorvane" ]; then
  [ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
  exec "$build/bin/quorvane" "$@"
fi
# Until the desktop designer is built, show the data script of the example menu.
exec "$build/bin/quorvane-cli" "${@:-check}" "$root/examples/nested-menu.qvx"
