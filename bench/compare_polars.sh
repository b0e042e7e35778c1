#!/usr/bin/env bash
# Times polars' reader (readCSV, through its Node.js binding) and Quelmora's load on the same
# generated file of ten million rows, pinned to the same four cores in the same run, and prints
# both medians and their ratio. Installs the binding with npm into a scratch folder outside the
# repository when it is missing there.
# Usage: bench/compare_polars.sh [BUILD_FOLDER] (default build); CORES (default 0-3), ROWS
# (default 10000000), REPETITIONS (default 5) and POLARS_FOLDER (default
# ~/.cache/quelmora-bench/polars) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cores=${CORES:-0-3}
rows=${ROWS:-10000000}
repetitions=${REPETITIONS:-5}
bench=$build/bench/quelmora_bench
polars=${POLARS_FOLDER:-${XDG_CACHE_HOME:-$HOME/.cache}/quelmora-bench/polars}
# The release whose build for this platform the registry serves beside its lock.
version=0.25.2

if [ ! -x "$bench" ]; then
    echo "compare_polars: $bench is missing; build the benchmarks first" >&2
    exit 1
fi
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "compare_polars: node and npm are needed (Debian: apt-get install nodejs npm)" >&2
    exit 1
fi
# The binding's build for this machine is a package of its own, which npm leaves out when it
# installs the binding alone.
native=nodejs-polars-$(node -p 'process.platform + "-" + process.arch')-gnu
if [ ! -d "$polars/node_modules/nodejs-polars" ] || [ ! -d "$polars/node_modules/$native" ]; then
    mkdir -p "$polars"
    npm install --prefix "$polars" --no-audit --no-fund --silent -E "nodejs-polars@$version" \
        "$native@$version"
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# Our load, through the benchmark, which also writes the file and keeps it in the folder.
QUELMORA_BENCH_LOAD_FOLDER=$folder taskset -c "$cores" "$bench" \
    --benchmark_filter="^BM_Load/$rows\$" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$folder/ours.json" 2>/dev/null

NODE_PATH=$polars/node_modules taskset -c "$cores" node - "$folder/rows_$rows.csv" \
    "$folder/ours.json" "$repetitions" <<'NODE'
const fs = require("fs");
const pl = require("nodejs-polars");

const [path, oursPath, repetitionsText] = process.argv.slice(2);
const repetitions = Number(repetitionsText);
const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const times = [];
let frame;
for (let run = 0; run < repetitions; ++run) {
    const start = process.hrtime.bigint();
    frame = pl.readCSV(path);
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
}
const polarsMs = median(times);
const benchmarks = JSON.parse(fs.readFileSync(oursPath, "utf8")).benchmarks;
const oursMs = benchmarks.find((b) => b.aggregate_name === "median").real_time;

console.log(`rows:            ${frame.height}`);
console.log(`polars readCSV:  ${polarsMs.toFixed(1)} ms (median of ${repetitions})`);
console.log(`quelmora load:   ${oursMs.toFixed(1)} ms (median of ${repetitions})`);
console.log(`ratio:           ${(oursMs / polarsMs).toFixed(3)} of polars' time`);
NODE
