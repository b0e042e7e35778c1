#!/usr/bin/env bash
# Times the window (quelmora_window_drag) on a file of ROWS points in a virtual X server: the load
# to the first frame, MOVES moves of a left-button drag, the frame drawn as the button is let go
# and a reload (F5), with the peak memory after each and, against a window showing one point,
# the peak bytes a row. Pinned to two cores, 0 and 1 unless CORES names others (CORES=8,9). The
# file is made as bench/first-frame.sh makes it, unless DATA names one of ROWS rows; a hundred
# million rows take 2.4 GB of disk and about 4 GB of memory.
# Usage: [CORES=A,B] [DATA=FILE] bench/window-drag.sh [ROWS] [MOVES]   (default 10000000 100)
set -euo pipefail
cd "$(dirname "$0")/.."

tool=$(realpath build/bench/quelmora_window_drag)
rows=${1:-10000000}
moves=${2:-100}
cores=${CORES:-0,1}
[ -x "$tool" ] || { echo "window-drag: no $tool (build it first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "window-drag: needs Xvfb (scripts/install-deps.sh)" >&2; exit 1; }

source tests/e2e/virtual_display.sh
start_virtual_display || { echo "window-drag: Xvfb did not start" >&2; exit 1; }

data=${DATA:-$work/drag.csv}
if [ -z "${DATA:-}" ]; then
    awk -v rows="$rows" 'BEGIN {
        srand(5); print "Frame,x,y,z";
        for (i = 1; i <= rows; ++i)
            printf "p%d,%.1f,%.1f,%.1f\n", i, 0.1 + rand() * 99, 0.1 + rand() * 99, 0.1 + rand() * 99;
    }' >"$data"
fi
printf 'One,x,y,z\np1,1,2,3\n' >"$work/one.csv"
echo "window-drag: $(du -h "$data" | cut -f1) file of $rows rows, cores $cores"

empty=$(taskset -c "$cores" "$tool" "$work/one.csv" 1 2>/dev/null | sed -n 's/.*first frame, peak \([0-9]*\) MiB/\1/p')
taskset -c "$cores" "$tool" "$data" "$moves" 2>&1 | grep '^window-drag' | tee "$work/drag.log"
first=$(sed -n 's/.*first frame, peak \([0-9]*\) MiB/\1/p' "$work/drag.log")
reload=$(sed -n 's/.*reload to its frame .* peak \([0-9]*\) MiB/\1/p' "$work/drag.log")
awk -v e="$empty" -v f="$first" -v r="$reload" -v n="$rows" 'BEGIN {
    printf "window-drag: one point %d MiB; first frame %.1f bytes a row; reload peak %d MiB above it (%.2f times the first frame'"'"'s)\n",
        e, (f - e) * 1048576 / n, r - e, (r - e) / (f - e);
}'
