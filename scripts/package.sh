#!/usr/bin/env bash
# Builds a Release tree without tests and benchmarks (build-release/, or
# $QUORVANE_PACKAGE_BUILD_DIR) and writes the Debian package into dist/.
# Install it with: sudo apt-get install ./dist/quorvane_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORVANE_PACKAGE_BUILD_DIR:-$root/build-release}"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
rm -rf "$build/cpack"
(cd "$build" && cpack -G DEB -B "$build/cpack")
mkdir -p "$root/dist"
cp "$build"/cpack/*.deb "$root/dist/"
ls -l "$root"/dist/*.deb
