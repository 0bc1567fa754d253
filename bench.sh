#!/usr/bin/env bash
# ./bench.sh [filter]: builds optimised and runs every benchmark.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
"$KP_ROOT/scripts/install-deps.sh"
build="$KP_ROOT/build/bench"
kp_build "$build" -DCMAKE_BUILD_TYPE=Release -DKP_BUILD_TESTS=OFF -DKP_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
for b in "$build"/benchmarks/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_filter="${1:-.}"
done
