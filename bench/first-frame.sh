#!/usr/bin/env bash
# Times the real program from its start to the first drawn frame of a 1,000,000-row file in a
# virtual X server: from the moment it is started until its window, titled after the file and its
# point count, is visible (the window is shown once the first plot is drawn into it). Pinned to
# two cores, 0 and 1 unless CORES names others (CORES=8,9); prints each run and the median.
# Usage: [CORES=A,B] bench/first-frame.sh [PROGRAM] [ROWS] [RUNS]
#        (default build/src/ui/quelmora 1000000 7)
set -euo pipefail
cd "$(dirname "$0")/.."

program=$(realpath "${1:-build/src/ui/quelmora}")
rows=${2:-1000000}
runs=${3:-7}
cores=${CORES:-0,1}
[ -x "$program" ] || { echo "first-frame: no program at $program (build it first)" >&2; exit 1; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
    { echo "first-frame: needs Xvfb and xdotool (scripts/install-deps.sh)" >&2; exit 1; }

source tests/e2e/virtual_display.sh
start_virtual_display || { echo "first-frame: Xvfb did not start" >&2; exit 1; }

data="$work/frame.csv"
awk -v rows="$rows" 'BEGIN {
    srand(5); print "Frame,x,y,z";
    for (i = 1; i <= rows; ++i)
        printf "p%d,%.1f,%.1f,%.1f\n", i, 0.1 + rand() * 99, 0.1 + rand() * 99, 0.1 + rand() * 99;
}' >"$data"
echo "first-frame: $(du -h "$data" | cut -f1) file of $rows rows"

times=()
for ((run = 1; run <= runs; ++run)); do
    start=$(date +%s%N)
    taskset -c "$cores" "$program" "$data" >"$work/app.log" 2>&1 &
    app_pid=$!
    # The window is shown once the first plot is drawn: poll for it, a few milliseconds a try.
    until xdotool search --onlyvisible --name " / frame\.csv :$rows\$" >/dev/null 2>&1; do
        kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; exit 1; }
    done
    elapsed=$((($(date +%s%N) - start) / 1000000))
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
    times+=("$elapsed")
    echo "first-frame: run $run: $elapsed ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "first-frame: median $median ms from start to the first frame ($rows rows, cores $cores)"
