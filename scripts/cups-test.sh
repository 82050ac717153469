#!/usr/bin/env bash
# Prints through a private CUPS queue and measures where the card landed: builds the output
# tests and runs only the printing ones. Needs root (cupsd hands its folders to the lp account)
# and the packages cups and printer-driver-cups-pdf (scripts/deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target test_output
HAGIRO_CUPS_TESTS=1 QT_QPA_PLATFORM=offscreen build/tests/test_output --gtest_filter='CupsPrinting.*'
