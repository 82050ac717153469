#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all (or the ones named): scripts/bench.sh [NAME...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DHAGIRO_BENCH=ON -DHAGIRO_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
names=("$@")
[ ${#names[@]} -eq 0 ] && names=($(cd build-bench/bench && ls bench_* | sed 's/^bench_//'))
for n in "${names[@]}"; do build-bench/bench/"bench_$n"; done
