#!/usr/bin/env bash
# Shows examples/sample.csv in the built program under a virtual X server and writes a picture of
# the window, cropped to it, to docs/window.png. Builds nothing itself.
# Usage: scripts/screenshot.sh [PROGRAM]   (default build/src/ui/quelmora)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/src/ui/quelmora}
output=docs/window.png
[ -x "$program" ] || { echo "screenshot: no program at $program (build it first)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 10 display <"$work/display" || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

"$program" examples/sample.csv >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name ' / sample\.csv :' | head -n 1) || {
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
