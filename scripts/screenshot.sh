#!/usr/bin/env bash
# Shows examples/sample.csv in the built program under a virtual X server and writes pictures of
# the window, cropped to it: docs/window.png as it opens, and docs/hover.png with the pointer
# resting on a point and its read-out shown. Builds nothing itself.
# Usage: scripts/screenshot.sh [PROGRAM]   (default build/src/ui/quelmora)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/src/ui/quelmora}
output=docs/window.png
hover_output=docs/hover.png
[ -x "$program" ] || { echo "screenshot: no program at $program (build it first)" >&2; exit 1; }

source tests/e2e/virtual_display.sh
start_virtual_display || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
# The window as a Japanese user sees it: weekdays and Qt's own texts in Japanese.
export LANG=ja_JP.UTF-8 LC_CTYPE=C.UTF-8
start_viewer "$program" examples/sample.csv
window=$(find_viewer_window examples/sample.csv) || {
    echo "screenshot: the window did not appear" >&2
    cat "$work/app.log" >&2
    exit 1
}

# The window is mapped before it is painted: wait until the status line shows (Label1 at 10, 468).
eval "$(xdotool getwindowgeometry --shell "$window")"
for ((i = 0; i < 100; ++i)); do
    import -silent -window "$window" "$work/window.png"
    if [ "$(convert "$work/window.png" -crop 200x18+10+468 +repage -format %k info:)" -gt 1 ]; then
        break
    fi
    sleep 0.1
done
mkdir -p "$(dirname "$output")"
convert "$work/window.png" -strip "$output"
echo "screenshot: wrote $output (${WIDTH}x${HEIGHT})"

# Rest the pointer on the first red dot of the plot (plot pixels start at 2, 5 in the window)
# and wait for its read-out.
dot=$(convert "$work/window.png" -crop 640x400+2+5 +repage txt:- |
    grep -m 1 -i '#FF0100' | cut -d: -f1) || true
[ -n "$dot" ] || { echo "screenshot: no red dot to rest on" >&2; exit 1; }
xdotool mousemove $((X + 2 + ${dot%,*} + 2)) $((Y + 5 + ${dot#*,} + 2))
sleep 2
# The read-out is a window of its own over the plot: take the screen where the window lies.
import -silent -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/hover.png"
convert "$work/hover.png" -strip "$hover_output"
echo "screenshot: wrote $hover_output"
