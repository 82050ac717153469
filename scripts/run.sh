#!/usr/bin/env bash
# Installs what is missing, builds hagiro and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "hagiro is a desktop program and needs a display, but none is set (DISPLAY / WAYLAND_DISPLAY)."
  echo "Without a desktop, run it under a virtual one:  xvfb-run -a scripts/run.sh"
  echo "(scripts/screenshot.sh does that and saves a picture of the screen.)"
  exit 1
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target hagiro hagiro-cli
exec build/src/hagiro "$@"
