#!/usr/bin/env bash
# Starts hagiro as a newcomer would (scripts/run.sh with a fresh profile) under a virtual X display
# and saves a picture of that screen: scripts/screenshot.sh [OUT.png]
# The screen is 1366 x 900, a common laptop size; HAGIRO_SCREEN=WxH chooses another.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/screenshot.png}")"
mkdir -p "$(dirname "$out")"
rm -f "$out"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Build first, so the program's start-up is what the picture shows.
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target hagiro

XDG_CONFIG_HOME="$scratch/config" HAGIRO_SCREENSHOT="$out" \
  timeout 120 xvfb-run -a -s "-screen 0 ${HAGIRO_SCREEN:-1366x900}x24" "$root/scripts/run.sh"

if [ ! -s "$out" ]; then
  echo "no screenshot was written" >&2
  exit 1
fi
echo "screenshot: $out"
