#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests; then builds everything again under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer and runs the same tests (GUI tests
# offscreen, fuzz corpora replayed) once more.
# scripts/test.sh [normal] [sanitized]   (both steps when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)

normal() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j "$jobs"
  # Printing goes through a private cupsd started by the tests: here it must run, not be skipped.
  (cd build && HAGIRO_CUPS_TESTS=1 ctest --output-on-failure -j "$jobs" --timeout 600)
  # The Debian package of the tested build, validated and run from a scratch root.
  scripts/check-package.sh "$(scripts/package.sh build | tail -n 1)"
}

sanitized() {
  # Set for the build too: test discovery starts each test program once.
  export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1
  export LSAN_OPTIONS=suppressions="$root/tests/support/lsan-suppressions.txt":print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1
  export QT_QPA_PLATFORM=offscreen
  # -O1 keeps the sanitized run short enough for CI; benchmarks are not built.
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DHAGIRO_SANITIZE=ON -DHAGIRO_BENCH=OFF
  cmake --build build-asan -j "$jobs"
  (cd build-asan && ctest --output-on-failure -j "$jobs" --timeout 900)
}

steps=("$@")
[ $# -gt 0 ] || steps=(normal sanitized)
scripts/deps.sh
for step in "${steps[@]}"; do
  case $step in
    normal|sanitized) "$step" ;;
    *) echo "unknown step: $step (normal, sanitized)" >&2; exit 2 ;;
  esac
done
