#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests; then builds the pure C++ core
# under AddressSanitizer and UndefinedBehaviorSanitizer and runs its tests (and fuzz corpora) again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# Printing goes through a private cupsd started by the tests: here it must run, not be skipped.
(cd build && HAGIRO_CUPS_TESTS=1 ctest --output-on-failure -j "$jobs" --timeout 600)
# The Debian package of the tested build, validated and run from a scratch root.
scripts/check-package.sh "$(scripts/package.sh build | tail -n 1)"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHAGIRO_SANITIZE=ON -DHAGIRO_GUI=OFF
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" --timeout 900)
