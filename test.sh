#!/usr/bin/env bash
# ./test.sh: installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs the whole test suite with ctest. The exit code says pass or fail.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

"$KP_ROOT/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$KP_ROOT/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

build="$KP_ROOT/build/asan"
kp_build "$build" -DCMAKE_BUILD_TYPE=Debug -DKP_SANITIZE=ON

# The secret store tests talk to a real keyring on a private session bus.
exec "$KP_ROOT/scripts/with-keyring.sh" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
