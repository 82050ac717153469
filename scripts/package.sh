#!/usr/bin/env bash
# Builds the Debian package of hagiro (dependencies computed by dpkg-shlibdeps) from a build
# folder, by default a fresh release build in build-package/: scripts/package.sh [BUILD_DIR]
# Install it with:  sudo apt-get install ./BUILD_DIR/hagiro_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${1:-build-package}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHAGIRO_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/hagiro_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/hagiro_*.deb
