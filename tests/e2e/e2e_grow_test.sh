#!/usr/bin/env bash
# Runs the real program in a virtual X server with a larger plot in the clear look: the window
# must open around an 800x500 plot, and when it is made larger the plot must take the room and
# be drawn again over all of it, the status line moving down under it.
# Usage: e2e_grow_test.sh PROGRAM DATA_FILE
set -euo pipefail

program=$1
data_file=$2

test_name=e2e-grow
source "$(dirname "$0")/virtual_display.sh"

start_virtual_display || fail "Xvfb did not start"
start_viewer "$program" "$data_file" --plot-size 800x500 --look clear
window=$(find_viewer_window "$data_file") || fail "no window titled after the data file"

# The plot and its 2-pixel frame (Picture1 at 0, 3), the controls' 82 rows under it.
opened() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -eq 804 ] && [ "$HEIGHT" -eq 586 ]
}
wait_until opened || fail "the window opened at ${WIDTH}x${HEIGHT}, not 804x586"

# The 1024x768 screen holds the grown window from its top-left corner.
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 1004 700
grown() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -eq 1004 ] && [ "$HEIGHT" -eq 700 ] && [ "$X" -eq 0 ] && [ "$Y" -eq 0 ]
}
wait_until grown || fail "the window did not take 1004x700 (${WIDTH}x${HEIGHT})"
# The framed cube reaches beyond the 640 columns of the plain plot with its dots, and the status
# line (Label1, 10 pixels from the left) stands 214 rows lower than under a 640x400 plot.
plot_x=$((X + 2))
plot_y=$((Y + 5))
gained_area="360x614+$((plot_x + 640))+${plot_y}"
status_area="320x18+$((X + 10))+$((Y + 468 + 214))"
drawn() {
    shot grown && [ "$(colours grown "$gained_area")" -gt 2 ] &&
        [ "$(colours grown "$status_area")" -gt 1 ]
}
wait_until drawn || fail "the grown plot or the status line under it was not drawn"

kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "e2e-grow: ok"
