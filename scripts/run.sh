#!/usr/bin/env bash
# Installs what is missing, builds hagiro and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target hagiro-cli
if [ -x build/hagiro ] || cmake --build build -j "$(nproc)" --target hagiro 2>/dev/null; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "hagiro needs a desktop display, and none is set (DISPLAY / WAYLAND_DISPLAY)."
    echo "Without a desktop, run it under a virtual one:  xvfb-run -a build/hagiro"
    exit 1
  fi
  exec build/hagiro "$@"
fi
exec build/hagiro-cli "$@"
