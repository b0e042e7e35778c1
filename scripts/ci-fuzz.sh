#!/usr/bin/env bash
# Builds the reader's fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ (or the folder given as the first argument) and fuzzes each for a bounded time from
# a copy of the committed corpus, which CI never grows (scripts/fuzz-merge.sh does, before a commit):
# fuzz_reader feeds bytes to the text reader, fuzz_file_reader writes them to a real file and reads
# it through the file-reading functions. Fails on any finding; the input that caused it is left in
# the build folder as TARGET-crash-*, -timeout-*, -oom-* or -leak-* (add it to
# tests/fuzz-corpus/regressions/ once fixed). Every regression file, and a generated input of some
# megabytes (larger than any the fuzzers keep), is replayed first. Ends with the figures of each
# target: jobs, seconds and executions.
# FUZZ_SECONDS (default 1200) is the time of fuzz_reader, FUZZ_FILE_SECONDS (default 300) that of
# fuzz_file_reader, whose own code (opening, sizes, pipes) is shallow and which runs the same
# reading four times slower; FUZZ_JOBS (default: the number of cores, at least 2, at most 8) runs
# that many fuzzing processes at once (-fork). From the committed corpus, two jobs reached the
# deepest fault found so far (an unclosed quoted item after a rewritten one) in 66 to 368 s over
# six runs, four jobs in 121 to 326 s over three: the default leaves three times the slowest.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
declare -A seconds=(
    [fuzz_reader]=${FUZZ_SECONDS:-1200}
    [fuzz_file_reader]=${FUZZ_FILE_SECONDS:-300}
)
jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
[ "$jobs" -lt 2 ] && jobs=2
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

# The fuzzers write their findings into the build folder, where CI can keep them, and their log
# beside it; the figures are gathered from the logs at the end, whatever happened.
figures=()
report() {
    local figure
    for figure in "${figures[@]}"; do
        echo "ci-fuzz: $figure" >&2
    done
}
trap 'report; rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
    inputs=$work/corpus-$target
    mkdir -p "$inputs"
    cp "$corpus"/seeds/* "$corpus"/regressions/* "$inputs"/
    log=$build/fuzz-$target.log
    started=$(date +%s)
    status=0
    # A forked run would go on past timeouts and running out of memory unless told otherwise.
    "$build/fuzz/$target" -fork="$jobs" -max_total_time="${seconds[$target]}" -timeout=10 \
        -rss_limit_mb=2048 -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 -max_len=65536 \
        -dict=fuzz/reader.dict -artifact_prefix="$build/$target-" "$inputs" >"$log" 2>&1 || status=$?
    # A forked run writes a status line, "#N: cov: ... time: Ts job: ...", whenever a job brings
    # something new; N counts the executions of every job finished by then.
    counted=$(sed -n 's/^#\([0-9]*\): cov:.* time: \([0-9]*\)s .*/\1 executions by \2 s/p' "$log" |
        tail -n 1)
    took=$(($(date +%s) - started))
    figures+=("$target: $jobs jobs, $took s, ${counted:-no executions counted}")
    if [ "$status" -ne 0 ]; then
        grep -v '^  NEW_FUNC' "$log" | tail -n 60 >&2
        echo "ci-fuzz: $target failed; the input is $build/$target-*" >&2
        exit 1
    fi
done
