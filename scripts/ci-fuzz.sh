#!/usr/bin/env bash
# Builds the reader's fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ (or the folder given as the first argument) and fuzzes for a bounded time from a
# copy of the committed corpus, which CI never grows. Fails on any finding; the input that caused
# it is left in the build folder as crash-*, timeout-*, oom-* or leak-* (add it to
# tests/fuzz-corpus/regressions/ once fixed). Every regression file is replayed first.
# FUZZ_SECONDS (default 60) bounds the run; FUZZ_JOBS (default 1) runs that many fuzzers at once.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}
corpus=tests/fuzz-corpus

source scripts/timed.sh
step() { timed ci-fuzz "$@"; }

step configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DQUELMORA_FUZZ=ON \
    -DQUELMORA_BUILD_TESTS=OFF -DQUELMORA_BUILD_BENCH=OFF >/dev/null
step build cmake --build "$build" --target fuzz_reader -j "$(nproc)"

fuzzer=$build/fuzz/fuzz_reader
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$corpus"/seeds/* "$corpus"/regressions/* "$work"/ 2>/dev/null || true

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The known findings first: each must now pass.
regressions=("$corpus"/regressions/*)
if [ -e "${regressions[0]}" ]; then
    if ! "$fuzzer" "${regressions[@]}" >"$build/replay.log" 2>&1; then
        cat "$build/replay.log" >&2
        exit 1
    fi
    echo "ci-fuzz: replayed ${#regressions[@]} regression files" >&2
fi

# The fuzzers write their findings into the build folder, where CI can keep them.
fuzz_options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
    -dict=fuzz/reader.dict
    -print_final_stats=1 -artifact_prefix="$build/")
if [ "$jobs" -gt 1 ]; then
    fuzz_options+=(-fork="$jobs")
fi
step fuzz "$fuzzer" "${fuzz_options[@]}" "$work"
