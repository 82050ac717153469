#!/usr/bin/env bash
# Prints through a private CUPS queue and measures where the cards landed: builds the output
# tests and runs only the printing ones (scripts/test.sh runs them with all the others). cupsd
# runs unprivileged in a temporary folder (as the lp account when started by root); it needs the
# package cups (scripts/deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target test_output
HAGIRO_CUPS_TESTS=1 QT_QPA_PLATFORM=offscreen build/tests/test_output --gtest_filter='Cups*'
