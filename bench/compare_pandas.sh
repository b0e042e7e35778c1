#!/usr/bin/env bash
# Times pandas' C reader (read_csv) and Quelmora's load on the same generated file of a million
# rows, pinned to the same two cores in the same run, and prints both medians and their ratio.
# Installs Debian's python3-pandas when it is missing (apt-get, through sudo when not root).
# Usage: bench/compare_pandas.sh [BUILD_FOLDER] (default build); CORES (default 0,1),
# REPETITIONS (default 5) and PYTHON (default Debian's /usr/bin/python3, which the package is for)
# may be set.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cores=${CORES:-0,1}
repetitions=${REPETITIONS:-5}
bench=$build/bench/quelmora_bench
python=${PYTHON:-/usr/bin/python3}

if [ ! -x "$bench" ]; then
    echo "compare_pandas: $bench is missing; build the benchmarks first" >&2
    exit 1
fi
if ! "$python" -c 'import pandas' 2>/dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq python3-pandas >/dev/null
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Our load, through the benchmark, which also writes the file and keeps it in the folder.
QUELMORA_BENCH_LOAD_FOLDER=$folder taskset -c "$cores" "$bench" \
    --benchmark_filter='^BM_Load/1000000$' --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$folder/ours.json" 2>/dev/null

taskset -c "$cores" "$python" - "$folder/rows_1000000.csv" "$folder/ours.json" "$repetitions" <<'PYTHON'
import json
import statistics
import sys
import time

import pandas

path, ours_path, repetitions = sys.argv[1], sys.argv[2], int(sys.argv[3])
times = []
for _ in range(repetitions):
    start = time.perf_counter()
    frame = pandas.read_csv(path, engine="c")
    times.append((time.perf_counter() - start) * 1000.0)
pandas_ms = statistics.median(times)

with open(ours_path) as ours_file:
    benchmarks = json.load(ours_file)["benchmarks"]
ours_ms = next(b["real_time"] for b in benchmarks if b.get("aggregate_name") == "median")

print(f"rows:            {len(frame)}")
print(f"pandas read_csv: {pandas_ms:.1f} ms (median of {repetitions})")
print(f"quelmora load:   {ours_ms:.1f} ms (median of {repetitions})")
print(f"ratio:           {ours_ms / pandas_ms:.3f} of pandas' time")
PYTHON
