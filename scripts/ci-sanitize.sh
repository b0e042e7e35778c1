#!/usr/bin/env bash
# Builds Quelmora with AddressSanitizer and UndefinedBehaviorSanitizer (g++, RelWithDebInfo) in
# build-asan/ (or the folder given as the first argument) and runs every test, unit, window and
# end-to-end, failing on the first sanitizer report. Leaks inside Qt's and the font libraries are
# suppressed by tests/lsan.supp; ours never are. JOBS (default: the number of cores, at most 8)
# sets the parallel build and test jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-asan}
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8

source scripts/timed.sh
step() { timed ci-sanitize "$@"; }

step configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_COMPILER=g++ -DQUELMORA_SANITIZE=ON -DQUELMORA_BUILD_BENCH=OFF >/dev/null
step build cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
step test ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 120
