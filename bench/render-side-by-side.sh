#!/usr/bin/env bash
# Times the whole process of `quelmora --render` against gnuplot's png terminal drawing the same
# points as a 3D scatter into a 640x400 PNG, on a one-point file and on 100,000 points, pinned
# to two cores, and prints the medians and their ratios against the targets (one point: no
# slower than gnuplot; 100,000 points: at most 0.1 times gnuplot).
# Usage: bench/render-side-by-side.sh [PROGRAM]   (default build/src/ui/quelmora; builds nothing)
# Environment: RUNS (default 30), CORES (default 0,1).
# Installs gnuplot-nox and hyperfine with apt-get (through sudo when not root) when missing.
set -euo pipefail

cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/ui/quelmora}")
runs=${RUNS:-30}
cores=${CORES:-0,1}

[ -x "$program" ] || { echo "render-side-by-side: no program at $program" >&2; exit 1; }

missing=()
for package in gnuplot-nox hyperfine; do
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

taskset -c "$cores" hyperfine --shell=none --warmup 5 --runs "$runs" --style basic \
    --export-csv "$work/times.csv" \
    -n "quelmora one point" "$program --render $work/one-quelmora.png $work/one.csv" \
    -n "gnuplot one point" "gnuplot $work/one.gp" \
    -n "quelmora 100000 points" "$program --render $work/many-quelmora.png $work/many.csv" \
    -n "gnuplot 100000 points" "gnuplot $work/many.gp"

for image in one-quelmora one-gnuplot many-quelmora many-gnuplot; do
    [ -s "$work/$image.png" ] || { echo "render-side-by-side: $image.png was not written" >&2; exit 1; }
done

# hyperfine's CSV (the names hold no comma): command,mean,stddev,median,user,system,min,max (seconds).
awk -F, -v cores="$cores" 'NR > 1 { median[NR - 1] = $4 * 1000 }
END {
    printf "\nmedians on cores %s (whole process, ms):\n", cores
    printf "  one point:      quelmora %7.1f   gnuplot %7.1f   ratio %.2f (target <= 1)   %s\n",
        median[1], median[2], median[1] / median[2],
        median[1] <= median[2] ? "meets" : "misses"
    printf "  100000 points:  quelmora %7.1f   gnuplot %7.1f   ratio %.2f (target <= 0.1) %s\n",
        median[3], median[4], median[3] / median[4],
        median[3] <= 0.1 * median[4] ? "meets" : "misses"
}' "$work/times.csv"
