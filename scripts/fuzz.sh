#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one of them: scripts/fuzz.sh NAME [SECONDS]
# New findings land in fuzz/corpus/NAME, which the replay tests run under CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
name=${1:?usage: scripts/fuzz.sh NAME [SECONDS]}
seconds=${2:-180}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHAGIRO_GUI=OFF -DHAGIRO_SANITIZE=ON -DHAGIRO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${name}_fuzzer"
mkdir -p "fuzz/corpus/$name"
build-fuzz/fuzz/"${name}_fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 "fuzz/corpus/$name"
