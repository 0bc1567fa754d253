#!/usr/bin/env bash
# ./fuzz.sh [seconds] [target...]: builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for the given time (default 60 s) on its
# seed corpus in fuzz/korpusz/<target>. New coverage is kept in build/fuzz/uj-korpusz/<target>; a
# crash, a broken check or a hang leaves its input in build/fuzz/leletek/<target>/ and the command
# that reproduces it is printed. The exit code is 1 when anything was found.
# ./fuzz.sh --visszajatszas [target...]: builds the same way and only runs each target once over its
# seed corpus (what CI does: a clang-only build error or a corpus input that breaks fails it).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

visszajatszas=0
if [ "${1:-}" = "--visszajatszas" ]; then
  visszajatszas=1
  shift
  ido=0
else
  ido="${1:-60}"
  [ $# -gt 0 ] && shift
fi
"$KP_ROOT/scripts/install-deps.sh" --fuzz

celok=("$@")
epit=(fuzz_celok)
if [ ${#celok[@]} -eq 0 ]; then
  for d in "$KP_ROOT"/fuzz/korpusz/*/; do celok+=("$(basename "$d")"); done
else
  # Only the targets asked for are built.
  epit=("${celok[@]/#/fuzz_}")
fi

build="$KP_ROOT/build/fuzz"
CC=clang CXX=clang++ kp_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKP_FUZZ=ON \
  -DKP_BUILD_TESTS=OFF -DKP_BUILD_BENCH=OFF -- "${epit[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$KP_ROOT/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Targets that go through files (the ini file) keep them in memory when the system has a tmpfs.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

lelet=0
jo=0 rossz=0
for cel in "${celok[@]}"; do
  program="$build/fuzz/fuzz_$cel"
  korpusz="$KP_ROOT/fuzz/korpusz/$cel"
  uj="$build/uj-korpusz/$cel"
  leletek="$build/leletek/$cel"
  [ -x "$program" ] || { echo "Nincs ilyen fuzz cél: $cel" >&2; exit 2; }
  mkdir -p "$uj" "$leletek"
  naplo="$build/leletek/$cel-${ido}s.log"
  if [ "$visszajatszas" = 1 ]; then
    echo "== $cel: a korpusz visszajátszása ($(find "$korpusz" -type f | wc -l) bemenet)"
    if "$program" -runs=0 -timeout=10 -artifact_prefix="$leletek/" "$korpusz" >"$naplo" 2>&1; then
      jo=$((jo + 1))
    else
      lelet=1
      rossz=$((rossz + 1))
      grep -E 'ERROR|runtime error|nem teljesül|Test unit written' "$naplo" | head -5 || true
      echo "   napló: $naplo"
    fi
    continue
  fi
  echo "== $cel: $ido s"
  # The scratch folder comes first: libFuzzer writes new inputs there, never into the sources.
  if "$program" -max_total_time="$ido" -timeout=10 -max_len=8192 -print_final_stats=1 \
       -artifact_prefix="$leletek/" "$uj" "$korpusz" >"$naplo" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done' "$naplo" || true
    echo "   új bemenetek: $(find "$uj" -type f | wc -l)"
  else
    lelet=1
    grep -E 'ERROR|runtime error|nem teljesül|Test unit written' "$naplo" | head -5 || true
    for f in "$leletek"/*; do
      [ -f "$f" ] && echo "   újra: $program $f"
    done
    echo "   napló: $naplo"
  fi
done
# The replay's closing line counts the targets in the form test runners use.
[ "$visszajatszas" = 1 ] && echo "fuzz: $jo passed, $rossz failed"
exit "$lelet"
