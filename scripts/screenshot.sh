#!/usr/bin/env bash
# Shows examples/sample.csv in the built program under a virtual X server and writes a picture of
# the window, cropped to it, to docs/window.png. Builds nothing itself.
# Usage: scripts/screenshot.sh [PROGRAM]   (default build/src/ui/quelmora)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/src/ui/quelmora}
output=docs/window.png
[ -x "$program" ] || { echo "screenshot: no program at $program (build it first)" >&2; exit 1; }

source tests/e2e/virtual_display.sh
start_virtual_display || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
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
