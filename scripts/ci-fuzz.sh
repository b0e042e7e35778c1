#!/usr/bin/env bash
# Builds the reader's fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ (or the folder given as the first argument) and fuzzes each for a bounded time from
# a copy of the committed corpus, which CI never grows: fuzz_reader feeds bytes to the text reader,
# fuzz_file_reader writes them to a real file and reads it through the file-reading functions. Fails
# on any finding; the input that caused it is left in the build folder as TARGET-crash-*, -timeout-*,
# -oom-* or -leak-* (add it to tests/fuzz-corpus/regressions/ once fixed). Every regression file, and a
# generated input of some megabytes (larger than any the fuzzers keep), is replayed first.
# FUZZ_SECONDS (default 60) bounds the fuzzing of both targets together; FUZZ_JOBS (default 1)
# runs that many fuzzers at once.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}
corpus=tests/fuzz-corpus
targets=(fuzz_reader fuzz_file_reader)

source scripts/timed.sh
step() { timed ci-fuzz "$@"; }

step configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DQUELMORA_FUZZ=ON \
    -DQUELMORA_BUILD_TESTS=OFF -DQUELMORA_BUILD_BENCH=OFF >/dev/null
step build cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The file target writes its inputs below TMPDIR, which goes with the work folder.
export TMPDIR=$work

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Rows of every form, a few megabytes of them: quoted commas and line ends, doubled quotes, CR LF,
# CR and LF, blank lines, Japanese text, empty and exponent numbers, points over two lines.
large=$work/large.csv
awk 'BEGIN {
    srand(7)
    split("2018/04/01|\"a,b\"|\"two\nlines\"|東京①|\"say \"\"hi\"\"\"| ｵｵｻｶ |p", labels, "|")
    split("12.5|-0.25|3||1e3|\"4\"|123456789.5| 7 ", numbers, "|")
    split("\n|\r\n|\r|\n\n", ends, "|")
    printf "観測,\"x, 気温\",y,z\r\n"
    for (row = 0; row < 160000; ++row) {
        printf "%s", labels[int(rand() * 7) + 1]
        for (n = 0; n < 3; ++n) {
            printf "%s%s", (n > 0 && rand() < 0.03) ? "\n" : ",", numbers[int(rand() * 8) + 1]
        }
        printf "%s", ends[int(rand() * 4) + 1]
    }
}' >"$large"

# The known findings and the large input first: each must pass both targets.
replays=("$large")
for file in "$corpus"/regressions/*; do
    [ -e "$file" ] && replays+=("$file")
done
for target in "${targets[@]}"; do
    if ! "$build/fuzz/$target" "${replays[@]}" >"$build/replay-$target.log" 2>&1; then
        cat "$build/replay-$target.log" >&2
        exit 1
    fi
done
echo "ci-fuzz: replayed ${#replays[@]} files ($(($(stat -c %s "$large") >> 20)) MiB the largest) through ${#targets[@]} targets" >&2

# The fuzzers write their findings into the build folder, where CI can keep them. The time is
# shared between the targets.
share=$(((seconds + ${#targets[@]} - 1) / ${#targets[@]}))
for target in "${targets[@]}"; do
    inputs=$work/corpus-$target
    mkdir -p "$inputs"
    cp "$corpus"/seeds/* "$corpus"/regressions/* "$inputs"/ 2>/dev/null || true
    fuzz_options=(-max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -max_len=65536
        -dict=fuzz/reader.dict
        -print_final_stats=1 -artifact_prefix="$build/$target-")
    if [ "$jobs" -gt 1 ]; then
        fuzz_options+=(-fork="$jobs")
    fi
    step "fuzz $target" "$build/fuzz/$target" "${fuzz_options[@]}" "$inputs"
done
