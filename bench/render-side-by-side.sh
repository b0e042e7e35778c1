#!/usr/bin/env bash
# Times the whole process of `quelmora --render` against gnuplot's png terminal drawing the same
# points as a 3D scatter into a 640x400 PNG, on a one-point file and on 100,000 points, pinned
# to two cores, and prints the medians and their ratios against the targets (one point: no
# slower than gnuplot; 100,000 points: at most 0.1 times gnuplot).
# Usage: bench/render-side-by-side.sh [PROGRAM]   (default build/src/ui/quelmora; builds nothing)
# Environment: RUNS (default 30), CORES (default 0,1). Needs bash 5 (EPOCHREALTIME).
# Installs gnuplot-nox with apt-get (through sudo when not root) when it is missing.
set -euo pipefail

cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/ui/quelmora}")
runs=${RUNS:-30}
cores=${CORES:-0,1}

[ -x "$program" ] || { echo "render-side-by-side: no program at $program" >&2; exit 1; }

missing=()
for package in gnuplot-nox; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    run_as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        run_as_root=(sudo)
    fi
    echo "render-side-by-side: installing ${missing[*]}"
    "${run_as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -q \
        --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The data files: a header, then label,x,y,z rows with values 1..100 (no 0, so every row is
# kept); the same random points every time.
printf 'one point,x,y,z\np1,12.5,40,7.25\n' >"$work/one.csv"
awk 'BEGIN {
    srand(7)
    print "100000 points,x,y,z"
    for (i = 1; i <= 100000; i++) {
        printf "p%d,%.2f,%.2f,%.2f\n", i, 1 + rand() * 99, 1 + rand() * 99, 1 + rand() * 99
    }
}' >"$work/many.csv"

for name in one many; do
    cat >"$work/$name.gp" <<EOF
set terminal png size 640,400
set output '$work/$name-gnuplot.png'
set datafile separator ','
splot '$work/$name.csv' every ::1 using 2:3:4 with points notitle
EOF
done

# Timed runs in rounds, each round running every command once, so that both programs see the
# same load on a shared machine; half of the rounds start with gnuplot. Times are from the start
# of the process to its end, in milliseconds.
commands=(
    "$program --render $work/one-quelmora.png $work/one.csv"
    "gnuplot $work/one.gp"
    "$program --render $work/many-quelmora.png $work/many.csv"
    "gnuplot $work/many.gp"
)
timeOnce() {
    local start=$EPOCHREALTIME
    # shellcheck disable=SC2086 # the command's words are split on purpose
    taskset -c "$cores" ${commands[$1]} >/dev/null 2>&1 ||
        { echo "render-side-by-side: '${commands[$1]}' failed" >&2; exit 1; }
    local end=$EPOCHREALTIME
    echo "$(( (${end/./} - ${start/./}) ))" >>"$work/times-$1"
}
warmup=5
for ((round = 0; round < warmup + runs; round++)); do
    if ((round % 2 == 0)); then order=(0 1 2 3); else order=(1 0 3 2); fi
    for command in "${order[@]}"; do
        timeOnce "$command"
    done
    if ((round == warmup - 1)); then
        rm -f "$work"/times-*
    fi
done

for image in one-quelmora one-gnuplot many-quelmora many-gnuplot; do
    [ -s "$work/$image.png" ] || { echo "render-side-by-side: $image.png was not written" >&2; exit 1; }
done

# The median of the microseconds in a file, in milliseconds.
median() {
    sort -n "$1" | awk '{ value[NR] = $1 }
        END { print (NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2) / 1000 }'
}
one=$(median "$work/times-0")
oneGnuplot=$(median "$work/times-1")
many=$(median "$work/times-2")
manyGnuplot=$(median "$work/times-3")

awk -v cores="$cores" -v runs="$runs" -v one="$one" -v oneGnuplot="$oneGnuplot" \
    -v many="$many" -v manyGnuplot="$manyGnuplot" 'BEGIN {
    printf "medians of %d runs on cores %s (whole process, ms):\n", runs, cores
    printf "  one point:      quelmora %7.1f   gnuplot %7.1f   ratio %.2f (target <= 1)   %s\n",
        one, oneGnuplot, one / oneGnuplot, one <= oneGnuplot ? "meets" : "misses"
    printf "  100000 points:  quelmora %7.1f   gnuplot %7.1f   ratio %.2f (target <= 0.1) %s\n",
        many, manyGnuplot, many / manyGnuplot, many <= 0.1 * manyGnuplot ? "meets" : "misses"
}'
