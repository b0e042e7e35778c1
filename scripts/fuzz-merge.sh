#!/usr/bin/env bash
# Grows the committed fuzz corpus: builds the reader's fuzz targets as scripts/ci-fuzz.sh does (in
# build-fuzz/, or the folder given as the first argument), fuzzes each for a while from a copy of
# tests/fuzz-corpus/, and merges what reaches new code back into tests/fuzz-corpus/seeds/ with
# libFuzzer's -merge=1, which adds only the smallest inputs that reach code the seeds do not.
# The seeds already there stay as they are. Run it before committing a change to the reader, and
# commit the new seeds with the change. Stops on a finding, as CI would, leaving the input in the
# build folder. FUZZ_SECONDS (default 600) is the time of each target; FUZZ_JOBS (default: the
# number of cores, at least 2, at most 8) runs that many fuzzing processes at once.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-600}
jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
[ "$jobs" -lt 2 ] && jobs=2
corpus=tests/fuzz-corpus
targets=(fuzz_reader fuzz_file_reader)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUELMORA_FUZZ=ON -DQUELMORA_BUILD_TESTS=OFF -DQUELMORA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The file target writes its inputs below TMPDIR, which goes with the work folder.
export TMPDIR=$work
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

before=$(find "$corpus/seeds" -type f | wc -l)
for target in "${targets[@]}"; do
    inputs=$work/corpus-$target
    mkdir -p "$inputs"
    # From the seeds alone: the regressions hold inputs of hundreds of kilobytes, whose offspring
    # would make large seeds.
    cp "$corpus"/seeds/* "$inputs"/
    echo "fuzz-merge: fuzzing $target for $seconds s with $jobs jobs" >&2
    "$build/fuzz/$target" -fork="$jobs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 -max_len=65536 -dict=fuzz/reader.dict \
        -artifact_prefix="$build/$target-" "$inputs" >"$build/fuzz-merge-$target.log" 2>&1 || {
        grep -v '^  NEW_FUNC' "$build/fuzz-merge-$target.log" | tail -n 60 >&2
        echo "fuzz-merge: $target found a fault; the input is $build/$target-*" >&2
        exit 1
    }
    # An input becomes a seed only for code the seeds never reach, not for another count of
    # passes through it: the corpus stays small.
    "$build/fuzz/$target" -merge=1 -use_counters=0 -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        "$corpus/seeds" "$inputs" >"$build/fuzz-merge-$target-merge.log" 2>&1 || {
        tail -n 30 "$build/fuzz-merge-$target-merge.log" >&2
        exit 1
    }
done
after=$(find "$corpus/seeds" -type f | wc -l)
echo "fuzz-merge: $((after - before)) new seeds in $corpus/seeds ($after in all," \
    "$(du -sk "$corpus/seeds" | cut -f 1) KiB)" >&2
